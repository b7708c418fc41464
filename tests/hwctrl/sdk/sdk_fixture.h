#pragma once

#include <gtest/gtest.h>

#include "hwctrl/sdk/uOsqSDK.h"
#include "tests/support/sim/sim_bench.h"

/// Expects a call to answer false, or 0, with that error code.
#define EXPECT_REFUSED(call, error)                          \
    do {                                                     \
        EXPECT_FALSE(call);                                  \
        EXPECT_EQ(uOsqSDKGetErrorCode(), error##u) << #call; \
    } while (false)

/// An initialised SDK on one unit. Its inputs see 200 mV peak at 10 kHz and a steady 150 mV.
class Sdk : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(uOsqSDKInit(), 1); }
    void TearDown() override { uOsqSDKShutdown(); }

    SimBench bench{{simspec::Unit({simspec::Sine(10'000, 2), simspec::Dc(1.5)})}};
};
