#include "analysis/worker/virtual_analysis_th.h"

VirtualAnalysisTh::~VirtualAnalysisTh() {
    Stop(true);
}

bool VirtualAnalysisTh::Start() {
    const std::lock_guard threadLock(m_threadMutex);
    {
        const std::lock_guard lock(m_mutex);
        if (m_running) {
            return false;
        }
        m_running = true;
        m_stopRequested = false;
    }
    if (m_thread.joinable()) {
        m_thread.join();
    }
    m_thread = std::thread([this] {
        run();
        const std::lock_guard lock(m_mutex);
        m_running = false;
        m_request.reset();
        m_changed.notify_all();
    });
    return true;
}

void VirtualAnalysisTh::Stop(bool wait) {
    std::unique_lock threadLock(m_threadMutex, std::defer_lock);
    if (wait) {
        threadLock.lock();
    }
    {
        const std::lock_guard lock(m_mutex);
        m_stopRequested = true;
    }
    OnStopRequested();
    Wakeup();
    if (wait && m_thread.joinable()) {
        m_thread.join();
    }
}

void VirtualAnalysisTh::SetStartCal(PassRequest request) {
    {
        const std::lock_guard lock(m_mutex);
        m_request = request;
    }
    Wakeup();
}

void VirtualAnalysisTh::Wakeup() {
    m_changed.notify_all();
}

bool VirtualAnalysisTh::WaitIdle(std::stop_token abort) {
    std::unique_lock lock(m_mutex);
    // A request that came just after the loop was stopped waits for the next start; its sender should not.
    m_changed.wait(lock, abort, [this] { return !m_request || (m_stopRequested && !m_running); });
    return !abort.stop_requested();
}

bool VirtualAnalysisTh::IsRunning() const {
    const std::lock_guard lock(m_mutex);
    return m_running;
}

bool VirtualAnalysisTh::IsIdle() const {
    const std::lock_guard lock(m_mutex);
    return !m_request;
}

bool VirtualAnalysisTh::IsBusy() const {
    const std::lock_guard lock(m_mutex);
    return m_busy;
}

void VirtualAnalysisTh::run() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_stopRequested || m_request; });
        if (m_stopRequested) {
            return;
        }
        const PassRequest request = *m_request;
        m_busy = true;
        lock.unlock();
        RunPass(request);
        lock.lock();
        m_busy = false;
        m_request.reset();
        m_changed.notify_all();
    }
}

void VirtualAnalysisTh::SetBusy(bool busy) {
    const std::lock_guard lock(m_mutex);
    m_busy = busy;
}

void VirtualAnalysisTh::WaitForStopRequest() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_stopRequested; });
    m_stopRequested = false;
}
