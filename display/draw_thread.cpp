#include "display/draw_thread.h"

#include "display/display_callbacks.h"

namespace {

constexpr std::chrono::milliseconds kCadence(16);
constexpr int kPassWanted = HostState::kFramePresent | HostState::kRepaintRequested;

}  // namespace

void DrawThread::Start(std::function<int()> stateWord, std::function<void()> pass) {
    std::unique_lock lock(m_mutex);
    if (IsOwnThread()) {
        return;
    }
    m_changed.wait(lock, [this] { return !m_running || !m_stopRequested; });
    if (m_running) {
        return;
    }
    if (m_thread.joinable()) {
        m_thread.join();
    }
    m_running = true;
    m_stopRequested = false;
    m_thread = std::thread(&DrawThread::ThDrawLoop, this, std::move(stateWord), std::move(pass));
}

void DrawThread::Stop(bool wait) {
    std::unique_lock lock(m_mutex);
    m_stopRequested = true;
    m_changed.notify_all();
    if (!wait || IsOwnThread()) {
        return;
    }
    m_changed.wait(lock, [this] { return !m_running || !m_stopRequested; });
    if (!m_running && m_thread.joinable()) {
        m_thread.join();
    }
}

bool DrawThread::IsRunning() const {
    const std::lock_guard lock(m_mutex);
    return m_running;
}

void DrawThread::Wakeup() {
    const std::lock_guard lock(m_mutex);
    m_wakeRequested = true;
    m_changed.notify_all();
}

void DrawThread::SetSuspend(bool suspend) {
    std::unique_lock lock(m_mutex);
    m_suspensions = std::max(m_suspensions + (suspend ? 1 : -1), 0);
    if (suspend && !IsOwnThread()) {
        m_changed.wait(lock, [this] { return !m_inPass; });
    }
}

void DrawThread::ThDrawLoop(const std::function<int()>& stateWord, const std::function<void()>& pass) {
    std::unique_lock lock(m_mutex);
    while (!m_stopRequested) {
        const auto nextPoll = std::chrono::steady_clock::now() + kCadence;
        m_wakeRequested = false;
        lock.unlock();
        const int state = stateWord();
        lock.lock();
        if (state & HostState::kClosing) {
            break;
        }
        if ((state & kPassWanted) == kPassWanted && m_suspensions == 0) {
            m_inPass = true;
            lock.unlock();
            pass();
            lock.lock();
            m_inPass = false;
            m_changed.notify_all();
        }
        m_changed.wait_until(lock, nextPoll, [this] { return m_stopRequested || m_wakeRequested; });
    }
    m_running = false;
    m_changed.notify_all();
}
