#include "app/dialogs/logic/la_ch_setting_dlg.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include "app/context/form_builder.h"
#include "app/context/menu_tools.h"
#include "app/dialogs/form_parts.h"
#include "app/dialogs/logic/lane_look.h"
#include "common/widgets/dialog_look.h"

namespace {

constexpr int kPositionsPerLine = 8;

QRadioButton* MakeRadio(const QString& name, const QString& text, bool checked) {
    auto* button = Named<QRadioButton>(name, text);
    button->setChecked(checked);
    return button;
}

QToolButton* MakeTool(const QString& name, const QString& icon) {
    auto* button = Named<QToolButton>(name);
    button->setIcon(PanelIcon(icon));
    button->setFixedSize(32, 32);
    return button;
}

}  // namespace

LaChSetting::LaChSetting(const LA_CH_SETTING& setting, QWidget* parent)
    : QDialog(parent), m_kind(setting.kind), m_bits(setting) {
    PrepareDialog(this, tr("Digital Channel Settings"));
    setWindowIcon(PanelIcon("OV_BN_ADV"));

    auto* form = new QFormLayout(this);
    form->setSizeConstraint(QLayout::SetFixedSize);
    m_look = new LaneLookRows({setting.Name(), setting.colorIndex, setting.format}, form);
    m_channel = MakeInputButton("bnCh", 0);
    const bool bus = m_kind == LaLaneKind::Bus;
    form->addRow(OnClick(MakeRadio("raCh", tr("Channel"), !bus), [this] { m_kind = LaLaneKind::Channel; }), m_channel);
    form->addRow(OnClick(MakeRadio("raBus", tr("Group Bus"), bus), [this] { m_kind = LaLaneKind::Bus; }));
    form->addRow(BuildBusFrame());
    form->addRow(MakeOkCancelRow(this));
    UpdateControls();
}

QWidget* LaChSetting::BuildBusFrame() {
    auto* frame = Named<QFrame>("fmBus");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setMinimumWidth(380);
    m_busFrame = frame;

    const bool quick = m_bits.IsQuickSetup();
    auto* modes = new QHBoxLayout;
    modes->addWidget(
        OnClick(MakeRadio("raQuickSetup", tr("Quick Setup"), quick), [this] { m_bits.SetQuickSetup(true); }));
    modes->addWidget(
        OnClick(MakeRadio("raUserDefined", tr("User Defined"), !quick), [this] { m_bits.SetQuickSetup(false); }));
    modes->addStretch();
    m_addSignal = OnClick(MakeTool("bnAddSignal", "BtnAdd"), [this] { m_bits.SetWidth(m_bits.Width() + 1); });
    m_deleteSignal = OnClick(MakeTool("bnDelSignal", "BtnDel"), [this] { m_bits.SetWidth(m_bits.Width() - 1); });

    auto* grid = new QGridLayout(frame);
    grid->addLayout(modes, 0, 0, 1, 2);
    grid->addWidget(m_addSignal, 1, 0);
    grid->addWidget(m_deleteSignal, 2, 0);
    grid->addWidget(BuildPositions(), 1, 1, 3, 1);
    grid->setRowStretch(3, 1);
    return frame;
}

QWidget* LaChSetting::BuildPositions() {
    QAbstractButton* swap = OnClick(MakeTool("bnBusHLSwap", "BtnSwap"), [this] { m_bits.Swap(); });
    swap->setToolTip(tr("Swap MSB/LSB order"));
    auto* ends = new QHBoxLayout;
    ends->addWidget(new QLabel(tr("MSB")));
    ends->addWidget(swap, 1, Qt::AlignHCenter);
    ends->addWidget(new QLabel(tr("LSB")));

    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (int position = 0; position < kLogicInputs; ++position) {
        m_positions[position] = MakeInputButton(QStringLiteral("bnBit%1").arg(position), position);
        m_positions[position]->setMinimumWidth(58);
        m_positions[position]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        grid->addWidget(m_positions[position], 1 - position / kPositionsPerLine,
                        kPositionsPerLine - 1 - position % kPositionsPerLine);
    }

    auto* box = new QGroupBox;
    auto* layout = new QVBoxLayout(box);
    layout->addLayout(ends);
    layout->addLayout(grid);
    return box;
}

QPushButton* LaChSetting::MakeInputButton(const QString& name, int position) {
    QPushButton* button = MakeMenuButton(name);
    for (int input = 0; input < kLogicInputs; ++input) {
        AddEntry(button->menu(), LA_CH_SETTING::ForInput(input).Name(), input);
    }
    OnEntryChosen(button->menu(), this, [=, this](qint64 input) {
        m_bits.SetInput(position, int(input));
        UpdateControls();
    });
    return button;
}

QAbstractButton* LaChSetting::OnClick(QAbstractButton* button, std::function<void()> change) {
    connect(button, &QAbstractButton::clicked, this, [this, change = std::move(change)] {
        change();
        UpdateControls();
    });
    return button;
}

void LaChSetting::UpdateControls() {
    const int width = m_bits.Width();
    m_busFrame->setEnabled(m_kind == LaLaneKind::Bus);
    m_channel->setEnabled(m_kind != LaLaneKind::Bus);
    ShowChoice(m_channel, m_bits.Input(0));
    m_addSignal->setEnabled(width < kLogicInputs);
    m_deleteSignal->setEnabled(width > BusBits::kMinWidth);
    for (int position = 0; position < kLogicInputs; ++position) {
        ShowChoice(m_positions[position], m_bits.Input(position));
        m_positions[position]->setVisible(position < width);
        m_positions[position]->setEnabled(!m_bits.IsQuickSetup() || position == width - 1);
    }
}

LA_CH_SETTING LaChSetting::GetLaChSetting() const {
    LA_CH_SETTING lane;
    lane.SetName(m_look->Look().name);
    lane.colorIndex = m_look->Look().colorIndex;
    lane.format = m_look->Look().format;
    lane.kind = m_kind;
    m_bits.StoreIn(lane);
    return lane;
}
