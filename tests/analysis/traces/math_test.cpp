#include <gtest/gtest.h>

#include <cmath>

#include "analysis/math/ov_math.h"
#include "tests/analysis/analysis_frames.h"

namespace {

using enum MathType;

class Math : public testing::Test {
protected:
    WAVE_CAL_DATA Trace(MathType type, int source1 = 0, int source2 = 1) const {
        return ComputeMathTrace({.source1 = source1, .source2 = source2, .mathType = type, .enabled = true}, panel,
                                frame);
    }

    /// 1 V, -0.5 V and 0 V.
    WAVE_DATA frame = WithVoltsPerCode(FrameBuilder(1000, 1'000'000)
                                           .Codes(0, std::vector{228})
                                           .Codes(1, std::vector{78})
                                           .Codes(2, std::vector{128})
                                           .Build(),
                                       0.01);
    CtrlPanelParam panel = PanelFor(frame);
};

TEST_F(Math, EveryOperator) {
    const struct {
        MathType type;
        int source;
        double last;
    } cases[] = {{Add, 0, 0.5}, {Subtract, 0, 1.5}, {Multiple, 0, -0.5},       {Divide, 0, -2},
                 {XY, 0, -0.5}, {Absolute, 1, 0.5}, {SquareRoot, 0, 1},        {SquareRoot, 1, 0},
                 {LogA, 0, 0},  {LnA, 0, 0},        {Exponential, 0, 2.71828}, {Integral, 0, 0.001}};
    for (const auto& [type, source, last] : cases) {
        const WAVE_CAL_DATA trace = Trace(type, source);
        ASSERT_TRUE(trace.valid);
        ASSERT_EQ(trace.values.size(), 1000);
        EXPECT_NEAR(trace.values.last(), last, std::abs(last) * 1e-6 + 1e-12) << int(type);
        EXPECT_EQ(trace.xValues, type == XY ? QVector<double>(1000, 1.0) : QVector<double>());
    }
    EXPECT_EQ(Trace(Divide, 0, 2).values[0], INFINITY);
    EXPECT_EQ(Trace(LogA, 2).values[0], -INFINITY);

    frame.chScale[0].probeRatio = 100;
    EXPECT_NEAR(Trace(LogA).values[0], 2, 1e-12);
    EXPECT_NEAR(Trace(LnA).values[0], 4.60517, 1e-5);
    EXPECT_NEAR(Trace(SquareRoot).values[0], 10, 1e-12);
}

TEST_F(Math, TheIntegralOfACosineIsASineInWideCodes) {
    frame = FrameBuilder(10'000, 1'000'000).Bits(12).Analog(0, sig::Sine(100, 1, 0, 90), 0.25).Build();
    panel = PanelFor(frame);
    const WAVE_CAL_DATA trace = Trace(Integral);
    EXPECT_NEAR(trace.values[2499], -1 / (200 * M_PI), 2e-6);
    EXPECT_NEAR(trace.values[7499], 1 / (200 * M_PI), 2e-6);
}

TEST_F(Math, AnInterpolatedScreenHasFourHundredPoints) {
    panel.timeDiv = 5'000'000;
    const WAVE_CAL_DATA trace = Trace(Integral);
    EXPECT_TRUE(trace.interpolated);
    ASSERT_EQ(trace.values.size(), 400);
    EXPECT_NEAR(trace.values.last(), 50e-6, 1e-12);

    panel.SetSinX(false);
    EXPECT_EQ(Trace(Integral).values.size(), 1000);
}

TEST_F(Math, MissingSourcesAndUnknownOperatorsAreInvalid) {
    for (const int source : {3, -1, 300}) {
        EXPECT_FALSE(Trace(Add, 0, source).valid);
        EXPECT_TRUE(Trace(Absolute, 0, source).valid);
    }
    EXPECT_FALSE(Trace(static_cast<MathType>(11)).valid);

    panel.channelWord[1] |= ChannelBit::kOff;
    EXPECT_FALSE(Trace(Add).valid);
    EXPECT_FALSE(Trace(Absolute, 1).valid);
    EXPECT_TRUE(Trace(Absolute, 0).valid);
}

TEST_F(Math, ARecordTooLongForAListIsInvalid) {
    constexpr int64_t kPoints = 300'000'000;
    frame = FrameBuilder(1000, 1'000'000).Codes(0, std::vector{228}).Build();
    frame.recordLength = kPoints;
    frame.sampleBuffers[0] = SampleBuffer::Allocate(kPoints);
    frame.sampleBytes[0] = kPoints;
    EXPECT_FALSE(Trace(Absolute).valid);
}

TEST_F(Math, TheEngineKeepsPositionsAndItsResultsWhileRolling) {
    panel.mathSettings.items = {{.source1 = 0, .source2 = 3, .enabled = true},
                                {.source1 = 0, .source2 = 1},
                                {.source1 = 0, .source2 = 1, .enabled = true}};
    int notifications = 0;
    OvMath engine({[&] { return panel; }, [&] { return frame; }, [&] { ++notifications; }});
    const auto validity = [&](PassRequest request) {
        engine.Start();
        engine.SetStartCal(request);
        engine.WaitIdle();
        std::string flags;
        for (const WAVE_CAL_DATA& trace : engine.Results()) {
            flags += trace.valid ? '1' : '0';
        }
        return flags;
    };
    EXPECT_EQ(validity({}), "001");

    panel.mathSettings.items.clear();
    EXPECT_EQ(validity({.settingsOnly = true}), "001");
    EXPECT_EQ(notifications, 2);
    panel.flags |= PanelFlag::kRoll;
    EXPECT_EQ(validity({}), "001");
    EXPECT_EQ(notifications, 2);
}

}  // namespace
