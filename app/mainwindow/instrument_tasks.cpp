#include "app/mainwindow/instrument_tasks.h"

#include <QMenu>

#include "app/controls/acquire_panel.h"
#include "app/dialogs/spc_setup_dlg.h"
#include "app/subwindow/wfm_sub_wnd.h"
#include "common/widgets/ov_message_box.h"

namespace {

constexpr int kAutosetPollMs = 100;
constexpr int kCalibrationTickMs = 1000;
constexpr int kMostDots = 5;

}  // namespace

InstrumentTasks::InstrumentTasks(ScopeContext& context, Ui_MainWindow& form) : m_context(context) {
    connect(form.run.bnAutoset, &QPushButton::clicked, this, &InstrumentTasks::on_bnAutoset_clicked);
    connect(&m_autosetTimer, &QTimer::timeout, this, &InstrumentTasks::OnAutosetTick);
    connect(form.ribbon.bnCalibration->menu(), &QMenu::triggered, this,
            [this](QAction* action) { on_CalibrationMenu(action->data().toInt()); });
    connect(&m_calibrationTimer, &QTimer::timeout, this, &InstrumentTasks::OnCalibrationTick);
    // The compensation dialog promises that Run/Stop ends a compensation.
    connect(form.run.bnRunStop, &QPushButton::clicked, this, [this] {
        if (!m_context.Engine().IsCalibrationIdle()) {
            m_context.Engine().AbortCalibration(false);
        }
    });
}

void InstrumentTasks::on_bnAutoset_clicked() {
    AcqEngine& engine = m_context.Engine();
    if (!engine.IsAutosetIdle()) {
        engine.AbortAutoset(false);
        return;
    }
    ShowStatus(tr("Autoset") + "..." + tr("Please wait") + "...");
    engine.StartAutoset();
    m_autosetTimer.start(kAutosetPollMs);
}

void InstrumentTasks::OnAutosetTick() {
    AcqEngine& engine = m_context.Engine();
    if (!engine.IsAutosetIdle()) {
        return;
    }
    m_autosetTimer.stop();
    ShowStatus({});
    if (const std::optional<AutosetResult> result = engine.GetAutosetParam(); engine.AutosetSucceeded() && result) {
        m_context.Edit([&](CtrlPanelParam& panel) { return ApplyAutoset(panel, *result); });
    } else {
        ShowMessage(tr("Autoset"), tr("No signal found."), OvMessageBox::Information, m_context.Window());
    }
    m_context.RequestRedraw();
}

void InstrumentTasks::on_CalibrationMenu(int entry) {
    AcqEngine& engine = m_context.Engine();
    if (entry == kRestoreFactoryCalibration) {
        bool restored = false;
        {
            const ScopeContext::SuspendGuard suspended(m_context);
            restored = m_context.Hardware().ResetParam62170004();
        }
        m_context.Engine().NotifyParamChanged();
        if (!restored) {
            ShowMessage(tr("Calibration"), tr("The factory calibration could not be restored."), OvMessageBox::Warning,
                        m_context.Window());
        }
        return;
    }
    if (!engine.IsCalibrationIdle()) {
        engine.AbortCalibration(false);
        return;
    }
    SPCSetupDlg setup(m_context.Window());
    if (setup.exec() != QDialog::Accepted || !m_context.CurrentWfmSubWnd()) {
        return;
    }
    const bool signalPath = entry == kCalibrateSignalPath;
    m_calibrationText = (signalPath ? tr("Compensating Signal Path") : tr("Compensating ADC Fine Gain")) + "..." +
                        tr("Please wait") + "...\n" + tr("Or press stop button to stop compensation.");
    m_dots = 0;
    ShowStatus(m_calibrationText);
    engine.StartCalibration(signalPath ? AcqEngine::CalibrationKind::SignalPath : AcqEngine::CalibrationKind::AdcGain);
    m_calibrationTimer.start(kCalibrationTickMs);
}

void InstrumentTasks::OnCalibrationTick() {
    AcqEngine& engine = m_context.Engine();
    if (engine.IsCalibrationIdle()) {
        m_calibrationTimer.stop();
        ShowStatus({});
        m_context.RequestRedraw();
        if (!engine.CalibrationSucceeded()) {
            ShowMessage(tr("Calibration"), tr("The compensation did not complete; the earlier calibration stays."),
                        OvMessageBox::Warning, m_context.Window());
        }
        return;
    }
    m_dots = (m_dots + 1) % (kMostDots + 1);
    ShowStatus(m_calibrationText + QString(m_dots, '.'));
}

void InstrumentTasks::ShowStatus(const QString& text) {
    if (WfmSubWnd* tab = m_context.CurrentWfmSubWnd()) {
        tab->SetStatusText(text);
        m_context.RequestRedraw();
    }
}
