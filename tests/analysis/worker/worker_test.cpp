#include <gtest/gtest.h>

#include <atomic>

#include "analysis/worker/virtual_analysis_th.h"

namespace {

struct CountingEngine : VirtualAnalysisTh {
    ~CountingEngine() override { Stop(true); }
    void RunPass(PassRequest) override { ++passes; }

    std::atomic<int> passes = 0;
};

TEST(AnalysisWorker, ARequestWaitsForTheLoop) {
    CountingEngine engine;
    engine.SetStartCal();
    EXPECT_FALSE(engine.IsIdle());

    EXPECT_TRUE(engine.Start());
    EXPECT_FALSE(engine.Start());
    EXPECT_TRUE(engine.WaitIdle());
    EXPECT_EQ(engine.passes, 1);
}

TEST(AnalysisWorker, NoWakeUpIsLost) {
    CountingEngine engine;
    engine.Start();
    for (int i = 0; i < 2000; ++i) {
        engine.SetStartCal();
        engine.WaitIdle();
    }
    EXPECT_EQ(engine.passes, 2000);
}

TEST(AnalysisWorker, AStopRightAfterTheStartHolds) {
    CountingEngine engine;
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(engine.Start());
        EXPECT_TRUE(engine.IsRunning());
        engine.Stop(true);
        EXPECT_FALSE(engine.IsRunning());
    }
}

}  // namespace
