#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "apicore/OsqAPICore.h"
#include "apicore/base/stop_flag.h"

struct CycleOutcome {
    OsqApiStatus status = OSQ_STATUS_NONE;
    OsqApiError error = OSQ_ERROR_NONE;
};

/// Runs acquisition cycles on one thread, one a request, and keeps their status. Any thread may call any member.
class CycleWorker {
public:
    /// Returns how it ended, soon after `stop` is set. It may `Publish` its progress.
    using Cycle = std::function<CycleOutcome(bool freeAcquisition, const StopFlag& stop)>;

    explicit CycleWorker(Cycle cycle) : m_cycle(std::move(cycle)) {}
    ~CycleWorker() { Terminate(true); }

    /// A request during a cycle runs after it, and the status ends only with that one.
    void StartCycle(bool freeAcquisition);
    /// Returns when no cycle is under way or requested.
    void ForceStop();
    /// Stops the cycle and lets the thread end. The next request starts another.
    void Terminate(bool wait);

    CycleOutcome Outcome() const;
    OsqApiStatus Status() const { return Outcome().status; }
    void Publish(CycleOutcome outcome);

private:
    void RunCycleLoop();
    void RequestStop();

    const Cycle m_cycle;
    StopFlag m_stop;

    std::mutex m_threadMutex;  ///< taken before `m_mutex`
    std::thread m_thread;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<bool> m_requestedFree;
    bool m_cycling = false;
    bool m_exit = true;
    CycleOutcome m_outcome;
};
