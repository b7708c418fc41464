#include "app/acq/acquisition_mode.h"

#include "analysis/osq_analysis.h"

void AcqContext::Analyse(const CtrlPanelParam& settings, WAVE_DATA& frame) const {
    if (!analysis)
        return;
    // These change without a re-arm, and the trigger may have been awaited for minutes.
    const CtrlPanelParam now = host.settings();
    CtrlPanelParam wanted = settings;
    wanted.mathSettings = now.mathSettings;
    wanted.fftSettings = now.fftSettings;
    wanted.timeDiv = now.timeDiv;
    wanted.horzPosition = now.horzPosition;
    analysis->Run_Single(wanted, &frame, false, {}, false);
}

void AcqContext::HandOver(const WAVE_DATA& frame) {
    control.Publish(frame);
    if (host.frameReady)
        host.frameReady();
}

void AcqContext::Idle() {
    control.status = AcqStatus::kIdle;
    control.Park();
    control.Pause(AcqControl::kWaitSlice);
}
