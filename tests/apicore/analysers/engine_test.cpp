// What the engines measure, and what they must not.

#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <random>

#include "apicore/analysers/common/edge_definitions.h"
#include "apicore/analysers/common/pending_levels.h"
#include "apicore/analysers/common/window_levels.h"
#include "apicore/analysers/i2c/i2c_capture.h"
#include "apicore/analysers/i2c/i2c_items.h"
#include "apicore/analysers/self_test/reference_capture.h"
#include "common/validation/limits/smbus_limits.h"
#include "tests/apicore/analysers/bus_bench.h"
#include "tests/apicore/analysers/report_cells.h"
#include "tests/support/frames/frame_builder.h"
#include "tests/support/test_files.h"

namespace {

using namespace OverviewColumn;
using namespace ev::i2c_terms;
using sim::I2cShape;
using testing::ElementsAre;

constexpr EvProtocolId kBuses[] = {EvProtocolId::I2c, EvProtocolId::Smbus};

}  // namespace

TEST(I2cEngine, MeasuresTheReferenceSignalAsWorkedOutByHand) {
    BusBench bench(EvProtocolId::I2c, ScratchPath());
    const auto overview = bench.OverviewOf(ev::ReferenceCapture().ToFrame());
    // An edge takes 160 ns and passes 30 % and 70 % after 48 and 112 ns.
    const std::pair<const char*, const char*> kExpected[] = {
        {"fSCL", "99.009 KHz"},   {"tLOW", "4.736 us"},      {"tHIGH", "5.236 us"},     {"trCL", "64.000 ns"},
        {"tfDA", "64.000 ns"},    {"tBUF", "5.296 us"},      {"tHD,STA", "4.896 us"},   {"tSU,STA", "5.096 us"},
        {"tSU,STO", "5.436 us"},  {"tHD,DAT", "416.000 ns"}, {"tSU,DAT", "4.256 us"},   {"tVD,DAT", "480.000 ns"},
        {"VCLK,High", "3.300 V"}, {"VDAT,Min", "0.000 V"},   {"VCLK,nL", "990.000 mV"}, {"VDAT,nH", "990.000 mV"}};
    for (const auto& [name, text] : kExpected) {
        EXPECT_EQ(ItemCell(*overview, name, Min), text) << name;
        EXPECT_EQ(ItemCell(*overview, name, Max), text) << name;
    }
    EXPECT_EQ(bench->DecodedItems().codes.size(), 18);
    // The byte ends in a low bit, so SDA does not move for its acknowledge.
    EXPECT_EQ(RowCells(*overview, RowOf(*overview, "tVD,ACK")).mid(LimitMin).join(' '),
              "--- --- --- --- --- --- 0 ---");
}

TEST(Engines, ABrokenLimitFailsItsItem) {
    const struct {
        I2cShape shape;
        const char* onI2c;
        const char* onSmbus;
    } kCases[] = {
        {{}, "", ""},
        // Edges that are only just fast enough do not spoil the levels before them.
        {{.clockHigh = 5.6e-6, .startSetup = 6.6e-6, .rise = 2.2e-6, .fall = 0.7e-6}, "", ""},
        {{.clockLow = 4.9e-6, .clockHigh = 4.7e-6}, "fSCL", "fSMB"},
        {{.startHold = 3.8e-6}, "tHD,STA", "tHD,STA"},
        {{.startSetup = 4.6e-6}, "tSU,STA", "tSU,STA"},
        {{.dataDelay = 3.2e-6}, "tVD,DAT", ""},
        {{.dataDelay = 3.7e-6}, "tHD,DAT tVD,DAT tVD,ACK", ""},
        {{.dataDelay = 5.25e-6}, "tHD,DAT tSU,DAT tVD,DAT tVD,ACK", "tSU,DAT"},
        {{.stopSetup = 3.9e-6}, "tSU,STO", "tSU,STO"},
        {{.clockLow = 4.4e-6, .clockHigh = 6e-6}, "tLOW", "tLOW"},
        {{.clockLow = 6.4e-6, .clockHigh = 4e-6}, "tHIGH", "tHIGH"},
        {{.clockLow = 12e-6, .clockHigh = 8e-6, .startSetup = 8e-6, .stopSetup = 8e-6, .rise = 3.9e-6},
         "trCL trDA",
         "trCL trDA"},
        {{.clockLow = 6.5e-6,
          .clockHigh = 10e-6,
          .dataDelay = 1e-6,
          .startHold = 6e-6,
          .fall = 1.3e-6,
          .undershootVolts = 0},
         "tfCL tfDA",
         "tfCL tfDA"},
        {{.busFree = 4.7e-6}, "tBUF", "tBUF"},
        {{.lowVolts = 0.5}, "VCLK,OL VDAT,OL", ""},
        {{.undershootVolts = 0.6}, "VCLK,Min VDAT,Min", ""},
        {{.highVolts = 3.9}, "VCLK,High VDAT,High VCLK,Max VDAT,Max", "VHigh"},
        {{.highVolts = 2.8}, "VCLK,Max VDAT,Max VCLK,nH VDAT,nH", ""},
    };
    for (const EvProtocolId bus : kBuses) {
        const BusBench bench(bus, ScratchPath());
        for (const auto& each : kCases) {
            const QString failing = bus == EvProtocolId::I2c ? each.onI2c : each.onSmbus;
            const auto overview = bench.OverviewOf(BusFrame(each.shape, {.seconds = 2e-3}));
            EXPECT_EQ(ItemsWith(*overview, "Fail"), failing);
            EXPECT_EQ(ItemsWith(*overview, "---"), "") << each.onI2c;
            EXPECT_EQ(bench->GetTestFailCount(), failing.isEmpty() ? 0 : 1) << each.onI2c;
        }
    }
}

TEST(Engines, ASoundBusPassesWhereverTheFrameCutsIt) {
    // Clock times that would be too short for a START, and a pause that would be too long for a clock period.
    const I2cShape shape{
        .traffic = "S AA + S AB + 55 - P S 2A + P", .clockLow = 6e-6, .clockHigh = 4.5e-6, .dataDelay = 0.1e-6};
    for (const EvProtocolId bus : kBuses) {
        const BusBench bench(bus, ScratchPath());
        for (double start = 100e-6; start < 900e-6; start += 6.7e-6) {
            const auto overview = bench.OverviewOf(BusFrame(shape, {start, 500e-6, 25'000'000}));
            ASSERT_EQ(ItemsWith(*overview, "Fail"), "") << start;
            for (const auto& [name, longestNs] : {std::pair("tHD,STA", 4900), {"tSU,DAT", 6100}, {"tLOW", 6200}}) {
                ASSERT_LT(Nanoseconds(ItemCell(*overview, name, Max)), longestNs) << name << ' ' << start;
            }
        }
    }
}

TEST(Engines, WithoutTrafficNothingIsMeasuredAndNothingPasses) {
    const std::pair<Signal, Signal> kLines[] = {
        {sig::Dc(3.3), sig::Dc(3.3)},
        {sig::Square(1e5, 0, 3.3), sig::Dc(3.3)},
        {sig::Sum(sig::Dc(1.1), sig::Noise(0.2)), sig::Sum(sig::Dc(3), sig::Noise(0.5))}};
    for (const EvProtocolId bus : kBuses) {
        const BusBench bench(bus, ScratchPath());
        for (const auto& [scl, sda] : kLines) {
            const auto overview =
                bench.OverviewOf(FrameBuilder(50'000, 100'000'000).Analog(0, scl).Analog(1, sda).Build());
            EXPECT_EQ(bench->GetTestCount(), 1);
            EXPECT_EQ(ItemsWith(*overview, "Pass") + ItemsWith(*overview, "Fail"), "");
        }
        FrameBuilder noise(50'000, 100'000'000);
        noise.Analog(0, sig::Noise(4, 1));
        EXPECT_FALSE(bench.Judge(noise.Build())) << "a frame without SDA is no test";
        EXPECT_EQ(bench->GetTestCount(), 1);
        EXPECT_EQ(ItemCell(*bench.OverviewOf(noise.Analog(1, sig::Noise(4, 2)).Build()), "tLOW", Result), "Fail");
    }
}

TEST(Engines, SlowClocksKeepTheirFrequency) {
    const I2cShape shape{.traffic = "S 20 + P", .pause = 10e-3, .clockLow = 2e-3, .clockHigh = 2e-3};
    for (const EvProtocolId bus : kBuses) {
        const auto overview = BusBench(bus, ScratchPath()).OverviewOf(BusFrame(shape, {0, 48e-3, 1'000'000}));
        EXPECT_EQ(RowCells(*overview, 0).mid(Min, 3).join(' '), "250.000 Hz 250.000 Hz 250.000 Hz");
    }
}

TEST(I2cEngine, FiltersChooseTheTransfers) {
    const WAVE_DATA frame = BusFrame({.traffic = "S 0B - S A0 + 55 + S A1 + 55 - P S B4 + 55 + S B5 + 55 - P"});
    BusBench bench(EvProtocolId::I2c, ScratchPath());
    bench.EnableAllItems();
    const auto packets = [&](const EVI2C_GeneralBlock& general, int row) {
        EXPECT_TRUE(bench.SetGeneral(general));
        bench.OverviewOf(frame);
        return bench.PacketsOf(Timing(row));
    };
    using namespace I2cTiming;
    using enum I2cTargets;
    EXPECT_THAT(packets({}, High), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(packets({}, FirstRiseClock), ElementsAre(1, 2, 4));
    EXPECT_THAT(packets({.frameFilter = I2cFrameFilter::WriteOnly}, High), ElementsAre(1, 3));
    EXPECT_THAT(packets({.frameFilter = I2cFrameFilter::ReadOnly}, High), ElementsAre(0, 2, 4));
    EXPECT_THAT(packets({.speedMode = I2cSpeedMode::HighSpeed}, High), ElementsAre(1, 2, 3, 4)) << "00001xxx";
    EXPECT_THAT(packets({.analysisTargets = AllTargets}, TargetHoldData), ElementsAre(2, 4));
    EXPECT_THAT(packets({.analysisTargets = AllTargets}, TargetValidAck), ElementsAre(1, 3)) << "it answers writes";
    EXPECT_GE(RowOf(*bench->GetOverviewReport(), "tHD,DAT(Targets)"), 0);
    EXPECT_THAT(packets({.analysisTargets = SingleTarget, .targetAddress = 0x5A}, TargetHoldData), ElementsAre(4));
    EXPECT_THAT(bench.PacketsOf(Timing(HoldData)), ElementsAre(3, 4));
    EXPECT_GE(RowOf(*bench->GetOverviewReport(), "tHD,DAT(0x5A)"), 0);
    EXPECT_GE(RowOf(*bench->GetOverviewReport(), "trDA(Target)"), 0);
}

TEST(I2cEngine, APulseThatNoClockSamplesIsNotJudgedAndSparesEarlierFrames) {
    const I2cShape clean{.traffic = "S A0 + 7E + P"};
    BusBench bench(EvProtocolId::I2c, ScratchPath());
    const WAVE_DATA cleanFrame = BusFrame(clean);
    const auto before = bench.OverviewOf(cleanFrame);

    // A slow, weak pulse in each low time of SCL in which SDA is low.
    constexpr int64_t kRate = 100'000'000;
    const ev::LineSamples scl(cleanFrame, 0);
    const ev::LineSamples sda(cleanFrame, 1);
    std::vector<double> pulses(scl.Count());
    const ev::LineEdges clock = scl.FindEdges({990, 1650, 2310});
    for (size_t fall = 0; fall < clock.samples.size(); fall += 2) {
        const int64_t first = clock.samples[fall] + 200;
        for (int i = 0; i < 300 && sda.MillivoltsAt(first) < 500; ++i) {
            pulses[first + i] = 2.4 * std::min({i / 250.0, 1.0, (300 - i) / 10.0});
        }
    }
    const auto at = [&](double seconds) {
        return std::clamp<int64_t>(std::llround(seconds * kRate) + scl.Count() / 2, 0, scl.Count() - 1);
    };
    FrameBuilder glitched(scl.Count(), kRate);
    glitched.Analog(
        0, [&](double t) { return scl.MillivoltsAt(at(t)) / 1000; }, 0.5, 1.75);
    glitched.Analog(
        1, [&](double t) { return sda.MillivoltsAt(at(t)) / 1000 + pulses[at(t)]; }, 0.5, 1.75);
    ASSERT_TRUE(bench.Judge(glitched.Build()));

    const auto after = bench->GetOverviewReport();
    for (const char* name : {"trDA", "tVD,DAT", "VDAT,Max", "VDAT,nH", "VDAT,High"}) {
        EXPECT_EQ(ItemCell(*after, name, Result), "Pass") << name;
    }
    ASSERT_TRUE(bench->TrimAcquisitions(1));
    EXPECT_EQ(AllCells(*bench->GetOverviewReport()), AllCells(*before));
}

TEST(I2cEngine, ALevelTooShortToSettleGivesNoRecord) {
    const I2cShape shape{.clockLow = 5e-6, .clockHigh = 1e-6, .dataDelay = 2e-6, .rise = 1e-9, .fall = 1e-9};
    BusBench bench(EvProtocolId::I2c, ScratchPath());
    const auto overview = bench.OverviewOf(BusFrame(shape, {0.1e-6, 1e-3, 1'000'000}));
    EXPECT_EQ(ItemCell(*overview, "VCLK,High", Count), "0");
    EXPECT_EQ(ItemCell(*overview, "VCLK,Low", Result), "Pass");
}

TEST(I2cDigitiser, ADataRiseJustBeforeTheClockFallsIsNoStop) {
    const ev::LineEdges clock{true, {100, 200, 300, 400, 500}};
    ev::LineEdges data{false, {68, 150, 267, 280, 290, 295, 600}};
    ev::DelayEarlyDataRises(clock, data, 2000);
    EXPECT_THAT(data.samples, ElementsAre(100, 150, 267, 280, 600));
}

TEST(Engines, IntervalsRoundAsTheLibraryDoes) {
    std::mt19937_64 random(3);
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.5,
                                  -0.5,
                                  1.5,
                                  -2.5,
                                  0.49999999999999994,
                                  -0.49999999999999994,
                                  4.5e15,
                                  -4.5e15,
                                  9.1e18,
                                  1e300,
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    for (int draw = 0; draw < 200'000; ++draw) {
        // Halves and near-halves at every scale, and picoseconds as intervals give them.
        const double scale = std::ldexp(1.0, static_cast<int>(random() % 120) - 60);
        const double whole = static_cast<double>(static_cast<int64_t>(random() % 2'000'001) - 1'000'000);
        const double value = draw % 3 == 0   ? (whole + 0.5) * scale
                             : draw % 3 == 1 ? std::nextafter((whole + 0.5) * scale, random() % 2 == 0 ? 0.0 : 1e308)
                                             : (whole + static_cast<double>(random() % 1000) / 1000) * scale;
        values.push_back(value);
    }
    for (const double value : values) {
        EXPECT_EQ(std::bit_cast<uint64_t>(ev::Rounded(value)), std::bit_cast<uint64_t>(std::round(value))) << value;
    }
}

namespace {

/// Lists at each edge the definitions that the lookup gives and those whose end edge the tracker completes.
class CompletedLists final : public ev::BusEngine {
public:
    CompletedLists(std::span<const ev::EVTestItem> definitions, const ev::EdgeTracker& tracker)
        : m_definitions(definitions), m_tracker(tracker), m_byEnd(definitions, tracker) {}

    void OnItem(size_t /*index*/) override {}
    void OnEdges() override {
        std::vector<size_t>& looked = looked_up.emplace_back();
        for (const ev::EVTestItem* definition : m_byEnd.Completed(m_tracker)) {
            looked.push_back(static_cast<size_t>(definition - m_definitions.data()));
        }
        std::vector<size_t>& ended = completed.emplace_back();
        for (size_t each = 0; each < m_definitions.size(); ++each) {
            if (m_tracker.Completes(m_definitions[each].end)) {
                ended.push_back(each);
            }
        }
    }

    std::vector<std::vector<size_t>> looked_up;
    std::vector<std::vector<size_t>> completed;

private:
    std::span<const ev::EVTestItem> m_definitions;
    const ev::EdgeTracker& m_tracker;
    ev::EdgeDefinitions m_byEnd;
};

}  // namespace

TEST(EdgeDefinitions, GiveInTheirOrderTheDefinitionsThatTheEdgesOfOneSampleEnd) {
    // Few lines have every set of edges listed before the walk, more have theirs merged at each edge.
    for (const int lineCount : {2, 5}) {
        SCOPED_TRACE(lineCount);
        constexpr int kSamples = 64;
        FrameBuilder builder(kSamples, 1'000'000);
        std::vector<ev::EVTestItem> definitions;
        for (int channel = 0; channel < lineCount; ++channel) {
            // Each line toggles at its own pace, so that lines change alone, in pairs and all at once.
            std::vector<int> codes;
            for (int sample = 0; sample < kSamples; ++sample) {
                codes.push_back((sample / (channel + 2)) % 2 == 0 ? 0 : 200);
            }
            builder.Codes(channel, codes);
        }
        // Definitions ending on the lines in no order of line or edge, some on the same point.
        for (int each = 0; each < 3 * lineCount; ++each) {
            ev::EVTestItem& definition = definitions.emplace_back();
            definition.ref = {EvGroup::Timing, each};
            definition.end = {(each * 3) % lineCount, each % 2 == 0 ? ev::Edge::Rising : ev::Edge::Falling, 100};
            definition.start = definition.end;
        }
        const WAVE_DATA frame = builder.Build();
        std::vector<ev::LineSamples> lines;
        for (int channel = 0; channel < lineCount; ++channel) {
            lines.emplace_back(frame, channel);
        }
        ev::EdgeTracker tracker(lines, {80, 100, 120}, ev::LevelsOf(definitions), 1'000'000);
        CompletedLists lists(definitions, tracker);
        tracker.Walk({}, lists);
        ASSERT_GT(lists.completed.size(), 10U);
        EXPECT_EQ(lists.looked_up, lists.completed);
        EXPECT_TRUE(std::ranges::any_of(lists.completed, [](const auto& each) { return each.size() > 3; }));
    }
}

TEST(PendingLevels, SummariesComeAfterTheWalkAndLevelsWithoutSamplesAreDroppedInOrder) {
    // Low for the first half, high for the second, each with some noise.
    std::vector<int> codes;
    for (int sample = 0; sample < 200; ++sample) {
        codes.push_back((sample < 100 ? 20 : 220) + sample % 3 * 2);
    }
    const WAVE_DATA frame = FrameBuilder(std::ssize(codes), 100'000'000).Codes(0, codes).Build();
    const std::vector<ev::LineSamples> lines = {ev::LineSamples(frame, 0)};
    const ev::Stretch low{10, 90};
    const ev::Stretch high{110, 190};
    const double lowMv = lines[0].MillivoltsAt(0);
    const double highMv = lines[0].MillivoltsAt(150);
    const double unbounded = ev::LineSamples::kUnboundedMv;
    constexpr double kUvPerMv = 1000;
    ev::EVTestItem level{.ref = {EvGroup::Voltage, 2}, .end = {.channel = 0}};
    level.hasMax = 1;
    level.maxLimit = static_cast<int64_t>((lowMv + highMv) / 2 * kUvPerMv);
    const ev::EVTestItem other{.ref = {EvGroup::Voltage, 3}, .end = {.channel = 0}};

    // Two engines' records, in pieces of their own and among records kept at once: a level above its ceiling has no
    // samples.
    ev::FrameRecords first;
    ev::FrameRecords second;
    std::vector<ev::PendingLevels> pending(2);
    pending[0].Reset(first);
    pending[1].Reset(second);
    // Packet, lowest, mean and highest value of each record of `level` that stays.
    std::vector<std::tuple<int, double, double, double>> expected;
    size_t otherKept = 0;
    for (int packet = 0; packet < 20'000; ++packet) {
        if (packet % 7 == 0) {
            ev::NewRecord record(first, level);
            record->value = packet;
            record.Keep(packet, record->value, record->value);
            expected.emplace_back(packet, 0, packet, 0);
            continue;
        }
        const auto [stretch, floorMv, ceilingMv] = packet % 3 == 0   ? std::tuple(low, -unbounded, lowMv - 1)
                                                   : packet % 3 == 1 ? std::tuple(low, -unbounded, unbounded)
                                                                     : std::tuple(high, highMv, unbounded);
        ev::NewRecord record(first, level);
        pending[0].Keep(record, level, packet, stretch, floorMv, ceilingMv);
        if (const ev::LevelSummary summary = lines[0].SettledLevel(stretch, floorMv, ceilingMv); summary.count > 0) {
            expected.emplace_back(packet, summary.lowestMv * kUvPerMv, summary.MeanMv() * kUvPerMv,
                                  summary.highestMv * kUvPerMv);
        }
        ev::NewRecord another(second, other);
        pending[1].Keep(another, other, packet, high, -unbounded, packet % 2 == 0 ? unbounded : lowMv);
        otherKept += packet % 2 == 0 ? 1 : 0;
    }
    ev::WorkPool pool(3);
    ev::PendingLevels::Settle(pending, lines, pool);

    const ev::Records& kept = first[level.ref];
    ASSERT_EQ(kept.size(), expected.size());
    for (size_t each = 0; each < kept.size(); ++each) {
        const auto [packet, lowest, value, highest] = expected[each];
        ASSERT_EQ(std::pair(kept[each].packetIndex, kept[each].value), std::pair(packet, value)) << each;
        EXPECT_EQ(kept[each].pass, kept[each].maxValue <= static_cast<double>(level.maxLimit)) << each;
        if (packet % 7 != 0) {
            EXPECT_EQ(std::pair(kept[each].minValue, kept[each].maxValue), std::pair(lowest, highest)) << each;
        }
    }
    // Of the other engine only the levels that its bounds let in.
    ASSERT_EQ(second[other.ref].size(), otherKept);
    for (const ev::EVAcqRecord& record : second[other.ref]) {
        EXPECT_EQ(record.packetIndex % 2, 0);
        EXPECT_TRUE(record.pass);
    }

    // Nothing is left pending for the next frame.
    ev::PendingLevels::Settle(pending, lines, pool);
    EXPECT_EQ(kept.size(), expected.size());
}

namespace {

/// A noisy square wave of unlike half periods, long and short, on channel 0.
WAVE_DATA NoisySquareWave() {
    std::vector<int> codes;
    std::mt19937 noise(7);
    for (int half = 0; half < 400; ++half) {
        const int length = half % 5 == 0 ? 700 : 9 + half % 13;
        for (int sample = 0; sample < length; ++sample) {
            codes.push_back((half % 2 == 0 ? 30 : 210) + static_cast<int>(noise() % 9));
        }
    }
    return FrameBuilder(std::ssize(codes), 100'000'000).Codes(0, codes).Build();
}

/// At 30 %, 50 % and 70 % of the way from the line's first sample to its 700th.
ev::Hysteresis BandOf(const ev::LineSamples& line) {
    const double lowMv = line.MillivoltsAt(0);
    const double highMv = line.MillivoltsAt(700);
    return {lowMv + (highMv - lowMv) * 0.3, lowMv + (highMv - lowMv) * 0.5, lowMv + (highMv - lowMv) * 0.7};
}

/// One engine's levels of `records`, summarised as it keeps them, from `found` where it holds them, or else after its
/// walk.
std::vector<ev::PendingLevels> PendingFor(ev::FrameRecords& records, bool atOnce,
                                          std::span<const ev::LineSamples> lines, std::span<const ev::LineEdges> edges,
                                          const ev::StretchLevels& found) {
    std::vector<ev::PendingLevels> pending(1);
    if (atOnce) {
        pending[0].Reset(records, lines, edges, &found);
    } else {
        pending[0].Reset(records);
    }
    return pending;
}

}  // namespace

TEST(PendingLevels, StretchesSummarisedBeforeTheWalkAreTakenOnlyWhereTwoEdgesBoundThem) {
    const WAVE_DATA frame = NoisySquareWave();
    const std::vector<ev::LineSamples> lines = {ev::LineSamples(frame, 0)};
    const std::vector<ev::LineEdges> edges = {lines[0].FindEdges(BandOf(lines[0]))};
    const std::vector<int64_t>& at = edges[0].samples;
    ASSERT_GT(at.size(), 300U);

    // The threads summarise what they can while the caller works out the summaries itself; what they did not begin
    // by then is marked as not found.
    ev::WorkPool pool(3);
    ev::StretchLevels found;
    std::vector<ev::LevelSummary> expected(at.size());
    found.Find(lines, edges, std::vector<uint8_t>{1}, pool, [&] {
        const ev::LineSamples own = lines[0];
        for (size_t edge = 1; edge < at.size(); ++edge) {
            expected[edge] = own.SummariseNearMean({at[edge - 1], at[edge]});
        }
    });
    ASSERT_EQ(found.byLine[0].size(), at.size());
    for (size_t edge = 1; edge < at.size(); ++edge) {
        const ev::LevelSummary& each = found.byLine[0][edge];
        if (each.count != ev::StretchLevels::kNotFound) {
            ASSERT_EQ(std::tuple(each.count, each.sumMv, each.lowestMv, each.highestMv),
                      std::tuple(expected[edge].count, expected[edge].sumMv, expected[edge].lowestMv,
                                 expected[edge].highestMv))
                << edge;
        }
    }

    // Each stretch's summary is marked with its edge, so that a record tells where its levels came from, but for some
    // that were not found. Records come in the walk's order and out of it, and some are of stretches that no two edges
    // bound.
    const auto notFound = [](size_t edge) { return edge % 10 == 3; };
    for (size_t edge = 1; edge < at.size(); ++edge) {
        found.byLine[0][edge] = {.count = notFound(edge) ? ev::StretchLevels::kNotFound : 1,
                                 .sumMv = -static_cast<int64_t>(edge),
                                 .lowestMv = 0,
                                 .highestMv = 0};
    }
    const ev::EVTestItem level{.ref = {EvGroup::Voltage, 0}, .end = {.channel = 0}};
    std::vector<std::pair<ev::Stretch, std::optional<size_t>>> asked;
    for (size_t edge = 1; edge < at.size(); edge += edge % 4 == 0 ? 3 : 1) {
        asked.push_back({{at[edge - 1], at[edge]}, edge});
    }
    asked.push_back({{at[1], at[2]}, 2});
    asked.push_back({{at[1] + 1, at[2]}, std::nullopt});
    asked.push_back({{at[2], at[2] + 3}, std::nullopt});
    asked.push_back({{0, at[0]}, std::nullopt});
    asked.push_back({{at[40], at[42]}, std::nullopt});
    asked.push_back({{at[at.size() - 2], at.back()}, at.size() - 1});
    // Settled after the walk, and as the walk keeps them.
    for (const bool atOnce : {false, true}) {
        ev::FrameRecords records;
        std::vector<ev::PendingLevels> pending = PendingFor(records, atOnce, lines, edges, found);
        for (size_t each = 0; each < asked.size(); ++each) {
            ev::NewRecord record(records, level);
            pending[0].KeepNearMean(record, level, static_cast<int>(each), asked[each].first);
        }
        ev::PendingLevels::Settle(pending, lines, pool, edges, &found);

        const ev::Records& kept = records[level.ref];
        ASSERT_EQ(kept.size(), asked.size());
        for (size_t each = 0; each < asked.size(); ++each) {
            const auto [stretch, edge] = asked[each];
            const double meanUv = edge && !notFound(*edge) ? -static_cast<double>(*edge) * 1000
                                                           : lines[0].SummariseNearMean(stretch).MeanMv() * 1000;
            EXPECT_EQ(kept[each].typValue, meanUv) << atOnce << " " << each;
        }
    }
}

// Given a band, the stretches are summarised as the phases that their edges end, settled within the band's side of
// them; only a level record of a phase with just those bounds takes them, one with other bounds or near its mean
// summarises its samples itself.
TEST(PendingLevels, PhasesSummarisedBeforeTheWalkAreTakenOnlyByLevelsWithTheirBounds) {
    const WAVE_DATA frame = NoisySquareWave();
    const std::vector<ev::LineSamples> lines = {ev::LineSamples(frame, 0)};
    const ev::Hysteresis band = BandOf(lines[0]);
    const std::vector<ev::LineEdges> edges = {lines[0].FindEdges(band)};
    const std::vector<int64_t>& at = edges[0].samples;
    ASSERT_GT(at.size(), 300U);
    constexpr double kUnbounded = ev::LineSamples::kUnboundedMv;
    const auto phaseBounds = [&](size_t edge) {
        return edges[0].DirectionOf(edge) == ev::Edge::Rising ? std::pair(-kUnbounded, band.lowMv)
                                                              : std::pair(band.highMv, kUnbounded);
    };

    ev::WorkPool pool(3);
    ev::StretchLevels found;
    std::vector<ev::LevelSummary> expected(at.size());
    found.Find(
        lines, edges, std::vector<uint8_t>{1}, pool,
        [&] {
            const ev::LineSamples own = lines[0];
            for (size_t edge = 1; edge < at.size(); ++edge) {
                const auto [floorMv, ceilingMv] = phaseBounds(edge);
                expected[edge] = own.SettledLevel({at[edge - 1], at[edge]}, floorMv, ceilingMv);
            }
        },
        band);
    // The threads summarise only what they reach before the caller is done, which may be nothing where they get no
    // processor meanwhile: what they did summarise is checked.
    ASSERT_EQ(found.byLine[0].size(), at.size());
    for (size_t edge = 1; edge < at.size(); ++edge) {
        const ev::LevelSummary& each = found.byLine[0][edge];
        if (each.count != ev::StretchLevels::kNotFound) {
            ASSERT_EQ(std::tuple(each.count, each.sumMv, each.sumSquaresMv, each.lowestMv, each.highestMv),
                      std::tuple(expected[edge].count, expected[edge].sumMv, expected[edge].sumSquaresMv,
                                 expected[edge].lowestMv, expected[edge].highestMv))
                << edge;
        }
    }

    // Each summary is marked with its edge, so that a record tells where its levels came from.
    for (size_t edge = 1; edge < at.size(); ++edge) {
        found.byLine[0][edge] = {.count = 1, .sumMv = -static_cast<int64_t>(edge), .lowestMv = 0, .highestMv = 0};
    }
    enum class Asked { Phase, OtherCeiling, NearMean };
    struct Ask {
        size_t edge;
        Asked as;
    };
    std::vector<Ask> asked;
    for (size_t edge = 1; edge < at.size(); ++edge) {
        asked.push_back({edge, edge % 3 == 0 ? Asked::OtherCeiling : edge % 3 == 1 ? Asked::Phase : Asked::NearMean});
    }
    const ev::EVTestItem level{.ref = {EvGroup::Voltage, 0}, .end = {.channel = 0}};
    for (const bool atOnce : {false, true}) {
        ev::FrameRecords records;
        std::vector<ev::PendingLevels> pending = PendingFor(records, atOnce, lines, edges, found);
        std::vector<double> meansUv;
        for (const auto& [edge, as] : asked) {
            const ev::Stretch stretch{at[edge - 1], at[edge]};
            auto [floorMv, ceilingMv] = phaseBounds(edge);
            // A bound a little beyond the band's still takes the phase's samples.
            if (as == Asked::OtherCeiling) {
                (ceilingMv < kUnbounded ? ceilingMv : floorMv) += ceilingMv < kUnbounded ? 1 : -1;
            }
            ev::NewRecord record(records, level);
            if (as == Asked::NearMean) {
                pending[0].KeepNearMean(record, level, static_cast<int>(edge), stretch);
                meansUv.push_back(lines[0].SummariseNearMean(stretch).MeanMv() * 1000);
            } else {
                pending[0].Keep(record, level, static_cast<int>(edge), stretch, floorMv, ceilingMv);
                meansUv.push_back(as == Asked::Phase
                                      ? -static_cast<double>(edge) * 1000
                                      : lines[0].SettledLevel(stretch, floorMv, ceilingMv).MeanMv() * 1000);
            }
        }
        ev::PendingLevels::Settle(pending, lines, pool, edges, &found);

        const ev::Records& kept = records[level.ref];
        ASSERT_EQ(kept.size(), asked.size()) << atOnce;
        for (size_t each = 0; each < asked.size(); ++each) {
            EXPECT_EQ(kept[each].typValue, meansUv[each]) << atOnce << " " << each;
        }
    }
}

// The window of each stretch that an edge ends, from the frame's start on, is summarised as a level of it would be; an
// engine reads only what has been told ready, and nothing once the summaries were stopped before they began.
TEST(WindowLevels, EachEdgeHasTheSummaryOfItsWindowOnceItIsReady) {
    const WAVE_DATA frame = NoisySquareWave();
    const std::vector<ev::LineSamples> lines = {ev::LineSamples(frame, 0), ev::LineSamples(frame, 0)};
    const std::vector<ev::LineEdges> edges(2, lines[0].FindEdges(BandOf(lines[0])));
    const std::vector<int64_t>& at = edges[0].samples;
    ASSERT_GT(at.size(), 300U);
    // A low stretch from 10 % of its samples to 60 %, a high one from 25 % to 100 %.
    const ev::LevelWindow window{.lowFirst = 0.1, .lowEnd = 0.6, .highFirst = 0.25, .highEnd = 1};
    const std::vector<uint8_t> onlyTheFirst = {1, 0};

    ev::WindowLevels stopped;
    stopped.Prepare(edges, onlyTheFirst, window);
    stopped.Stop();
    stopped.Summarise(lines);
    EXPECT_EQ(ev::WindowLevels::Reader(&stopped).Ready(0, 0), nullptr);

    ev::WindowLevels levels;
    levels.Prepare(edges, onlyTheFirst, window);
    ev::WindowLevels::Reader reader(&levels);
    EXPECT_EQ(reader.Ready(0, 0), nullptr);
    levels.Summarise(lines);
    for (size_t edge = 0; edge < at.size(); ++edge) {
        const int64_t first = edge > 0 ? at[edge - 1] : 0;
        const int64_t length = at[edge] - first;
        const bool low = edges[0].DirectionOf(edge) == ev::Edge::Rising;
        // Shares of the samples, cut to whole ones.
        const ev::Stretch part{first + (low ? length / 10 : length / 4), first + (low ? length * 6 / 10 : length)};
        const ev::LevelSummary expected = lines[1].Summarise(part);
        const ev::LevelSummary* const ready = reader.Ready(0, edge);
        ASSERT_NE(ready, nullptr) << edge;
        ASSERT_EQ(std::tuple(ready->count, ready->sumMv, ready->lowestMv, ready->highestMv),
                  std::tuple(expected.count, expected.sumMv, expected.lowestMv, expected.highestMv))
            << edge;
        EXPECT_EQ(reader.Ready(1, edge), nullptr);
    }
    levels.Clear();
    EXPECT_EQ(ev::WindowLevels::Reader(&levels).Ready(0, 0), nullptr);
}

namespace {

/// Writes down what the tracker tells an engine at each item and at each edge, of the lines and of some points on them.
class TrackerLog final : public ev::BusEngine {
public:
    TrackerLog(const ev::EdgeTracker& tracker, std::span<const ev::CrossingPoint> points)
        : m_tracker(tracker), m_points(points) {}

    void OnItem(size_t index) override {
        std::vector<double>& row = items.emplace_back();
        row.insert(row.end(), {static_cast<double>(index), Sample()});
        AddLatches(row);
    }
    void OnEdges() override {
        std::vector<double>& row = edges.emplace_back();
        row.push_back(Sample());
        for (int channel = 0; channel < 2; ++channel) {
            const ev::Stretch ended = m_tracker.EndedStretch(channel);
            row.insert(row.end(), {static_cast<double>(m_tracker.IsHigh(channel)),
                                   static_cast<double>(m_tracker.SawWholeStretch(channel)),
                                   static_cast<double>(ended.first), static_cast<double>(ended.end)});
        }
        AddLatches(row);
    }

    std::vector<std::vector<double>> items;
    std::vector<std::vector<double>> edges;

private:
    double Sample() const { return static_cast<double>(m_tracker.Sample()); }
    void AddLatches(std::vector<double>& row) const {
        // None reads as -1, which no sample is.
        for (const ev::CrossingPoint& point : m_points) {
            row.push_back(m_tracker.LatestCrossing(point).value_or(-1));
            row.push_back(m_tracker.PreviousCrossing(point).value_or(-1));
        }
    }

    const ev::EdgeTracker& m_tracker;
    std::span<const ev::CrossingPoint> m_points;
};

}  // namespace

TEST(EdgeTracker, ALegOfAWalkSeesWhatTheWholeWalkSeesThere) {
    // Two lines of pulses whose heights vary, so that some edges do not cross the outer levels. Some pulses ramp over
    // a few samples, so that a line crosses an outer level after its edge.
    constexpr int kSamples = 6'000;
    std::mt19937 random(7);
    FrameBuilder builder(kSamples, 1'000'000);
    for (int channel = 0; channel < 2; ++channel) {
        std::vector<int> codes;
        for (bool high = false; std::ssize(codes) < kSamples; high = !high) {
            const int code = high ? 150 + static_cast<int>(random() % 70) : static_cast<int>(random() % 60);
            const int from = codes.empty() ? code : codes.back();
            const int ramp = static_cast<int>(random() % 4);
            for (int step = 1; step <= ramp; ++step) {
                codes.push_back(from + (code - from) * step / (ramp + 1));
            }
            codes.insert(codes.end(), 6 + channel * 5 + random() % 9, code);
        }
        codes.resize(kSamples);
        // A code of 0 and of 200 where the levels are read.
        codes[0] = 0;
        codes[1] = 200;
        builder.Codes(channel, codes);
    }
    const WAVE_DATA frame = builder.Build();
    const std::vector<ev::LineSamples> lines = {ev::LineSamples(frame, 0), ev::LineSamples(frame, 1)};
    const double zeroMv = lines[0].MillivoltsAt(0);
    const auto mv = [&](int code) { return zeroMv + (lines[0].MillivoltsAt(1) - zeroMv) * code / 200; };
    const ev::Hysteresis band{mv(70), mv(100), mv(130)};
    std::vector<ev::EVTestItem> definitions;
    std::vector<ev::CrossingPoint> points;
    for (const int channel : {0, 1}) {
        for (const int code : {30, 100, 190}) {
            for (const ev::Edge edge : {ev::Edge::Rising, ev::Edge::Falling}) {
                const ev::CrossingPoint point{channel, edge, static_cast<int32_t>(mv(code))};
                definitions.push_back(
                    {.ref = {EvGroup::Timing, static_cast<int32_t>(definitions.size())}, .start = point, .end = point});
                points.push_back(point);
            }
        }
    }
    std::vector<ev::LineEdges> edges;
    for (const ev::LineSamples& line : lines) {
        edges.push_back(line.FindEdges(band));
    }
    // Items at random places, some of them shared.
    std::vector<int64_t> positions;
    for (int item = 0; item < 40; ++item) {
        positions.push_back(random() % kSamples);
    }
    std::ranges::sort(positions);
    positions[7] = positions[8] = positions[9];

    // The crossings found before the edges, or by the tracker as it takes them, or every crossing found beforehand.
    std::vector<ev::FoundEdges::BeforeEdges> before(lines.size());
    std::vector<std::vector<ev::LevelCrossing>> crossings(lines.size());
    const std::vector<int32_t> levelsMv = ev::LevelsOf(definitions);
    for (size_t line = 0; line < lines.size(); ++line) {
        before[line].levelsMv = ev::LevelsOnLine(definitions, lines[line].Channel());
        before[line].crossings.resize(edges[line].samples.size() * before[line].levelsMv.size());
        ev::FindCrossingsBeforeEdges(lines[line], edges[line], 0, edges[line].samples.size(), before[line]);
        ev::LineEdges same;
        lines[line].FindEdgesAndCrossings(band, levelsMv, same, crossings[line]);
        ASSERT_EQ(same.samples, edges[line].samples);
    }
    enum class Latching { AtEdges, FoundBefore, EveryCrossing };
    for (const Latching latching : {Latching::AtEdges, Latching::FoundBefore, Latching::EveryCrossing}) {
        SCOPED_TRACE(static_cast<int>(latching));
        const bool everyCrossing = latching == Latching::EveryCrossing;
        ev::FoundEdges found{.edges = edges};
        if (latching == Latching::FoundBefore) {
            found.beforeEdges = before;
        }
        if (everyCrossing) {
            found.crossings = crossings;
            found.crossingLevelsMv = levelsMv;
        }
        const auto walk = [&](const ev::EdgeTracker::Leg& leg) {
            ev::EdgeTracker tracker(lines, found, levelsMv, 1'000'000, everyCrossing, definitions);
            TrackerLog log(tracker, points);
            tracker.Walk(positions, log, leg);
            return log;
        };
        const TrackerLog whole = walk({});
        ASSERT_EQ(whole.items.size(), positions.size());
        ASSERT_GT(whole.edges.size(), 600U);
        // Each leg from an item, or from an edge of a line, to the third item after it, or to the frame's end.
        const auto check = [&](const ev::EdgeTracker::Leg& from, size_t endItem) {
            const double firstSample =
                from.firstSample ? static_cast<double>(*from.firstSample) : whole.items[from.firstItem][1];
            const double endSample = endItem < positions.size() ? whole.items[endItem][1] : kSamples;
            ev::EdgeTracker::Leg leg = from;
            leg.endSample = static_cast<int64_t>(endSample);
            const TrackerLog walked = walk(leg);
            // The items before the leg are told without their edges, so only where they are.
            ASSERT_EQ(walked.items.size(), endItem);
            for (size_t item = 0; item < endItem; ++item) {
                const auto told = [&](const std::vector<double>& row) {
                    return std::vector(row.begin(), item < from.firstItem ? row.begin() + 2 : row.end());
                };
                EXPECT_EQ(told(walked.items[item]), told(whole.items[item])) << item;
            }
            std::vector<std::vector<double>> expected;
            std::ranges::copy_if(whole.edges, std::back_inserter(expected), [&](const std::vector<double>& row) {
                return row[0] >= firstSample && row[0] < endSample;
            });
            EXPECT_EQ(walked.edges, expected);
        };
        for (size_t first = 1; first < positions.size(); ++first) {
            SCOPED_TRACE(first);
            check({.firstItem = first}, std::min(first + 3, positions.size()));
        }
        for (size_t edge = 1; edge < edges[1].samples.size(); edge += 37) {
            const int64_t sample = edges[1].samples[edge];
            SCOPED_TRACE(sample);
            const auto firstItem = static_cast<size_t>(
                std::ranges::find_if(whole.items, [&](const std::vector<double>& item) { return item[1] >= sample; }) -
                whole.items.begin());
            check({.firstItem = firstItem, .firstSample = sample}, std::min(firstItem + 3, positions.size()));
        }
    }
}

TEST(EdgeTracker, AChannelThatIsNoneOfItsLinesHasNoEdgesAndNoCrossings) {
    // Channel 0 toggles; the tracker follows only it, and is asked of channels it has no line for.
    constexpr int kSamples = 256;
    std::vector<int> codes;
    for (int sample = 0; sample < kSamples; ++sample) {
        codes.push_back((sample / 16) % 2 == 0 ? 0 : 200);
    }
    const WAVE_DATA frame = FrameBuilder(kSamples, 1'000'000).Codes(0, codes).Codes(1, codes).Build();
    const std::vector<ev::LineSamples> lines = {ev::LineSamples(frame, 0)};
    const double middleMv = (lines[0].MillivoltsAt(0) + lines[0].MillivoltsAt(16)) / 2;
    const auto levelMv = static_cast<int32_t>(middleMv);
    const ev::EVTestItem definition{
        .ref = {EvGroup::Timing, 0}, .start = {0, ev::Edge::Rising, levelMv}, .end = {1, ev::Edge::Falling, levelMv}};
    ev::EdgeTracker tracker(lines, {middleMv - 10, middleMv, middleMv + 10}, ev::LevelsOf({&definition, 1}), 1'000'000);

    struct Asker final : ev::BusEngine {
        Asker(const ev::EdgeTracker& tracker, const ev::EVTestItem& definition)
            : tracker(tracker), definition(definition) {}
        void OnItem(size_t /*index*/) override {}
        void OnEdges() override {
            ++edges;
            for (const int channel : {1, 7, -1, WFM_LIST::kChannelBits + 3}) {
                SCOPED_TRACE(channel);
                EXPECT_FALSE(tracker.LineOf(channel));
                EXPECT_FALSE(tracker.EdgeOf(channel));
                EXPECT_FALSE(tracker.IsHigh(channel));
                EXPECT_FALSE(tracker.SawWholeStretch(channel));
                EXPECT_EQ(tracker.EndedStretch(channel), ev::Stretch());
                EXPECT_TRUE(tracker.EdgesOf(channel).samples.empty());
                EXPECT_EQ(tracker.Samples(channel).Count(), 0);
                EXPECT_EQ(tracker.FoundBeforeEdges(channel), nullptr);
                EXPECT_FALSE(tracker.LatestCrossing({channel, ev::Edge::Rising, definition.start.levelMv}));
            }
            EXPECT_FALSE(tracker.Interval(definition));
            EXPECT_FALSE(tracker.Level(definition));
        }
        const ev::EdgeTracker& tracker;
        const ev::EVTestItem& definition;
        int edges = 0;
    } asker(tracker, definition);
    tracker.Walk({}, asker);
    EXPECT_EQ(asker.edges, kSamples / 16 - 1);

    // Nor does a tracker without lines read any.
    ev::EdgeTracker none({}, {middleMv - 10, middleMv, middleMv + 10}, {}, 1'000'000);
    none.Walk({}, asker);
    EXPECT_EQ(asker.edges, kSamples / 16 - 1);
    EXPECT_FALSE(none.EdgeOf(0));
}
