#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

/// A mutex that is granted in the order of asking. With an ordinary one, the acquisition thread, which polls without a
/// pause, would take it back each time before the GUI thread has woken up.
class TurnLock {
public:
    void lock() {
        std::unique_lock guard(m_mutex);
        const uint64_t ticket = m_nextTicket++;
        m_turnEnded.wait(guard, [&] { return m_served == ticket; });
    }

    void unlock() {
        const std::scoped_lock guard(m_mutex);
        ++m_served;
        m_turnEnded.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_turnEnded;
    uint64_t m_nextTicket = 0;
    uint64_t m_served = 0;
};
