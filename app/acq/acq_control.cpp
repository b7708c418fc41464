#include "app/acq/acq_control.h"

#include <algorithm>
#include <utility>

void AcqControl::Change(const std::function<void()>& change) {
    const std::scoped_lock lock(m_mutex);
    change();
    m_changed.notify_all();
}

void AcqControl::RequestStop() {
    Change([this] { m_stop = true; });
}

void AcqControl::ClearStop() {
    Change([this] { m_stop = false; });
}

void AcqControl::RequestRearm() {
    Change([this] { m_rearm = true; });
}

void AcqControl::Suspend() {
    std::unique_lock lock(m_mutex);
    ++m_suspends;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_parked; });
    status = AcqStatus::kIdle;
}

void AcqControl::Resume() {
    Change([this] { m_suspends = std::max(m_suspends - 1, 0); });
}

std::optional<bool> AcqControl::BeginPass() {
    std::unique_lock lock(m_mutex);
    m_parked = true;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_stop || m_suspends == 0; });
    if (m_stop)
        return std::nullopt;
    m_parked = false;
    m_pendingFrame.reset();
    return std::exchange(m_rearm, false);
}

void AcqControl::Park() {
    Change([this] { m_parked = true; });
}

bool AcqControl::Interrupted() const {
    const std::scoped_lock lock(m_mutex);
    return InterruptedLocked();
}

void AcqControl::Pause(std::chrono::milliseconds limit, const std::function<bool()>& done) {
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, limit, [&] { return InterruptedLocked() || (done && done()); });
}

void AcqControl::Wake() {
    Change([] {});
}

void AcqControl::Publish(const WAVE_DATA& frame) {
    Change([&] { m_pendingFrame = frame; });
}

std::optional<WAVE_DATA> AcqControl::PendingFrame() const {
    const std::scoped_lock lock(m_mutex);
    return m_pendingFrame;
}

void AcqControl::ReleaseFrame() {
    Change([this] { m_pendingFrame.reset(); });
}

bool AcqControl::AwaitRelease(bool suspendEndsWait) {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(
        lock, kWaitSlice, [&] { return !m_pendingFrame || m_stop || m_rearm || (suspendEndsWait && m_suspends > 0); });
}
