#include "analysis/dialogs/ov_math_settings.h"

#include <cmath>

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QWheelEvent>

#include "analysis/dialogs/dialog_parts.h"
#include "common/widgets/channel_combo.h"
#include "common/widgets/ov_input_dialog.h"
#include "common/widgets/scale_menus.h"

namespace {

constexpr QSize kPictureSize(200, 160);
constexpr int kListWidth = 150;
constexpr double kPositionStepsPerDivision = 10;
constexpr double kMaxTypedPosition = 150;

QIcon OperatorPicture(const MathOperator& op, const char* variant = "") {
    return QIcon(QString(":/Math/res/Math/%1%2.png").arg(op.picture, variant));
}

QPushButton* MakeMenuButton(const char* objectName) {
    auto* button = Named(objectName, new QPushButton(QIcon(":/Pic/res/BtnSpinIcon.png"), {}));
    button->setIconSize({18, 15});
    button->setFocusPolicy(Qt::WheelFocus);
    button->setAutoDefault(false);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    button->setMenu(new QMenu(button));
    return button;
}

}  // namespace

OvMathSettings::OvMathSettings(const QFont& font, const CtrlPanelParam& param,
                               std::function<void(const _MATH_SETTINGS&)> store, std::function<void()> recompute,
                               QWidget* parent)
    : QDialog(parent),
      m_param(param),
      m_settings(param.mathSettings),
      m_store(std::move(store)),
      m_recompute(std::move(recompute)),
      m_ckOnOff(Named("ckOnOff", new QCheckBox(tr("ON / OFF")))),
      m_edDisplayName(Named("edDisplayName", new QLineEdit)),
      m_itemList(Named("ItemList", new QListWidget)),
      m_lbPic(Named("lbPic", new QLabel)),
      m_cbSource1(Named("cbSource_1", new ChannelCombo(param, ChannelCombo::OffChannels::Disabled))),
      m_cbSource2(Named("cbSource_2", new ChannelCombo(param, ChannelCombo::OffChannels::Disabled))),
      m_gbSource2(MakeGroup("gbSource_2", tr("Source 2"), m_cbSource2)),
      m_bnVoltDiv(MakeMenuButton("bnVoltDiv")),
      m_bnVoltOfs(MakeMenuButton("bnVoltOfs")) {
    setObjectName("OvMathSettings");
    if (m_settings.items.isEmpty()) {
        m_settings.items.append(_OneMathSettings());
    }
    for (const MathOperator& op : MathOperators()) {
        m_itemList->addItem(new QListWidgetItem(OperatorPicture(op, "_L"), tr(op.name)));
    }
    m_itemList->setIconSize({18, 18});
    // The blue icons would vanish on the usual highlight.
    m_itemList->setStyleSheet("selection-background-color: rgb(205, 215, 226); selection-color: black;");
    m_lbPic->setMinimumSize(kPictureSize);
    m_lbPic->setAlignment(Qt::AlignCenter);

    auto* settings = new QVBoxLayout;
    settings->addLayout(MakeRow({MakeGroup("gbSource_1", tr("Source 1"), m_cbSource1), m_gbSource2}));
    settings->addWidget(MakeStretchGroup());
    QVBoxLayout* layout = SetUpAnalysisDialog(this, tr("Math"), "Math.png");
    layout->addWidget(m_ckOnOff, 0, Qt::AlignLeft);
    layout->addLayout(MakeRow({Named("lbDisplayName", new QLabel(tr("Display Name:"))), m_edDisplayName}));
    layout->addLayout(
        MakeRow({MakeGroup("gbMath", tr("Math"), m_itemList), MakeGroup("gbInfo", tr("Description"), m_lbPic)}));
    layout->addWidget(MakeGroup("gbSettings", tr("Settings"), settings));
    layout->addLayout(MakeButtonRow({MakeCloseButton(this)}));
    ApplyFont(this, font);
    m_itemList->ensurePolished();
    m_itemList->setFixedSize(kListWidth,
                             m_itemList->sizeHintForRow(0) * m_itemList->count() + 2 * m_itemList->frameWidth());
    LoadItem();

    connect(m_ckOnOff, &QCheckBox::clicked, this, &OvMathSettings::ApplyItem);
    connect(m_edDisplayName, &QLineEdit::textEdited, this, &OvMathSettings::ApplyItem);
    connect(m_itemList, &QListWidget::currentRowChanged, this, &OvMathSettings::ApplyItem);
    for (QComboBox* source : {m_cbSource1, m_cbSource2}) {
        connect(source, qOverload<int>(&QComboBox::currentIndexChanged), this, &OvMathSettings::ApplyItem);
    }
}

QGroupBox* OvMathSettings::MakeStretchGroup() {
    auto* steps = new QHBoxLayout;
    for (const auto& [name, icon, direction] : {std::tuple{"bnVDivS", "SineS.png", -1}, {"bnVDivL", "SineL.png", 1}}) {
        QToolButton* button = MakeStepButton(name, icon);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(button, &QToolButton::clicked, this, [this, step = direction] { StepScale(step); });
        steps->addWidget(button);
    }
    connect(m_bnVoltDiv->menu(), &QMenu::triggered, this,
            [this](const QAction* action) { SelectScale(action->data().toInt()); });
    connect(m_bnVoltOfs->menu(), &QMenu::triggered, this, &OvMathSettings::ChoosePosition);
    m_bnVoltDiv->installEventFilter(this);
    m_bnVoltOfs->installEventFilter(this);

    auto* grid = new QGridLayout;
    grid->addWidget(Named("lbScale", new QLabel(tr("SCALE"))), 0, 0, Qt::AlignCenter);
    grid->addWidget(Named("lbPosition", new QLabel(tr("POSITION"))), 0, 1, Qt::AlignCenter);
    grid->addWidget(m_bnVoltDiv, 1, 0);
    grid->addLayout(steps, 2, 0);
    grid->addWidget(m_bnVoltOfs, 1, 1, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return MakeGroup("gbStretch", tr(" Stretch"), grid);
}

void OvMathSettings::UpdateCtrlParam(const CtrlPanelParam& param) {
    m_param = param;
    ShowItem();
}

void OvMathSettings::LoadItem() {
    const _OneMathSettings& item = Item();
    m_ckOnOff->setChecked(item.enabled);
    m_edDisplayName->setText(item.name);
    m_itemList->setCurrentRow(FindMathOperator(item.mathType) ? static_cast<int>(item.mathType) : 0);
    m_cbSource1->SelectChannel(item.source1, 0);
    m_cbSource2->SelectChannel(item.source2, 1);
    ShowItem();
}

void OvMathSettings::ApplyItem() {
    ShowItem();
    if (m_cbSource1->count() == 0) {
        return;
    }
    _OneMathSettings& item = Item();
    item.enabled = m_ckOnOff->isChecked();
    item.name = m_edDisplayName->text();
    item.mathType = static_cast<MathType>(m_itemList->currentRow());
    item.source1 = m_cbSource1->currentIndex();
    item.source2 = m_cbSource2->currentIndex();
    m_store(m_settings);
    m_recompute();
}

void OvMathSettings::ShowItem() {
    const MathOperator& op = MathOperators()[std::max(m_itemList->currentRow(), 0)];
    m_lbPic->setPixmap(OperatorPicture(op).pixmap(kPictureSize));
    m_gbSource2->setVisible(op.twoSources);

    const bool amperes = m_param.IsCurrentProbe(std::max(m_cbSource1->currentIndex(), 0));
    const auto text = [&](double value) { return MathUnitText(op.type, VerticalValueText(value, amperes)); };
    const _OneMathSettings& item = Item();
    m_bnVoltDiv->setText(text(static_cast<double>(item.voltDiv)));
    m_bnVoltOfs->setText(PositionButtonText(item.offset, item.voltDiv, text));
    FillScaleMenu(m_bnVoltDiv->menu(), m_param.voltDivTable, text);
    FillPositionMenu(m_bnVoltOfs->menu(), item.voltDiv, text);
}

void OvMathSettings::SelectScale(int step) {
    if (step >= 0 && step < m_param.voltDivTable.size() && m_param.voltDivTable[step] != Item().voltDiv) {
        Item().voltDiv = m_param.voltDivTable[step];
        LimitPosition();
    }
    ApplyItem();
}

void OvMathSettings::StepScale(int direction) {
    if (const int step = m_param.voltDivTable.indexOf(Item().voltDiv); step >= 0) {
        SelectScale(step + direction);
    }
}

void OvMathSettings::StepPosition(int direction) {
    Item().offset = (std::trunc(Item().offset * kPositionStepsPerDivision) + direction) / kPositionStepsPerDivision;
    LimitPosition();
    ApplyItem();
}

void OvMathSettings::ChoosePosition(const QAction* action) {
    bool chosen = action->data().isValid();
    const double divisions =
        chosen ? action->data().toInt()
               : OvInputDialog::GetVoltage(this, tr("Voltage Offset") + " " + tr("Settings"),
                                           tr("Input voltage offset value, in divisions (%1 to %2):")
                                               .arg(-kMaxTypedPosition)
                                               .arg(kMaxTypedPosition),
                                           {}, Item().offset, -kMaxTypedPosition, kMaxTypedPosition, 1, &chosen);
    if (chosen) {
        Item().offset = divisions;
        ApplyItem();
    }
}

void OvMathSettings::LimitPosition() {
    _OneMathSettings& item = Item();
    const int step = m_param.voltDivTable.indexOf(item.voltDiv);
    if (step >= 0 && step < std::min(m_param.offsetMinTable.size(), m_param.offsetMaxTable.size())) {
        const auto perDivision = static_cast<double>(item.voltDiv);
        item.offset = std::clamp(item.offset, static_cast<double>(m_param.offsetMinTable[step]) / perDivision,
                                 static_cast<double>(m_param.offsetMaxTable[step]) / perDivision);
    }
}

bool OvMathSettings::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel || (watched != m_bnVoltDiv && watched != m_bnVoltOfs)) {
        return QDialog::eventFilter(watched, event);
    }
    const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
    if (const int direction = m_wheel.Step(delta, QDateTime::currentMSecsSinceEpoch())) {
        watched == m_bnVoltDiv ? StepScale(direction) : StepPosition(direction);
    }
    return true;
}
