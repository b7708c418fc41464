#include "apicore/core/cycle_worker.h"

#include <gtest/gtest.h>

#include <semaphore>

#include "tests/support/wait_until.h"

namespace {

/// A cycle that waits for a trigger, which the test gives.
class CycleWorkerTest : public testing::Test {
protected:
    bool Reaches(OsqApiStatus status) {
        return WaitUntil([&] { return worker.Status() == status; });
    }

    std::counting_semaphore<> triggers{0};
    std::atomic<int> started = 0;
    CycleWorker worker{[this](bool, const StopFlag& stop) -> CycleOutcome {
        ++started;
        worker.Publish({OSQ_STATUS_WAITING_FOR_TRIGGER});
        while (!triggers.try_acquire()) {
            if (stop) {
                return {OSQ_STATUS_STOPPED};
            }
            std::this_thread::yield();
        }
        return {OSQ_STATUS_FINISHED};
    }};
};

}  // namespace

TEST_F(CycleWorkerTest, ARequestDuringACycleRunsAfterItAndHoldsTheStatus) {
    worker.StartCycle(false);
    ASSERT_TRUE(Reaches(OSQ_STATUS_WAITING_FOR_TRIGGER));
    worker.StartCycle(false);
    triggers.release();
    ASSERT_TRUE(WaitUntil([&] {
        EXPECT_NE(worker.Status(), OSQ_STATUS_FINISHED);
        return started == 2;
    }));
    triggers.release();
    EXPECT_TRUE(Reaches(OSQ_STATUS_FINISHED));
}

TEST_F(CycleWorkerTest, EveryWayOfStoppingLeavesItIdleAndAbleToStartAgain) {
    worker.ForceStop();
    EXPECT_EQ(worker.Status(), OSQ_STATUS_NONE);
    for (int round = 0; round < 60; ++round) {
        worker.StartCycle(false);
        if (round % 2 == 0) {
            ASSERT_TRUE(Reaches(OSQ_STATUS_WAITING_FOR_TRIGGER));
        }
        if (round % 3 != 0) {
            worker.Terminate(round % 3 == 1);
        }
        worker.ForceStop();
        ASSERT_EQ(worker.Status(), OSQ_STATUS_STOPPED) << round;
    }
    worker.StartCycle(false);
    triggers.release();
    EXPECT_TRUE(Reaches(OSQ_STATUS_FINISHED));
}
