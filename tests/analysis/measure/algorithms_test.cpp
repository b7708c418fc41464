#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analysis/measure/frame_measurer.h"
#include "tests/analysis/analysis_frames.h"

namespace {

using enum MeasType;

constexpr int64_t kGigasample = 1'000'000'000;

Measurement Measure(const WAVE_DATA& frame, const _OneMeasureSettings& item, const CtrlPanelParam& panel) {
    LevelFinder finder;
    return FrameMeasurer(panel, frame, finder).Measure(item);
}

/// On the record's own samples, however few.
Measurement Measure(const WAVE_DATA& frame, const _OneMeasureSettings& item) {
    CtrlPanelParam panel = PanelFor(frame);
    panel.SetSinX(false);
    return Measure(frame, item, panel);
}

/// Not a number when there is no value.
double Value(const WAVE_DATA& frame, const _OneMeasureSettings& item) {
    const Measurement result = Measure(frame, item);
    return result.IsValid() ? result.Value() : NAN;
}

/// One sample a nanosecond: 'H' is code 200 and 'L' code 100, '^' overshoots to 210 and 'v' undershoots to 80. Each
/// letter of a level lasts ten samples.
std::vector<int> Pattern(const std::string& letters) {
    std::vector<int> codes;
    for (const char letter : letters) {
        codes.insert(codes.end(), letter == 'H' || letter == 'L' ? 10 : 1,
                     letter == 'H'   ? 200
                     : letter == 'L' ? 100
                     : letter == '^' ? 210
                                     : 80);
    }
    return codes;
}

WAVE_DATA PatternFrame(const std::string& first, const std::string& second = "L") {
    const std::vector<int> codes = Pattern(first);
    return FrameBuilder(std::ssize(codes), kGigasample).Codes(0, codes).Codes(1, Pattern(second)).Build();
}

class ClosedForm : public testing::TestWithParam<int> {
protected:
    /// 20 µs behind a 10x probe, with an offset.
    static WAVE_DATA Frame(const Signal& signal, double delaySeconds = 0) {
        FrameBuilder builder(20'000, kGigasample);
        if (GetParam() == 16) {
            builder.Roll();
        }
        builder.Bits(GetParam()).ProbeRatio(10).Analog(0, signal, 0.64, 1);
        return builder.Analog(1, sig::Delayed(signal, delaySeconds), 0.64, 1).Build();
    }
    static double VoltsPerCode() { return 6.4 / (1 << GetParam()); }
};

TEST_P(ClosedForm, Trapezoid) {
    const WAVE_DATA frame = Frame(
        sig::Pulses({.hertz = 500e3, .low = -1, .high = 3, .duty = 0.3, .riseSeconds = 100e-9, .fallSeconds = 50e-9}),
        250e-9);
    const double code = VoltsPerCode();
    // Of 2000 ns, 525 are high, 1325 low and 150 on a ramp, whose mean square is 7/3.
    const double rms = std::sqrt((525 * 9 + 1325 + 150 * 7.0 / 3) / 2000);
    const struct {
        MeasType type;
        double value, tolerance;
    } cases[] = {{Frequency, 500e3, 1e-6},
                 {Period, 2000, 1e-9},
                 {VMax, 3, code},
                 {VMin, -1, code},
                 {VHigh, 3, code},
                 {VLow, -1, code},
                 {Vpp, 4, code},
                 {VAmplitude, 4, code},
                 {VMid, 1, code},
                 {VMean, 0.2, 2 * code},
                 {Vrms, rms, 2e-4 + code},
                 {CycleVrms, rms, 2e-4 + code},
                 {CycleVMean, 0.2, code},
                 {HighDuty, 30, 0.051},
                 {LowDuty, 70, 0.051},
                 {HighPeriod, 600, 1},
                 {LowPeriod, 1400, 1},
                 {RiseTime, 80, 0.5},
                 {FallTime, 40, 0.5},
                 {SlewRate, 40, 0.3},
                 {Delay, 250, 1e-9},
                 {Phase, 45, 1e-9},
                 {NegativeOvershoot, 0, 1e-9}};
    for (const bool everyEdge : {false, true}) {
        for (const auto& [type, value, tolerance] : cases) {
            EXPECT_NEAR(Value(frame, Item(type, everyEdge)), value, tolerance) << int(type) << " " << everyEdge;
        }
    }
}

TEST_P(ClosedForm, Sine) {
    const WAVE_DATA frame = Frame(sig::Sine(1e6, 2, 1));
    EXPECT_NEAR(Value(frame, Item(Vrms)), std::sqrt(3), VoltsPerCode());
    EXPECT_NEAR(Value(frame, Item(VHigh)), 3, VoltsPerCode());
    EXPECT_NEAR(Value(frame, Item(VLow)), -1, 0.03);
    EXPECT_NEAR(Value(frame, Item(RiseTime)), 1000 * std::asin(0.8) / std::numbers::pi, 4);

    // The period must not depend on the side from which each of its edges was found.
    _OneMeasureSettings period = Item(Period);
    period.refPosOn = true;
    for (period.refPos = 0; period.refPos < 20'000; period.refPos += 1130) {
        EXPECT_NEAR(Value(frame, period), 1000, 1e-9) << period.refPos;
    }
}

TEST_P(ClosedForm, LevelsInVoltsAndSlewUnits) {
    const WAVE_DATA frame = Frame(sig::Pulses({.hertz = 500e3, .low = -1, .high = 3, .riseSeconds = 200e-9}));
    _OneMeasureSettings item = Item(RiseTime);
    item.level1 = {2, 0, 1};
    item.levelUnit1.fill(MeasLevelUnit::Volts);
    EXPECT_NEAR(Value(frame, item), 100, 1);

    item.type = SlewRate;
    item.slewLevelUnit = SlewLevelUnit::Millivolt;
    item.slewTimeUnit = SlewTimeUnit::Nanosecond;
    EXPECT_NEAR(Value(frame, item), 20, 0.2);
}

INSTANTIATE_TEST_SUITE_P(Bits, ClosedForm, testing::Values(8, 12, 16));

TEST(Shoots, AreSharesOfTheAmplitude) {
    std::string letters;
    for (int cycle = 0; cycle < 5; ++cycle) {
        letters += "LLv^HH^v";
    }
    const WAVE_DATA frame = PatternFrame(letters + "LL");
    for (const bool everyEdge : {false, true}) {
        EXPECT_EQ(Value(frame, Item(PositiveOvershoot, everyEdge)), 10);
        EXPECT_EQ(Value(frame, Item(NegativeOvershoot, everyEdge)), 20);
        EXPECT_EQ(Value(frame, Item(RisePreshoot, everyEdge)), 20);
        EXPECT_EQ(Value(frame, Item(FallPreshoot, everyEdge)), 10);
    }
    EXPECT_FALSE(Measure(PatternFrame("LHLHLH"), Item(RisePreshoot)).IsValid());
}

/// Measures at a resolution of 8, 12 or 14 bits, with `panel.adcBits` set as the unit sets it. 14-bit samples arrive
/// as 16-bit codes in steps of 4, so the signal is first held to those steps.
Measurement MeasureAtResolution(int bits, const Signal& signal, const _OneMeasureSettings& item) {
    constexpr double kVoltsPerDiv = 0.5, kCentre = 1.65;
    const double bottom = kCentre - 5 * kVoltsPerDiv;
    const double step = 10 * kVoltsPerDiv / (1 << bits);
    FrameBuilder builder(40'000, 100'000'000);
    builder.Bits(bits == 14 ? 16 : bits);
    if (bits == 14) {
        builder.Roll();
    }
    const Signal stepped = [=](double t) { return bottom + std::round((signal(t) - bottom) / step) * step; };
    const WAVE_DATA frame = builder.Analog(0, stepped, kVoltsPerDiv, kCentre).Build();
    CtrlPanelParam panel = PanelFor(frame);
    panel.SetSinX(false);
    panel.adcBits = bits;
    return Measure(frame, item, panel);
}

TEST(Shoots, CountInCodesOfTheResolutionInUse) {
    const Signal square = sig::Square(10e3, 0, 3.3);
    // 0.3 V below the base for the 2 µs that end 1 µs before each rise: 0.3 / 3.3 of the amplitude.
    const Signal dip = sig::Delayed(sig::Pulses({.hertz = 10e3, .low = 0, .high = -0.3, .duty = 0.02}), -3e-6);
    for (const int bits : {8, 12, 14}) {
        // A code of noise either way is no preshoot.
        const double code = 5.0 / (1 << bits);
        const Signal noise = sig::Noise(code);
        for (const MeasType type : {RisePreshoot, FallPreshoot}) {
            EXPECT_FALSE(MeasureAtResolution(bits, sig::Sum(square, noise), Item(type)).IsValid()) << bits;
        }
        const Measurement preshoot =
            MeasureAtResolution(bits, sig::Sum(sig::Sum(square, dip), noise), Item(RisePreshoot));
        ASSERT_TRUE(preshoot.IsValid()) << bits;
        EXPECT_NEAR(preshoot.Value(), 0.3 / 3.3 * 100, 2 * code / 3.3 * 100) << bits;
    }
}

TEST(Counts, FollowTheEdges) {
    const struct {
        const char* letters;
        double rising, high, low;
    } cases[] = {{"LHLHL", 2, 2, 1}, {"HLHLH", 2, 1, 2}, {"LHLH", 2, 1, 1}, {"LHL", 1, 1, 0}};
    for (const auto& [letters, rising, high, low] : cases) {
        const WAVE_DATA frame = PatternFrame(letters);
        EXPECT_EQ(Value(frame, Item(EdgeCount)), rising) << letters;
        EXPECT_EQ(Value(frame, Item(HighPulseCount)), high) << letters;
        EXPECT_EQ(Value(frame, Item(LowPulseCount)), low) << letters;
    }
    EXPECT_FALSE(Measure(PatternFrame("LH"), Item(HighPulseCount)).IsValid());

    _OneMeasureSettings both = Item(EdgeCount);
    both.edge1 = MeasEdge::Any;
    EXPECT_EQ(Measure(PatternFrame("LHLHL"), both).ValueCount(), 4);
}

TEST(Counts, IgnoreNoiseAtTheMiddle) {
    std::vector<int> codes = Pattern("LLLHHH");
    codes.insert(codes.begin() + 30, {148, 153, 147, 154, 146});
    EXPECT_EQ(Value(FrameBuilder(64, kGigasample).Codes(0, codes).Build(), Item(EdgeCount)), 1);
}

TEST(HalfCycle, HasAWidthButNoDutyOrFrequency) {
    const WAVE_DATA frame = PatternFrame("HHLLLH");
    for (const bool everyEdge : {false, true}) {
        EXPECT_EQ(Value(frame, Item(LowPeriod, everyEdge)), 30);
        for (const MeasType type : {HighPeriod, HighDuty, LowDuty, Frequency, CycleVrms}) {
            EXPECT_FALSE(Measure(frame, Item(type, everyEdge)).IsValid()) << int(type);
        }
    }
    const Signal pulse = sig::Polyline({{-300e-9, 0}, {-200e-9, 2}, {200e-9, 2}, {300e-9, 0}});
    EXPECT_NEAR(Value(FrameBuilder(1000, kGigasample).Bits(12).Analog(0, pulse).Build(), Item(HighPeriod)), 500, 1);
}

TEST(Cycle, TwoPeriodsAreEnoughAtAnyPhase) {
    // Two periods of 1 kHz in 2 ms: whatever the phase, three whole edges lie inside, two of them alike.
    for (double phase = 0; phase < 360; phase += 22.5) {
        const WAVE_DATA frame = FrameBuilder(2000, 1'000'000).Bits(12).Analog(0, sig::Sine(1e3, 2, 0, phase)).Build();
        EXPECT_NEAR(Value(frame, Item(Frequency)), 1000, 1) << phase;
        EXPECT_NEAR(Value(frame, Item(HighDuty)), 50, 0.2) << phase;
    }
    // Falling, rising, falling: the two falls are a period apart.
    EXPECT_EQ(Value(PatternFrame("HLHL"), Item(Period)), 20);
}

TEST(EveryEdge, GivesTheMeanAndTheExtremesOfAllCycles) {
    const Measurement period = Measure(PatternFrame("LHLHLLLHLLHL"), Item(Period, true));
    EXPECT_EQ(period.Value(), 30);
    EXPECT_EQ(period.Minimum(), 20);
    EXPECT_EQ(period.Maximum(), 40);
    EXPECT_EQ(period.ValueCount(), 3);
}

TEST(EveryEdge, StaysLinearOnAMillionCleanEdges) {
    const WAVE_DATA frame =
        FrameBuilder(4'000'000, kGigasample).Codes(0, [](int64_t i) { return i % 4 < 2 ? 100 : 200; }).Build();
    EXPECT_FALSE(Measure(frame, Item(RisePreshoot, true)).IsValid());
    const Measurement period = Measure(frame, Item(Period, true));
    EXPECT_EQ(period.ValueCount(), 999'999);
    EXPECT_EQ(period.Marks().size(), Measurement::kMaxMarks);
}

TEST(EveryEdge, KeptEdgesMeasureAsAFreshScanDoes) {
    // Noisy pulses, so that edges bounce in the band and the scan's every turn is taken.
    const Signal pulses = sig::Pulses({.hertz = 1e6, .low = -2, .high = 2, .riseSeconds = 2e-7, .fallSeconds = 1e-7});
    const WAVE_DATA frame = FrameBuilder(2'000'000, kGigasample).Analog(0, sig::Sum(pulses, sig::Noise(0.4))).Build();
    CtrlPanelParam panel = PanelFor(frame);
    panel.SetSinX(false);
    const MeasType types[] = {Frequency,         Period,       HighDuty,    LowDuty,  HighPeriod,
                              LowPeriod,         RiseTime,     FallTime,    SlewRate, PositiveOvershoot,
                              NegativeOvershoot, RisePreshoot, FallPreshoot};
    const auto measureAll = [&](size_t maxKeptEdges) {
        LevelFinder finder;
        FrameMeasurer measurer(panel, frame, finder, maxKeptEdges);
        std::vector<Measurement> results;
        for (const MeasType type : types) {
            results.push_back(measurer.Measure(Item(type, true)));
        }
        return results;
    };
    // Every edge kept, none kept, and a list that stops short of the record's 4000 edges.
    const std::vector<Measurement> scanned = measureAll(0);
    ASSERT_GT(scanned.front().ValueCount(), 1000);
    for (const size_t limit : {FrameMeasurer::kMaxKeptEdges, size_t{1000}}) {
        const std::vector<Measurement> kept = measureAll(limit);
        for (size_t i = 0; i < std::size(types); ++i) {
            SCOPED_TRACE(testing::Message() << "type " << int(types[i]) << " limit " << limit);
            ASSERT_EQ(kept[i].IsValid(), scanned[i].IsValid());
            if (!scanned[i].IsValid()) {
                continue;
            }
            EXPECT_EQ(kept[i].Value(), scanned[i].Value());
            EXPECT_EQ(kept[i].Minimum(), scanned[i].Minimum());
            EXPECT_EQ(kept[i].Maximum(), scanned[i].Maximum());
            EXPECT_EQ(kept[i].ValueCount(), scanned[i].ValueCount());
            EXPECT_EQ(kept[i].Marks(), scanned[i].Marks());
        }
    }
}

TEST(EdgeKinds, ChooseTheEdgesOfBothSources) {
    // 10 MS/s: the first channel is high for 250 of every 1000 samples from 100 on, the second for 350 from 350 on,
    // so that its rising edges come 250 samples after those of the first and its falling edges 350 after.
    const auto high = [](int first, int count) {
        return [=](int64_t i) { return i % 1000 >= first && i % 1000 < first + count ? 178 : 78; };
    };
    const WAVE_DATA frame = FrameBuilder(10'000, 10'000'000).Codes(0, high(100, 250)).Codes(1, high(350, 350)).Build();
    using enum MeasEdge;
    const struct {
        MeasType type;
        MeasEdge edge1, edge2;
        double value;
    } cases[] = {
        {Period, Falling, Rising, 100'000}, {Frequency, Any, Rising, 10'000},      {HighDuty, Falling, Rising, 25},
        {LowDuty, Falling, Rising, 75},     {HighPeriod, Falling, Rising, 25'000}, {Delay, Rising, Rising, 25'000},
        {Delay, Falling, Falling, 35'000},  {Delay, Rising, Falling, 60'000},      {Phase, Falling, Rising, 126},
        {EdgeCount, Falling, Rising, 10},   {EdgeCount, Any, Rising, 20}};
    for (const bool everyEdge : {false, true}) {
        for (const auto& [type, edge1, edge2, value] : cases) {
            _OneMeasureSettings item = Item(type, everyEdge);
            item.edge1 = edge1;
            item.edge2 = edge2;
            EXPECT_EQ(Value(frame, item), value) << int(type) << " " << int(edge1) << int(edge2) << " " << everyEdge;
        }
    }
    // The reference is the falling edge at 5349; the second channel last fell before it at 4699.
    _OneMeasureSettings back = Item(Delay);
    back.edge1 = back.edge2 = Falling;
    back.edgeDirection = MeasDirection::Previous;
    back.edgePassCount = 0;
    EXPECT_EQ(Value(frame, back), 65'000);
}

TEST(Delay, CountsEdgesFromTheReferenceInEitherDirection) {
    const WAVE_DATA frame = PatternFrame("LLLLLHHHHH", "LHLHLLHLLH");
    const struct {
        MeasDirection direction;
        int pass;
        double nanoseconds;
    } cases[] = {{MeasDirection::Next, -1, 10},
                 {MeasDirection::Next, 1, 40},
                 {MeasDirection::Previous, 0, 20},
                 {MeasDirection::Previous, 1, 40}};
    _OneMeasureSettings item = Item(Delay);
    for (const auto& [direction, pass, nanoseconds] : cases) {
        item.edgeDirection = direction;
        item.edgePassCount = pass;
        EXPECT_EQ(Value(frame, item), nanoseconds) << pass;
        item.edgePassCount = 2;
        EXPECT_FALSE(Measure(frame, item).IsValid());
    }
}

TEST(Delay, WithNoEdgeAfterTheReferenceOnlyLooksBack) {
    const WAVE_DATA frame = PatternFrame("LLLLLHHHHH", "LHLHLLLLLL");
    _OneMeasureSettings item = Item(Delay);
    EXPECT_FALSE(Measure(frame, item).IsValid());
    item.edgeDirection = MeasDirection::Previous;
    EXPECT_EQ(Value(frame, item), 20);
}

TEST(Delay, OfOneSampleIsHalved) {
    EXPECT_EQ(Value(PatternFrame("LLHH", "LLvHH"), Item(Delay)), 0.5);
    EXPECT_EQ(Value(PatternFrame("LLHH", "LLHH"), Item(Delay)), 0);
}

TEST(TwoSources, InStepHaveNoDelayAndNoPhase) {
    const auto square = [](int lag) { return [=](int64_t i) { return (i + 40 - lag) % 40 >= 20 ? 200 : 100; }; };
    const Signal sine = sig::Sine(1e6, 2);
    const WAVE_DATA frames[] = {FrameBuilder(400, kGigasample).Codes(0, square(0)).Codes(1, square(0)).Build(),
                                FrameBuilder(20'000, kGigasample).Analog(0, sine).Analog(1, sine).Build()};
    for (const WAVE_DATA& frame : frames) {
        for (const MeasType type : {Delay, Phase}) {
            for (const bool everyEdge : {false, true}) {
                _OneMeasureSettings item = Item(type, everyEdge);
                EXPECT_EQ(Value(frame, item), 0) << int(type) << " " << frame.recordLength;
                item.source2 = 0;
                EXPECT_EQ(Value(frame, item), 0) << int(type) << " " << frame.recordLength;
            }
        }
    }
    // A lag of one sample is taken as half of one: 0.5 ns, and 0.5 / 40 of a period.
    const WAVE_DATA lagging = FrameBuilder(400, kGigasample).Codes(0, square(0)).Codes(1, square(1)).Build();
    EXPECT_EQ(Value(lagging, Item(Delay)), 0.5);
    EXPECT_EQ(Value(lagging, Item(Phase)), 4.5);

    const Signal fast = sig::Sine(50e6, 3);
    const WAVE_DATA frame = FrameBuilder(1000, kGigasample).Analog(0, fast).Analog(1, fast).Build();
    CtrlPanelParam panel = PanelFor(frame);
    panel.timeDiv = 60 * 100;
    ASSERT_TRUE(IsInterpolatedScreen(panel, frame));
    EXPECT_EQ(Measure(frame, Item(Delay), panel).Value(), 0);
    EXPECT_EQ(Measure(frame, Item(Phase), panel).Value(), 0);
}

/// A 10 kHz square of 0 to 3.3 V, and its copy 5 µs later behind an RC low-pass of 2 µs: each rising edge of the
/// copy crosses the middle 5 µs + 2 µs ln 2 after the square's.
Signal RcCopy(const Signal& square) {
    constexpr double kDelay = 5e-6, kTau = 2e-6, kHalfPeriod = 50e-6, kHigh = 3.3;
    return [=](double t) {
        const double since = std::fmod(t - kDelay + 8 * kHalfPeriod, 2 * kHalfPeriod);
        const bool high = square(t - kDelay) > kHigh / 2;
        const double settling = std::exp(-(high ? since : since - kHalfPeriod) / kTau);
        return high ? kHigh * (1 - settling) : kHigh * settling;
    };
}

TEST(TwoSources, ASlowEdgeCountsWhereItCrossesTheMiddle) {
    const Signal square = sig::Square(10e3, 0, 3.3);
    const double delayNs = 5e3 + 2e3 * std::numbers::ln2;
    for (const int bits : {8, 12}) {
        const WAVE_DATA frame = FrameBuilder(40'000, 100'000'000)
                                    .Bits(bits)
                                    .Analog(0, square, 0.5, 1.65)
                                    .Analog(1, RcCopy(square), 0.5, 1.65)
                                    .Build();
        EXPECT_NEAR(Value(frame, Item(Delay)), delayNs, 10) << bits;
        EXPECT_NEAR(Value(frame, Item(Phase)), delayNs / 100e3 * 360, 0.04) << bits;
    }
}

/// A 100 kHz pulse of 0 to 3.3 V at 250 MS/s whose driver is high for 5 µs, behind an RC low-pass of 200 samples
/// (0.8 µs) on its falls and, with `slowRise`, on its rises too. Each slow edge crosses the middle 0.8 µs ln 2 after
/// the driver: a slow fall alone lengthens the high pulse by that, and slow rises and falls together keep it.
Signal RcPulse(bool slowRise) {
    constexpr double kPeriod = 10e-6, kDriven = 5e-6, kTau = 0.8e-6, kHigh = 3.3;
    // In the steady state a slow rise starts from where the fall before it has come to, and so on.
    const double settling = std::exp(-kDriven / kTau);
    const double lowest = slowRise ? kHigh * settling / (1 + settling) : kHigh * settling;
    return [=](double t) {
        const double since = std::fmod(t + 8 * kPeriod, kPeriod);
        if (since < kDriven) {
            return slowRise ? kHigh - (kHigh - lowest) * std::exp(-since / kTau) : kHigh;
        }
        const double highest = slowRise ? kHigh - (kHigh - lowest) * settling : kHigh;
        return highest * std::exp(-(since - kDriven) / kTau);
    };
}

TEST(Widths, OfSlowEdgesCountWhereTheyCrossTheMiddle) {
    constexpr double kSampleNs = 4;
    const double lengthenedNs = 5000 + 800 * std::numbers::ln2;
    const struct {
        bool slowRise;
        double highNs;
    } pulses[] = {{false, lengthenedNs}, {true, 5000}};
    for (const auto& [slowRise, highNs] : pulses) {
        const WAVE_DATA frame = FrameBuilder(40'000, 250'000'000).Analog(0, RcPulse(slowRise), 0.5, 1.65).Build();
        for (const bool everyEdge : {false, true}) {
            EXPECT_NEAR(Value(frame, Item(HighPeriod, everyEdge)), highNs, kSampleNs) << slowRise << everyEdge;
            EXPECT_NEAR(Value(frame, Item(LowPeriod, everyEdge)), 10'000 - highNs, kSampleNs) << slowRise << everyEdge;
            EXPECT_NEAR(Value(frame, Item(HighDuty, everyEdge)), highNs / 100, 0.1) << slowRise << everyEdge;
            EXPECT_NEAR(Value(frame, Item(LowDuty, everyEdge)), 100 - highNs / 100, 0.1) << slowRise << everyEdge;
            EXPECT_NEAR(Value(frame, Item(Period, everyEdge)), 10'000, kSampleNs) << slowRise << everyEdge;
            EXPECT_NEAR(Value(frame, Item(Frequency, everyEdge)), 100e3, 40) << slowRise << everyEdge;
        }
    }
}

TEST(TwoSources, AnIdleSecondChannelHasNoEdgesAtAnyResolution) {
    const Signal square = sig::Square(10e3, 0, 3.3);
    for (const int bits : {8, 12, 14}) {
        // A code of noise either way, at the resolution in use; 14-bit samples arrive as 16-bit codes.
        FrameBuilder builder(40'000, 100'000'000);
        builder.Bits(bits == 14 ? 16 : bits);
        if (bits == 14) {
            builder.Roll();
        }
        const WAVE_DATA frame =
            builder.Analog(0, square, 0.5, 1.65).Analog(1, sig::Noise(5.0 / (1 << bits)), 0.5, 1.65).Build();
        CtrlPanelParam panel = PanelFor(frame);
        panel.SetSinX(false);
        panel.adcBits = bits;
        for (const MeasType type : {Delay, Phase}) {
            EXPECT_FALSE(Measure(frame, Item(type), panel).IsValid()) << bits << " " << int(type);
        }
        EXPECT_TRUE(Measure(frame, Item(Frequency), panel).IsValid()) << bits;
    }
}

TEST(RiseTime, HasNoValueWhenALevelIsNeverCrossed) {
    _OneMeasureSettings item = Item(RiseTime);
    item.level1[kHighLevel] = 1.005;
    EXPECT_FALSE(Measure(PatternFrame("LLHH"), item).IsValid());
}

TEST(Range, LimitsTheItemAndIsCutToTheScreen) {
    _OneMeasureSettings item = Item(EdgeCount);
    item.rangeOn = true;
    item.rangeStart = 25;
    item.rangeEnd = 1'000'000;
    EXPECT_EQ(Value(PatternFrame("LHLHLH"), item), 2);
    item.rangeStart = 500;
    EXPECT_FALSE(Measure(PatternFrame("LHLHLH"), item).IsValid());
}

TEST(Marks, AreRecordIndexesAndMicrovoltsAtTheTip) {
    WAVE_DATA frame = PulseFrame();
    frame.chScale[0].probeRatio = 10;
    CtrlPanelParam panel = PanelFor(frame);
    panel.timeDiv /= 4;
    const QList<WfmRefPoint> marks = Measure(frame, Item(RiseTime), panel).Marks();
    ASSERT_EQ(marks.size(), 1);
    EXPECT_NEAR(marks[0].position1, 5099.1, 1e-6);
    EXPECT_NEAR(marks[0].position2, 5099.9, 1e-6);
    EXPECT_NEAR(marks[0].levelUv2, 16e6, 1);
}

TEST(Interpolated, KeepsTimeAtEveryWidthEvenWhenClipped) {
    for (const double amplitude : {3.0, 9.0}) {
        const Signal sine = sig::Sine(50e6, amplitude);
        const WAVE_DATA frame =
            FrameBuilder(1000, kGigasample).Analog(0, sine).Analog(1, sig::Delayed(sine, 5e-9)).Build();
        CtrlPanelParam panel = PanelFor(frame);
        for (int samples = 50; samples <= 100; ++samples) {
            SCOPED_TRACE(samples);
            panel.timeDiv = samples * 100;
            ASSERT_TRUE(IsInterpolatedScreen(panel, frame));
            EXPECT_NEAR(Measure(frame, Item(Frequency), panel).Value(), 50e6, 1e6);
            EXPECT_NEAR(Measure(frame, Item(Phase), panel).Value(), 90, 2);
            EXPECT_NEAR(Measure(frame, Item(Delay), panel).Value(), 5, 0.1);
            EXPECT_GE(Measure(frame, Item(EdgeCount), panel).Value(), 2);
            EXPECT_GE(Measure(frame, Item(HighPulseCount), panel).Value(), 1);
        }
        panel.timeDiv = 101 * 100;
        EXPECT_FALSE(IsInterpolatedScreen(panel, frame));
    }
}

bool NeedsEdges(MeasType type) {
    return type < VMax || type > Vrms;
}

TEST(BadInput, FlatFramesHaveOnlyLevels) {
    const WAVE_DATA frames[] = {FrameBuilder(1000, kGigasample).Codes(0, [](int64_t i) { return 100 + i % 5; }).Build(),
                                FrameBuilder(1000, kGigasample).Analog(0, sig::Dc(100)).Build(),
                                FrameBuilder(60, kGigasample).Bits(12).Analog(0, sig::Dc(3)).Build(),
                                FrameBuilder(1, kGigasample).Analog(0, sig::Dc(1)).Build()};
    for (const WAVE_DATA& frame : frames) {
        for (const MeasTypeInfo& info : MeasTypes()) {
            for (const bool everyEdge : {false, true}) {
                EXPECT_EQ(Measure(frame, Item(info.type, everyEdge), PanelFor(frame)).IsValid(), !NeedsEdges(info.type))
                    << info.longName << " " << frame.recordLength;
            }
        }
    }
}

TEST(BadInput, MissingSourcesAndWildSettingsGiveNoValue) {
    const WAVE_DATA frame = PulseFrame();
    WAVE_DATA empty = frame;
    empty.sampleBytes[0] = 0;
    CtrlPanelParam off = PanelFor(frame);
    off.channelWord[0] |= ChannelBit::kOff;
    for (const MeasTypeInfo& info : MeasTypes()) {
        SCOPED_TRACE(info.longName);
        _OneMeasureSettings item = Item(info.type);
        EXPECT_FALSE(Measure(frame, item, off).IsValid());
        EXPECT_FALSE(Measure(empty, item).IsValid());
        for (const int source : {-1, 2, 4, 1000}) {
            item.source1 = source;
            EXPECT_FALSE(Measure(frame, item).IsValid());
        }
    }
    _OneMeasureSettings wild = Item(RiseTime);
    wild.level1 = {NAN, 1e300, 0};
    EXPECT_FALSE(Measure(frame, wild).IsValid());
    EXPECT_FALSE(Measure(frame, Item(static_cast<MeasType>(29))).IsValid());
}

}  // namespace
