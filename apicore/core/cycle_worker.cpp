#include "apicore/core/cycle_worker.h"

void CycleWorker::StartCycle(bool freeAcquisition) {
    const std::scoped_lock threadLock(m_threadMutex);
    std::unique_lock lock(m_mutex);
    if (m_exit) {
        lock.unlock();
        if (m_thread.joinable()) {
            m_thread.join();
        }
        lock.lock();
        m_exit = false;
        m_thread = std::thread(&CycleWorker::RunCycleLoop, this);
    }
    m_requestedFree = freeAcquisition;
    m_outcome = {OSQ_STATUS_PREPARING};
    m_changed.notify_all();
}

void CycleWorker::ForceStop() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] {
        RequestStop();
        return !m_cycling;
    });
}

void CycleWorker::Terminate(bool wait) {
    const std::scoped_lock threadLock(m_threadMutex);
    {
        const std::scoped_lock lock(m_mutex);
        RequestStop();
        m_exit = true;
        m_changed.notify_all();
    }
    if (wait && m_thread.joinable()) {
        m_thread.join();
    }
}

CycleOutcome CycleWorker::Outcome() const {
    const std::scoped_lock lock(m_mutex);
    return m_outcome;
}

void CycleWorker::Publish(CycleOutcome outcome) {
    const std::scoped_lock lock(m_mutex);
    if (!m_requestedFree) {
        m_outcome = outcome;
    }
}

void CycleWorker::RequestStop() {
    m_stop.Set(true);
    if (std::exchange(m_requestedFree, std::nullopt) && !m_cycling) {
        m_outcome = {OSQ_STATUS_STOPPED};
    }
}

void CycleWorker::RunCycleLoop() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_exit || m_requestedFree; });
        if (m_exit) {
            return;
        }
        const bool freeAcquisition = *std::exchange(m_requestedFree, std::nullopt);
        m_stop.Set(false);
        m_cycling = true;
        lock.unlock();
        const CycleOutcome outcome = m_cycle(freeAcquisition, m_stop);
        lock.lock();
        m_cycling = false;
        if (!m_requestedFree) {
            m_outcome = outcome;
        }
        m_changed.notify_all();
    }
}
