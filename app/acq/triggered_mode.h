#pragma once

#include "app/acq/acquisition_mode.h"

/// The normal oscilloscope: every pass arms the instrument afresh, waits for one frame, has it analysed, and waits
/// until the GUI has taken it.
class TriggeredMode : public AcquisitionMode {
public:
    explicit TriggeredMode(AcqContext& context) : m_context(context) {}

    void RunPass(const CtrlPanelParam& settings, bool rearm) override;
    void Leave() override;

private:
    bool Arm(const CtrlPanelParam& settings);
    /// False when the pass was interrupted first.
    bool AwaitTrigger();
    WAVE_DATA Fetch();
    /// False when there is no frame to wait on.
    bool Deliver(const CtrlPanelParam& settings);

    AcqContext& m_context;
    bool m_started = false;
    bool m_startFlag = true;  ///< Set for the first start, and after a frame that was triggered automatically.
};
