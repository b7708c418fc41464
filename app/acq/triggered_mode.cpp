#include "app/acq/triggered_mode.h"

#include <QElapsedTimer>

#include "hwctrl/osq_hw_ctrl.h"

namespace {

/// The instrument is polled without a pause for this long, which keeps the frame rate up. A trigger that takes
/// longer is not worth a whole processor core.
constexpr int kEagerPollMs = 2;
constexpr std::chrono::milliseconds kPollPause{1};
/// A demo unit always has a frame ready. Taking them faster than a screen can show would only keep the GUI busy.
constexpr std::chrono::milliseconds kDemoFramePause{15};

}  // namespace

void TriggeredMode::RunPass(const CtrlPanelParam& settings, bool) {
    AcqControl& control = m_context.control;
    if (settings.IsStopped()) {
        Leave();
        m_context.Idle();
        return;
    }

    if (Arm(settings) && AwaitTrigger() && Deliver(settings)) {
        // A suspend leaves the frame pending, so that a single shot is not lost to it.
        control.Park();
        while (!control.AwaitRelease(false)) {
        }
        if (settings.DataGenOn())
            control.Pause(kDemoFramePause);
    } else {
        control.Pause(AcqControl::kWaitSlice);
    }
}

void TriggeredMode::Leave() {
    if (std::exchange(m_started, false))
        m_context.hardware->Stop();
    m_startFlag = true;
}

bool TriggeredMode::Arm(const CtrlPanelParam& settings) {
    m_context.control.TakeForceTrigger();
    m_context.control.status = AcqStatus::kArmed;
    if (!m_context.hardware->ApplySettings(settings))
        return false;
    m_started = true;
    return m_context.hardware->Run(std::exchange(m_startFlag, false));
}

bool TriggeredMode::AwaitTrigger() {
    AcqControl& control = m_context.control;
    QElapsedTimer waited;
    waited.start();
    while (!control.Interrupted()) {
        const int state = m_context.hardware->GetStatus();
        control.status = AcqStatus::kArmed | (state & AcqStatus::kHardwareMask);
        if (state == HwStatus::kFrameReady)
            return true;
        if (control.TakeForceTrigger())
            m_context.hardware->ForceTrigger();
        else if (waited.hasExpired(kEagerPollMs))
            control.Pause(kPollPause);
    }
    return false;
}

WAVE_DATA TriggeredMode::Fetch() {
    OsqHwCtrl& hardware = *m_context.hardware;
    m_context.control.status = AcqStatus::kFetching | HwStatus::kFrameReady;
    m_context.control.fetchProgress = 0;
    hardware.SetFetchOption(&m_context.control.fetchProgress);
    const WAVE_DATA frame = *hardware.ReadWaveform(OsqHwCtrl::kForceFetch);
    hardware.SetFetchOption(nullptr);

    const int error = hardware.GetLastError();
    if (error != HwError::kNone && m_context.host.error)
        m_context.host.error(error);
    return frame;
}

bool TriggeredMode::Deliver(const CtrlPanelParam& settings) {
    WAVE_DATA frame = Fetch();
    m_startFlag = frame.trailerFlag;
    if (!frame.complete || m_context.control.Interrupted())
        return false;

    m_context.Analyse(settings, frame);
    m_context.control.status =
        AcqStatus::kDelivered | (frame.trailerFlag ? AcqStatus::kAutoTriggered : quint32{HwStatus::kFrameReady});
    if (m_context.control.Interrupted())
        return false;
    m_context.HandOver(frame);
    return true;
}
