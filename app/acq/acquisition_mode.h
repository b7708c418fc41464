#pragma once

#include "app/acq/acq_callbacks.h"
#include "app/acq/acq_control.h"

class OsqAnalysis;
class OsqDisplay;
class OsqHwCtrl;

/// What the modes and tasks of the engine work with. The three libraries are borrowed from the host.
struct AcqContext {
    OsqHwCtrl* hardware = nullptr;
    OsqDisplay* display = nullptr;
    OsqAnalysis* analysis = nullptr;  ///< Null: frames are handed over as they are.
    AcqCallbacks host;
    AcqControl control;

    void Analyse(const CtrlPanelParam& settings, WAVE_DATA& frame) const;
    /// Makes the frame the pending one and tells the host.
    void HandOver(const WAVE_DATA& frame);
    /// Reports the idle state and waits, parked, for at most one slice.
    void Idle();
};

/// One way of running the instrument. The engine's loop picks a mode by the settings and calls it, on the engine's
/// thread, for one pass after the other.
class AcquisitionMode {
public:
    virtual ~AcquisitionMode() = default;

    /// Does one step of work, or waits a little when there is none. Returns soon after AcqControl::Interrupted turns
    /// true, and leaves no helper thread at work. `rearm` says that the settings have changed since the last pass.
    virtual void RunPass(const CtrlPanelParam& settings, bool rearm) = 0;
    /// Another mode takes over: stops what this one has started.
    virtual void Leave() = 0;
};
