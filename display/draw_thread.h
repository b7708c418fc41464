#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

/// Polls the host's state word about 60 times a second and runs a pass when it asks for one. A pass that is due while
/// the thread is suspended is skipped, not queued. Any thread may call any member.
class DrawThread {
public:
    ~DrawThread() { Stop(true); }

    /// Does nothing while the thread runs and has not been told to stop.
    void Start(std::function<int()> stateWord, std::function<void()> pass);
    void Stop(bool wait);
    bool IsRunning() const;
    void Wakeup();
    /// Counts; true waits for a running pass.
    void SetSuspend(bool suspend);

private:
    void ThDrawLoop(const std::function<int()>& stateWord, const std::function<void()>& pass);
    /// The host's callbacks may call back in, and must not wait for themselves.
    bool IsOwnThread() const { return std::this_thread::get_id() == m_thread.get_id(); }

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread m_thread;
    bool m_running = false;
    bool m_stopRequested = false;
    bool m_wakeRequested = false;
    bool m_inPass = false;
    int m_suspensions = 0;
};
