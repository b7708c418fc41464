#pragma once

#include "app/context/scope_context.h"
#include "app/controls/form/ribbon_form.h"

/// The values of the entries of the calibration menu.
enum CalibrationEntry { kCalibrateSignalPath = 1, kRestoreFactoryCalibration = 2, kCalibrateAdcGain = 3 };

/// The ribbon's "Acquire" page: mode, resolution and roll.
class AcquirePanel : public QObject {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    AcquirePanel(ScopeContext& context, RibbonForm& form);

    void UpdateAcquireMenu(const CtrlPanelParam& panel, int scope);

private:
    void BuildAcquireMenu();
    void BuildCalibrationMenu();
    static QString ModeText(const CtrlPanelParam& panel);

    ScopeContext& m_context;
    RibbonForm& m_form;
};
