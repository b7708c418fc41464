#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "platform/export.h"

struct PassRequest {
    bool notify = true;         ///< report the end of the pass
    bool settingsOnly = false;  ///< there is no frame: take over the settings and compute nothing
};

/// Base of the analysis engines: a loop that sleeps until a pass is requested.
///
/// The loop has a thread of its own, so it neither waits for a place in the global thread pool nor takes one away.
/// A subclass calls Stop(true) in its destructor, because a pass uses the subclass's members.
class OSQ_EXPORT VirtualAnalysisTh {
public:
    virtual ~VirtualAnalysisTh();

    /// Starts the loop; false when it is running already.
    bool Start();
    /// Ends the loop after the pass in progress. Do not wait on the engine's own thread.
    void Stop(bool wait);

    /// Requests one pass. It waits for the loop to be started; a request during a pass is absorbed by that pass.
    void SetStartCal(PassRequest request = {});
    void Wakeup();

    /// Blocks until no pass is pending or running; false when `abort` ended the wait.
    bool WaitIdle(std::stop_token abort = {});

    bool IsRunning() const;
    /// No pass is pending or running.
    bool IsIdle() const;
    /// A pass is running.
    bool IsBusy() const;

    /// The loop, which Start runs on the engine's thread.
    virtual void run();

protected:
    /// One pass, with its notification. Engine thread; no lock is held.
    virtual void RunPass(PassRequest request) = 0;
    /// Called by Stop on the caller's thread, for an engine that can cut a long pass short.
    virtual void OnStopRequested() {}

    void SetBusy(bool busy);
    /// Blocks until Stop is called, and takes that request back.
    void WaitForStopRequest();

private:
    std::mutex m_threadMutex;  ///< taken before m_mutex
    std::thread m_thread;

    mutable std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::optional<PassRequest> m_request;  ///< stays until its pass has ended
    bool m_running = false;
    bool m_stopRequested = false;
    bool m_busy = false;
};
