#include "app/dialogs/spc_setup_dlg.h"

#include <QLabel>

#include "app/context/form_builder.h"
#include "app/dialogs/form_parts.h"
#include "common/widgets/dialog_look.h"

SPCSetupDlg::SPCSetupDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("SPCSetupDlg");
    PrepareDialog(this, tr("Calibration (Signal Path Compensation)"));
    setWindowIcon(PanelIcon("RV7K_SPC"));
    setMinimumWidth(701);

    auto* layout = new QVBoxLayout(this);
    for (const QString& step : {tr("1. Connect both of probes to Probe Comp. Pin."), tr("2. Switch probes to \"REF\"."),
                                tr("3. Don't unplug the USB connector or turn off your PC during calibration."),
                                tr("4. You can terminate the calibration any time by pressing the Run/Stop button."),
                                tr("5. Press the \"OK\" button to start calibration.")}) {
        layout->addWidget(new QLabel(step));
    }
    layout->addStretch();
    layout->addLayout(MakeOkCancelRow(this));
}
