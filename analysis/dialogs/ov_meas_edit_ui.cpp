#include "analysis/dialogs/ov_meas_edit_ui.h"

#include <QLineEdit>

#include "analysis/dialogs/dialog_parts.h"
#include "analysis/dialogs/virtual_meas_settings_ui.h"
#include "common/panel/ctrl_panel_param.h"

namespace {

constexpr int kMaxNameLength = 30;
constexpr int kMinimumWidth = 400;

}  // namespace

OvMeasEdit_UI::OvMeasEdit_UI(const QFont& font, const CtrlPanelParam& param, int index,
                             std::function<void(const MEAS_SETTINGS&)> apply, QWidget* parent)
    : QDialog(parent) {
    setObjectName("OvMeasEdit_UI");
    const _OneMeasureSettings& item = param.measSettings.items[index];
    auto* edName = Named("edName", new QLineEdit(item.name.isEmpty() ? MeasLongName(item.type) : item.name));
    edName->setMaxLength(kMaxNameLength);
    edName->setMinimumWidth(kMinimumWidth);
    auto* controls = new VirtualMeasSettings_UI(font, item, param);
    QPushButton* btnOK = MakeButton("btnOK", DialogButton::Ok);
    QPushButton* btnCancel = MakeButton("btnCancel", DialogButton::Cancel);

    QVBoxLayout* layout = SetUpAnalysisDialog(this, tr("Edit Measurement"), "Edit_Btn.png");
    layout->addWidget(MakeGroup("gbName", tr("Name"), edName));
    layout->addWidget(MakeGroup("gbMeasSettings", MeasShownName(item.type), controls));
    layout->addLayout(MakeButtonRow({btnOK, btnCancel}));
    ApplyFont(this, font);

    connect(btnOK, &QPushButton::clicked, this, [=, this, settings = param.measSettings]() mutable {
        controls->BuildSettings(settings.items[index]);
        settings.items[index].name = edName->text();
        settings.itemState[index] = MeasItemState::Modified;
        apply(settings);
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}
