#include <gtest/gtest.h>

#include "apicore/powerseq/la_meas_thread.h"
#include "tests/support/frames/frame_builder.h"
#include "tests/support/test_files.h"

namespace {

constexpr double kUs = 1e6;    // in ps
constexpr double kVolt = 1e6;  // in µV
constexpr double kOneCodeUv = 40'000;
constexpr int kNext = MeasId::FirstToNextEdge;
constexpr int kPrev = MeasId::FirstToPrevEdge;
constexpr int kFarthest = MeasId::FirstToFarthestEdge;

MeasSide Analog(int channel, int passCount = 0) {
    return {.channel = kPsFirstAnalogChannel + channel, .passCount = passCount};
}

MeasSide At(int channel, PsRuleCode code, double level, int passCount = 0) {
    return {kPsFirstAnalogChannel + channel, code, level, level, passCount};
}

MeasSide Half(int channel, int passCount = 0) {
    return At(channel, PsRuleCode::Fraction, 0.5, passCount);
}

LA_RUNTIME_MEAS_VAR Measure(const WAVE_DATA& frame, int id, MeasSide a, MeasSide b) {
    LA_RUNTIME_MEAS_VAR record{.a = a, .b = b, .measurementId = id};
    LaMeasThread engine;
    engine.SetFrame(frame);
    engine.SetItems({&record, 1});
    engine.SetStableTime(2 * kUs);
    engine.run();
    return record;
}

struct Case {
    int id;
    MeasSide a;
    MeasSide b;
    std::optional<double> value;
    double tolerance = 0;
};

void Check(const WAVE_DATA& frame, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << ", case " << &c - cases.begin());
        const LA_RUNTIME_MEAS_VAR record = Measure(frame, c.id, c.a, c.b);
        EXPECT_EQ(record.found, c.value.has_value());
        EXPECT_NEAR(record.value, c.value.value_or(0), c.tolerance);
    }
}

/// 10 ms at 1 MS/s behind x10 probes. Channel 0 ramps from 0 to 3 V in 300 µs around t = 0 and back in 600 µs around
/// 3 ms. Channel 1 has pulses of 25 % at 1 kHz that rise at 200 µs + k ms, channel 2 the same 100 µs later.
WAVE_DATA Rails(int bits) {
    const Signal pulses =
        sig::Pulses({.hertz = 1000, .low = -1, .high = 2, .duty = 0.25, .riseSeconds = 20e-6, .fallSeconds = 40e-6});
    return FrameBuilder(10'000, 1'000'000)
        .Bits(bits)
        .ProbeRatio(10)
        .Analog(0, sig::Polyline({{-150e-6, 0}, {150e-6, 3}, {2.7e-3, 3}, {3.3e-3, 0}}))
        .Analog(1, sig::Delayed(pulses, 200e-6))
        .Analog(2, sig::Delayed(pulses, 300e-6))
        .Analog(3, sig::Sum(sig::Dc(1.2), sig::Noise(0.05)))
        .Build();
}

class AnalogMeas : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Bits, AnalogMeas, testing::Values(8, 12));

}  // namespace

TEST_P(AnalogMeas, PairsEdges) {
    const double within = 5 * kUs;
    Check(Rails(GetParam()),
          {{MeasId::FirstEdgeToEdge, Half(0), Half(1), -4800 * kUs, within},
           {MeasId::FirstEdgeToEdge + 1, Half(0), Half(0), 3000 * kUs, within},
           {MeasId::FirstEdgeToEdge, At(0, PsRuleCode::Millivolts, 600), Analog(0), 210 * kUs, within},
           {kNext, Half(0), Half(1), 200 * kUs, within},
           {kNext, Half(0), Half(1, 2), 2200 * kUs, within},
           {kNext + 3, Half(0), Half(1), 450 * kUs, within},
           {kPrev, Half(0), Half(1), -800 * kUs, within},
           {kPrev, Half(0), Half(1, 1), -1800 * kUs, within},
           {kFarthest, Half(0), Half(1, 2), 2200 * kUs, within},
           // Simultaneous edges are a delay of 0, not a missing one.
           {MeasId::FirstEdgeToEdge, Half(0), Half(0), 0},
           {kNext, Half(0), Half(0), 0},
           {kPrev, Half(0), Half(0), 0},
           // No rise follows the fall: the previous one stands in, unless edges are to be passed over.
           {kNext + 2, Half(0), Half(0), -3000 * kUs, within},
           {kNext + 2, Half(0), Half(0, 1), {}},
           {kNext, Half(0), Half(3), {}},
           {kNext, Half(0), Half(9), {}},
           {MeasId::DelayRiseRise, Analog(1), Analog(2), 100 * kUs, kUs},
           {MeasId::DelayRiseFall, Analog(1), Analog(2), 350 * kUs, kUs},
           {MeasId::Phase, Analog(1), Analog(2), 0.1, 0.001},
           {MeasId::StrapRising, At(0, PsRuleCode::Millivolts, 1500), Half(1, 5), 1},
           {MeasId::StrapFalling, At(0, PsRuleCode::Millivolts, 1500), Half(1), 0}});
}

TEST_P(AnalogMeas, ReadsLevelsTimesAndCounts) {
    const MeasSide none{.channel = kPsNoChannel};
    Check(Rails(GetParam()),
          {{MeasId::VMax, Analog(1), none, 2 * kVolt, kOneCodeUv},
           {MeasId::VLow, Analog(1), none, -1 * kVolt, kOneCodeUv},
           {MeasId::VAmplitude, Analog(0), none, 3 * kVolt, kOneCodeUv},
           {MeasId::VMean, Analog(1), none, -0.25 * kVolt, kOneCodeUv},
           {MeasId::Rms, Analog(3), none, 1.2, 0.02},
           {MeasId::HighTime, Half(0), none, 3015 * kUs, 8 * kUs},
           {MeasId::LowTime, Half(1, 1), none, 750 * kUs, 3 * kUs},
           {MeasId::RiseDuration, Analog(0), none, 240 * kUs, 5 * kUs},
           {MeasId::FallDuration, At(0, PsRuleCode::Fraction, 0.8), At(0, PsRuleCode::Fraction, 0.2), 360 * kUs,
            10 * kUs},
           {MeasId::RiseDuration, Analog(0, 1), none, {}},
           {MeasId::MeanFallTime, Analog(1), Analog(1), 32 * kUs, kUs},
           {MeasId::SlewRate, Analog(0), none, 10, 0.2},
           {MeasId::SlewRate, At(0, PsRuleCode::Millivolts, 2500), At(0, PsRuleCode::Millivolts, 500), 5, 0.1},
           {MeasId::HighPulseCount, Half(1), none, 10},
           {MeasId::LowPulseCount, Half(1), none, 9},
           {MeasId::EdgeCount, Half(0), none, 2},
           {MeasId::RiseEdgeCount, Half(3), none, 0},
           {MeasId::EdgeCount, Half(3), none, {}},
           {MeasId::BandEdgeCount, Analog(1), Analog(1), 20},
           {MeasId::Frequency, Analog(1), none, 1000, 1},
           {MeasId::Period, Analog(0), none, {}},
           {MeasId::LowDuty, Analog(1), none, 0.75, 0.003},
           {MeasId::HighWidth, Analog(1), none, 250 * kUs, 3 * kUs}});
}

TEST(AnalogEdges, TheFarthestEdgeIsTakenAtTheSampleBeforeItsCrossing) {
    // Channel 1 crosses its middle half a sample after 2000 µs, whatever the threshold's fraction of a code.
    const WAVE_DATA frame = FrameBuilder(10'000, 1'000'000)
                                .ProbeRatio(10)
                                .Analog(0, sig::Polyline({{-150e-6, 0}, {150e-6, 3}}))
                                .Analog(1, sig::Polyline({{1999.5e-6, 0}, {2001.5e-6, 3}}))
                                .Build();
    const LA_RUNTIME_MEAS_VAR next = Measure(frame, kNext, Half(0), Half(1));
    const LA_RUNTIME_MEAS_VAR farthest = Measure(frame, kFarthest, Half(0), Half(1));
    ASSERT_TRUE(next.found && farthest.found);
    EXPECT_NEAR(next.value, 2000 * kUs, kUs);
    EXPECT_NEAR(next.value - farthest.value, 0.5 * kUs, 0.1 * kUs);
}

TEST(AnalogEdges, ShootsGlitchesAndStepsAreMeasuredWhereTheyAre) {
    const auto frame = [](std::vector<sig::Corner> corners) {
        return FrameBuilder(1000, 1'000'000).Analog(0, sig::Polyline(std::move(corners)), 0.5, 1).Build();
    };
    Check(frame({{-3e-6, 0},
                 {-1e-6, -0.2},
                 {0, 0},
                 {40e-6, 2},
                 {44e-6, 2.4},
                 {48e-6, 2},
                 {300e-6, 2},
                 {320e-6, 0},
                 {324e-6, -0.6},
                 {328e-6, 0}}),
          {{MeasId::Overshoot, Analog(0), Analog(0), 0.2, 0.02},
           {MeasId::Undershoot, Analog(0), Analog(0), 0.3, 0.02},
           {MeasId::RisePreshoot, Analog(0), Analog(0), 0.1, 0.02},
           {MeasId::FallPreshoot, Analog(0), Analog(0), 0, 0.02}});
    // One sample lies on the edge, just short of 90 %: the whole rise takes under two samples.
    Check(frame({{0, 0}, {1e-6, 1.76}, {2e-6, 2}}),
          {{MeasId::RiseDuration, Analog(0), Analog(0), 1.05 * kUs, 0.1 * kUs}});
    Check(FrameBuilder(1000, 1'000'000)
              .Analog(0, sig::Sum(sig::Noise(0.1), sig::Polyline({{0, 0}, {1e-6, 3}, {2e-6, 0}})))
              .Build(),
          {{MeasId::HighPulseCount, Half(0), {}, 1}});
}

TEST(LogicMeas, MeasuresOnTheChangesOfTheLogicChannels) {
    // D0 has a 2 µs glitch at 50 and is high from 100 to 400; D1 is high for 25 of every 100 from 30 on, D2 10 later.
    const auto words = [](int64_t i) {
        const auto pulse = [i](int from) { return i >= from && (i - from) % 100 < 25; };
        return ((i >= 50 && i < 52) || (i >= 100 && i < 400) ? 1 : 0) | pulse(30) << 1 | pulse(40) << 2;
    };
    const WAVE_DATA frame = FrameBuilder(1000, 1'000'000).Analog(0, sig::Dc(0)).Logic(words).Build();
    const auto d = [](int channel, int passCount = 0) { return MeasSide{.channel = channel, .passCount = passCount}; };
    Check(frame, {{MeasId::FirstEdgeToEdge, d(0), d(1), -70 * kUs},
                  {kNext, d(0), d(1, 1), 130 * kUs},
                  {kPrev + 2, d(0, 1), d(1), -70 * kUs},
                  {kFarthest, d(0), d(1), 830 * kUs},
                  {MeasId::HighTime, d(0), d(0), 302 * kUs},
                  {MeasId::LowTime, d(0), d(0), 98 * kUs},
                  {MeasId::HighTime, d(5), d(0), 0},
                  {MeasId::HighPulseCount, d(1), d(0), 10},
                  {MeasId::FallEdgeCount, d(5), d(0), 0},
                  {MeasId::EdgeCount, d(5), d(0), {}},
                  {MeasId::StrapFalling, d(0), d(2), 0},
                  {MeasId::StrapHigh, d(1), d(2), 1}});
    const std::pair<int, QString> meanTexts[] = {{MeasId::LogicFrequency, "10 kHz"},
                                                 {MeasId::LogicLowDuty, "75%"},
                                                 {MeasId::LogicHighWidth, "25 μs"},
                                                 {MeasId::LogicDelayRiseFall, "35 μs"},
                                                 {MeasId::LogicPhase, "10.000%"}};
    for (const auto& [id, text] : meanTexts) {
        EXPECT_EQ(Measure(frame, id, d(1), d(2)).meanText, text);
    }
    EXPECT_FALSE(Measure(Rails(8), MeasId::RiseEdgeCount, d(0), d(0)).found);
}
