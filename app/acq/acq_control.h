#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

#include "app/acq/acq_status.h"
#include "common/frame/wave_data.h"

/// Where the GUI and the acquisition threads meet: requests one way, status and frames the other.
/// Every member may be called from any thread.
class AcqControl {
public:
    /// The longest wait after which the settings are looked at again without a wake-up.
    static constexpr std::chrono::milliseconds kWaitSlice{100};

    // Requests.

    void RequestStop();
    void ClearStop();
    void RequestRearm();
    void RequestForceTrigger() { m_forceTrigger = true; }
    /// Returns once the loop is parked; it stays so until every Suspend has had its Resume.
    void Suspend();
    void Resume();

    // For the loop.

    /// Parks while suspended, then withdraws a frame that is still pending and takes the re-arm request, so that a
    /// change made from now on raises a new one. Returns whether there was a request; nothing when the loop is to end.
    std::optional<bool> BeginPass();
    /// The loop touches neither hardware nor host until its next BeginPass.
    void Park();
    /// A stop, a suspend or a re-arm: the pass is to end.
    bool Interrupted() const;
    bool TakeForceTrigger() { return m_forceTrigger.exchange(false); }

    /// Waits until Interrupted, until `done` holds after a Wake, or for `limit`. `done` is called with a lock held.
    void Pause(std::chrono::milliseconds limit, const std::function<bool()>& done = {});
    void Wake();

    // The hand-off of a frame.

    void Publish(const WAVE_DATA& frame);
    std::optional<WAVE_DATA> PendingFrame() const;
    void ReleaseFrame();
    /// Waits for at most one slice. True when the wait is over: the frame is released or the pass is interrupted.
    /// A suspend counts only with `suspendEndsWait`.
    bool AwaitRelease(bool suspendEndsWait);

    std::atomic<quint32> status = AcqStatus::kIdle;
    std::atomic<double> fetchProgress = 0;

private:
    void Change(const std::function<void()>& change);
    bool InterruptedLocked() const { return m_stop || m_rearm || m_suspends > 0; }

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stop = false;
    bool m_rearm = false;
    bool m_parked = true;
    int m_suspends = 0;
    std::optional<WAVE_DATA> m_pendingFrame;
    std::atomic_bool m_forceTrigger = false;
};
