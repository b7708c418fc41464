#include "app/acq/acquisition_mode.h"

#include "analysis/osq_analysis.h"

void AcqContext::Analyse(const CtrlPanelParam& settings, WAVE_DATA& frame) const {
    if (analysis)
        analysis->Run_Single(settings, &frame, false, {}, false);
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
