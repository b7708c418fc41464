#include "apicore/analysers/common/work_pool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <numeric>

#include "apicore/analysers/common/spin_wait.h"

namespace {

// Every piece runs once, whatever the width of the pool and the number of pieces.
TEST(WorkPool, RunsEveryPieceOnce) {
    for (const int threads : {0, 1, 3}) {
        ev::WorkPool pool(threads);
        EXPECT_EQ(pool.Width(), threads + 1);
        for (const size_t count : {size_t{0}, size_t{1}, size_t{2}, size_t{1000}}) {
            std::vector<std::atomic<int>> calls(count);
            pool.ForEach(count, [&](size_t index) { ++calls[index]; });
            for (size_t index = 0; index < count; ++index) {
                EXPECT_EQ(calls[index].load(), 1) << threads << " threads, piece " << index << " of " << count;
            }
        }
    }
}

// Work alongside a loop runs once on the caller's thread, and the pieces each once, also when the pool has no threads
// to take them meanwhile.
TEST(WorkPool, RunsWorkAlongsideALoopOnTheCaller) {
    for (const int threads : {0, 2}) {
        ev::WorkPool pool(threads);
        for (const size_t count : {size_t{0}, size_t{1}, size_t{5}}) {
            std::vector<std::atomic<int>> calls(count);
            int alongside = 0;
            std::thread::id alongsideThread;
            pool.ForEach(
                count, [&](size_t index) { ++calls[index]; },
                [&] {
                    ++alongside;
                    alongsideThread = std::this_thread::get_id();
                });
            EXPECT_EQ(alongside, 1);
            EXPECT_EQ(alongsideThread, std::this_thread::get_id());
            for (size_t index = 0; index < count; ++index) {
                EXPECT_EQ(calls[index].load(), 1) << threads << " threads, piece " << index << " of " << count;
            }
        }
    }
}

// A piece may run a loop of its own, and loops of several callers at once all end, even with every thread busy.
TEST(WorkPool, LoopsWithinLoopsAndFromSeveralThreadsEnd) {
    ev::WorkPool pool(2);
    std::atomic<int> inner{0};
    pool.ForEach(8, [&](size_t) { pool.ForEach(16, [&](size_t) { ++inner; }); });
    EXPECT_EQ(inner.load(), 8 * 16);

    std::vector<int64_t> sums(4);
    std::vector<std::thread> callers;
    for (size_t caller = 0; caller < sums.size(); ++caller) {
        callers.emplace_back([&, caller] {
            std::vector<int64_t> squares(500);
            pool.ForEach(squares.size(), [&](size_t index) { squares[index] = static_cast<int64_t>(index * index); });
            sums[caller] = std::accumulate(squares.begin(), squares.end(), int64_t{0});
        });
    }
    for (std::thread& caller : callers) {
        caller.join();
    }
    for (const int64_t sum : sums) {
        EXPECT_EQ(sum, 41541750);
    }
}

// Every thread of the pool takes part in a loop whether it was still looking for work or had gone to sleep: the pieces
// of a loop as wide as the pool can only meet if they run at once.
TEST(WorkPool, EveryThreadTakesAPieceWhetherAwakeOrAsleep) {
    ev::WorkPool pool(3);
    const size_t count = static_cast<size_t>(pool.Width());
    for (const auto idle : {std::chrono::microseconds(0), ev::kHandOffSpin * 20}) {
        for (int round = 0; round < 20; ++round) {
            std::this_thread::sleep_for(idle);
            std::atomic<size_t> arrived{0};
            std::atomic<size_t> met{0};
            pool.ForEach(count, [&](size_t) {
                ++arrived;
                const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                if (ev::SpinUntil([&] { return arrived.load() == count; }, deadline)) {
                    ++met;
                }
            });
            EXPECT_EQ(met.load(), count) << "idle for " << idle.count() << " us, round " << round;
        }
    }
}

// A loop that can wait, such as the writing of files, lets the loop of another caller that finds no idle thread go
// first: that loop's pieces meet, which needs a second thread, long before the waiting loop is through.
TEST(WorkPool, ALoopThatGivesWayLetsOthersGoFirst) {
    ev::WorkPool pool(1);
    constexpr size_t kWaitingPieces = 2'000;
    std::atomic<size_t> waitingDone{0};
    std::thread writer([&] {
        pool.ForEachGivingWay(kWaitingPieces, [&](size_t) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            ++waitingDone;
        });
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    ASSERT_TRUE(ev::SpinUntil([&] { return waitingDone.load() > 0; }, deadline));
    std::atomic<size_t> arrived{0};
    std::atomic<size_t> met{0};
    pool.ForEach(2, [&](size_t) {
        ++arrived;
        if (ev::SpinUntil([&] { return arrived.load() == 2; }, deadline)) {
            ++met;
        }
    });
    const size_t doneMeanwhile = waitingDone.load();
    writer.join();
    EXPECT_EQ(met.load(), 2u);
    EXPECT_LT(doneMeanwhile, kWaitingPieces / 2);
    EXPECT_EQ(waitingDone.load(), kWaitingPieces);
}

}  // namespace
