#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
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
///
/// Loops come back to back while frames are judged, so an idle thread and a caller waiting for its last piece spin
/// for a moment before they sleep (`kHandOffSpin`), and a loop is handed to no more threads than it has pieces for.
class WorkPool {
public:
    /// `threads` of its own besides the callers'; none runs every loop on its caller alone.
    explicit WorkPool(int threads);
    ~WorkPool();
    WorkPool(const WorkPool&) = delete;
    WorkPool& operator=(const WorkPool&) = delete;

    /// The pool that the analysers share: a thread fewer than the machine has, and no more than fifteen.
    static WorkPool& Shared();

    /// How many pieces of a loop can run at once: the pool's threads and the caller.
    int Width() const { return static_cast<int>(m_workers.size()) + 1; }

    /// Calls `piece` once with each of 0 to `count` - 1, in no particular order and on any of the threads, and returns
    /// when every call has returned. A piece must not throw.
    void ForEach(size_t count, const std::function<void(size_t)>& piece);
    /// The same while the caller runs `alongside`: the pool's threads take the pieces meanwhile, and the caller those
    /// that are left once it has returned. For work that must stay on the caller's thread.
    void ForEach(size_t count, const std::function<void(size_t)>& piece, const std::function<void()>& alongside);
    /// The same for work that can wait, such as writing the files of earlier frames: before it takes each piece, a
    /// thread runs those of the loops of other callers that found too few idle threads.
    void ForEachGivingWay(size_t count, const std::function<void(size_t)>& piece);
    /// The same while the caller runs `alongside`.
    void ForEachGivingWay(size_t count, const std::function<void(size_t)>& piece,
                          const std::function<void()>& alongside);

private:
    struct Loop {
        const std::function<void(size_t)>* piece;
        size_t count;
        std::atomic<size_t> next{0};
        std::atomic<size_t> done{0};
        std::atomic<uint32_t> finished{0};  ///< set by a thread of the pool that ran the last piece
        bool givesWay = false;
    };

    /// What a thread of the pool is doing. Only its caller moves it out of spinning or sleeping, to reserved and then
    /// handed, and only the thread itself moves it out of handed or busy.
    enum State : uint32_t {
        kBusy,      ///< running pieces, or looking for a loop with pieces left
        kSpinning,  ///< idle, looking at its state for a loop handed to it
        kSleeping,  ///< idle, woken by a loop handed to it
        kReserved,  ///< a caller is handing it a loop
        kHanded,    ///< `loop` is its to run
        kStopped,
    };

    struct alignas(64) Worker {
        std::atomic<uint32_t> state{kBusy};
        std::shared_ptr<Loop> loop;  ///< written by whoever reserved the thread
        std::thread thread;
    };

    /// Runs pieces of the loop until none is left to take; whether it ran the last one to finish.
    bool RunPieces(Loop& loop);
    void Run(size_t count, const std::function<void(size_t)>& piece, const std::function<void()>* alongside,
             bool givesWay = false);
    /// Hands the loop to up to `wanted` idle threads, those that spin first: how many took it.
    size_t Hand(const std::shared_ptr<Loop>& loop, size_t wanted);
    void Serve(Worker& worker);
    /// Runs pieces of the loops that callers could not hand to enough threads, until none is left: those of loops
    /// that do not give way first, and only those when `firmOnly`.
    void HelpListed(bool firmOnly = false);
    /// Tells the loop's caller that a thread of the pool ran its last piece.
    static void Finish(Loop& loop);
    /// Takes pieces of listed loops, then waits idle until a loop is handed over; none once the pool stops.
    std::shared_ptr<Loop> AwaitLoop(Worker& worker);

    std::vector<std::unique_ptr<Worker>> m_workers;
    std::mutex m_mutex;
    /// Loops with pieces not yet taken whose callers found too few idle threads; a thread that runs out of work takes
    /// pieces from these before it idles.
    std::deque<std::shared_ptr<Loop>> m_listed;
    std::atomic<size_t> m_listedCount{0};
    std::atomic<size_t> m_listedFirmCount{0};  ///< of the listed loops that do not give way
    std::atomic<uint64_t> m_listings{0};       ///< how many loops have been listed
};

}  // namespace ev
