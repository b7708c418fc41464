#pragma once

#include <QDeadlineTimer>

#include "common/panel/ctrl_panel_param.h"
#include "hwctrl/osq_hw_ctrl.h"
#include "tests/support/sim/sim_bench.h"

// Steps that most tests on simulated units share. They are inline so that a test may link either the hardware library
// or its static parts.

/// Scans, keeping calibration files in the bench's folder, and opens all units in the order found.
inline int OpenAllUnits(OsqHwCtrl& hw, const SimBench& bench) {
    hw.SetSettingsProvider([folder = bench.Folder()](int) { return QVariant(folder); });
    QStringList serials;
    for (const _DEV_INFO& info : hw.ScanDevices()) {
        serials << info.serial;
    }
    return hw.OpenDevices(serials);
}

/// Polls until a frame is ready; false when none has come after a minute.
inline bool WaitForFrame(OsqHwCtrl& hw) {
    for (const QDeadlineTimer deadline(std::chrono::minutes(1)); !deadline.hasExpired();) {
        if (hw.GetStatus() == HwStatus::kFrameReady) {
            return true;
        }
    }
    return false;
}

/// Applies the panel, starts, waits and fetches. The frame is not complete when a step failed.
inline WAVE_DATA AcquireFrame(OsqHwCtrl& hw, const CtrlPanelParam& panel) {
    const bool ready = hw.ApplySettings(panel) && hw.Run() && WaitForFrame(hw);
    return ready ? *hw.ReadWaveform(OsqHwCtrl::kForceFetch) : WAVE_DATA();
}
