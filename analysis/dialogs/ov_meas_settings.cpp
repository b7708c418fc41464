#include "analysis/dialogs/ov_meas_settings.h"

#include <algorithm>

#include <QLabel>
#include <QListWidget>

#include "analysis/dialogs/dialog_parts.h"
#include "analysis/dialogs/meas_forms.h"
#include "analysis/dialogs/virtual_meas_settings_ui.h"

namespace {

constexpr QSize kPictureSize(128, 128);
constexpr int kListHeight = 180;
/// Wide enough for two sources, so that the dialog keeps its width from type to type.
constexpr int kSettingsWidth = 580;

_OneMeasureSettings DefaultItem(int source, MeasType type, int channelCount) {
    _OneMeasureSettings item{.name = MeasLongName(type), .source1 = source, .type = type};
    if (HasTwoSources(type)) {
        item.useSource2 = true;
        item.source2 = source + 1 < channelCount ? source + 1 : 0;
    }
    if (type == MeasType::Delay) {
        item.edgePassCount = 0;
    }
    return item;
}

}  // namespace

OvMeasSettings::OvMeasSettings(const QFont& font, const CtrlPanelParam& param,
                               std::function<void(const MEAS_SETTINGS&)> apply, std::function<void()> refresh,
                               QWidget* parent)
    : QDialog(parent),
      m_param(param),
      m_apply(std::move(apply)),
      m_refresh(std::move(refresh)),
      m_font(font),
      m_typeList(Named("TypeList", new QListWidget)),
      m_itemList(Named("ItemList", new QListWidget)),
      m_lbPic(Named("lbPic", new QLabel)),
      m_gbSettings(MakeGroup("gbSettings", tr("Settings"), new QVBoxLayout)) {
    setObjectName("OvMeasSettings");
    for (const MeasCategory& category : MeasCategories()) {
        m_typeList->addItem(tr(category.name));
    }
    m_typeList->setFixedSize(100, kListHeight);
    m_itemList->setFixedHeight(kListHeight);
    m_lbPic->setMinimumSize(kPictureSize.grownBy({24, 0, 24, 0}));
    m_lbPic->setAlignment(Qt::AlignCenter);
    m_gbSettings->setMinimumWidth(kSettingsWidth);

    QPushButton* btnAdd = MakeButton("btnAdd", DialogButton::Default);
    btnAdd->setText(tr("Add"));
    btnAdd->setIcon(QIcon(":/Pic/res/BtnAdd.png"));
    QPushButton* btnOK = MakeButton("btnOK", DialogButton::Ok);
    QPushButton* btnClose = MakeButton("btnClose", DialogButton::Cancel);

    QHBoxLayout* choice = MakeRow({MakeGroup("gbMeasurement", tr("Measurement"), MakeRow({m_typeList, m_itemList})),
                                   MakeGroup("gbInfo", tr("Description"), m_lbPic)});
    choice->setStretch(0, 1);
    QVBoxLayout* layout = SetUpAnalysisDialog(this, tr("Measurement"), "Measurement.png");
    layout->addLayout(choice);
    layout->addWidget(m_gbSettings);
    layout->addLayout(MakeButtonRow({btnAdd, btnOK, btnClose}));
    ApplyFont(this, font);
    KeepSettingsHeight();

    // A click on the current row, too, goes back to the defaults.
    connect(m_typeList, &QListWidget::currentRowChanged, this, &OvMeasSettings::ShowCategory);
    connect(m_typeList, &QListWidget::clicked, this, [this](const QModelIndex& index) { ShowCategory(index.row()); });
    connect(m_itemList, &QListWidget::currentRowChanged, this, &OvMeasSettings::ShowItem);
    connect(m_itemList, &QListWidget::clicked, this, [this](const QModelIndex& index) { ShowItem(index.row()); });
    connect(btnAdd, &QPushButton::clicked, this, &OvMeasSettings::AddMeasurement);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        // OK adds what the controls show, unless Add has just added that very item.
        if (!m_lastAdded || BuiltItem() != *m_lastAdded) {
            AddMeasurement();
        }
        accept();
    });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    m_typeList->setCurrentRow(0);
}

void OvMeasSettings::KeepSettingsHeight() {
    // The dialog fits its contents; sized for the tallest type's controls, its buttons stay where they are.
    int tallest = 0;
    for (const MeasTypeInfo& info : MeasTypes()) {
        VirtualMeasSettings_UI controls(m_font, {.type = info.type}, m_param);
        m_gbSettings->layout()->addWidget(&controls);
        tallest = std::max(tallest, m_gbSettings->sizeHint().height());
        m_gbSettings->layout()->removeWidget(&controls);
    }
    m_gbSettings->setMinimumHeight(tallest);
}

void OvMeasSettings::ShowCategory(int row) {
    if (row < 0) {
        return;
    }
    m_itemList->setCurrentRow(-1);
    m_itemList->clear();
    for (const MeasType type : MeasCategories()[row].typeIds) {
        m_itemList->addItem(MeasShownName(type));
    }
    m_itemList->setCurrentRow(0);
}

void OvMeasSettings::ShowItem(int row) {
    if (row >= 0) {
        LoadUISettings(MeasCategories()[m_typeList->currentRow()].typeIds[row]);
    }
}

void OvMeasSettings::LoadUISettings(MeasType type) {
    m_type = type;
    m_lbPic->setPixmap(QIcon(MeasPicturePath(type)).pixmap(kPictureSize));
    delete m_settings;
    m_settings = new VirtualMeasSettings_UI(m_font, {.type = type}, m_param);
    // Shorter controls stand at the top of the space kept for the tallest.
    m_gbSettings->layout()->addWidget(m_settings);
    m_gbSettings->layout()->setAlignment(m_settings, Qt::AlignTop);
}

_OneMeasureSettings OvMeasSettings::BuiltItem() const {
    _OneMeasureSettings item{.name = MeasLongName(m_type), .type = m_type};
    m_settings->BuildSettings(item);
    return item;
}

void OvMeasSettings::AddMeasurement() {
    const _OneMeasureSettings item = BuiltItem();
    m_lastAdded = item;
    MEAS_SETTINGS& settings = m_param.measSettings;
    settings.Append(item);
    m_apply(settings);
    // The states have been handed on; the next addition must not repeat them.
    settings = settings.Committed();
    m_refresh();
}

MEAS_SETTINGS OvMeasSettings::GetAllMeasSettings(int channelCount) {
    MEAS_SETTINGS settings;
    for (int channel = 0; channel < channelCount; ++channel) {
        for (const MeasTypeInfo& info : MeasTypes()) {
            settings.Append(DefaultItem(channel, info.type, channelCount));
        }
    }
    return settings;
}

MEAS_SETTINGS OvMeasSettings::GetSingleMeasSettings(int source, MeasType type, int channelCount, bool rising) {
    _OneMeasureSettings item = DefaultItem(source, type, channelCount);
    if (HasTwoSources(type) && !rising) {
        item.edge1 = MeasEdge::Falling;
        item.edge2 = MeasEdge::Falling;
    }
    MEAS_SETTINGS settings;
    settings.Append(item);
    return settings;
}
