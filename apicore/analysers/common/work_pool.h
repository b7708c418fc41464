#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace ev {

/// Threads for the independent pieces of one frame's work: judging a frame is a loop over pieces that share nothing
/// they write, and the pool runs such a loop on its threads and on the caller's at once.
///
/// Any thread may run a loop, a thread of the pool within a piece included: the caller works on its own loop's pieces
/// until none is left, so a loop always ends even when every thread of the pool is busy elsewhere.
class WorkPool {
public:
    /// `threads` of its own besides the callers'; none runs every loop on its caller alone.
    explicit WorkPool(int threads);
    ~WorkPool();
    WorkPool(const WorkPool&) = delete;
    WorkPool& operator=(const WorkPool&) = delete;

    /// The pool that the analysers share: a thread fewer than the machine has, and no more than seven.
    static WorkPool& Shared();

    /// How many pieces of a loop can run at once: the pool's threads and the caller.
    int Width() const { return static_cast<int>(m_threads.size()) + 1; }

    /// Calls `piece` once with each of 0 to `count` - 1, in no particular order and on any of the threads, and returns
    /// when every call has returned. A piece must not throw.
    void ForEach(size_t count, const std::function<void(size_t)>& piece);
    /// The same while the caller runs `alongside`: the pool's threads take the pieces meanwhile, and the caller those
    /// that are left once it has returned. For work that must stay on the caller's thread.
    void ForEach(size_t count, const std::function<void(size_t)>& piece, const std::function<void()>& alongside);

private:
    struct Loop {
        const std::function<void(size_t)>* piece;
        size_t count;
        std::atomic<size_t> next{0};
        std::atomic<size_t> done{0};
    };

    /// Runs pieces of the loop until none is left to take; whether it ran the last one to finish.
    static bool RunPieces(Loop& loop);
    void Run(size_t count, const std::function<void(size_t)>& piece, const std::function<void()>* alongside);
    void Serve();

    std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_finished;
    std::deque<std::shared_ptr<Loop>> m_loops;  ///< those with pieces not yet taken
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

}  // namespace ev
