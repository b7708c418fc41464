// The I3C engine on bus words written by hand, where the plug-in does not decode the traffic, and the grouping of
// ternary symbols. Lines are a code a millivolt at 500 MS/s, 2 ns a sample, and step within a sample: a rise crosses
// 30 % 0.3 of a sample after the sample before and 70 % 0.7 after it, a fall the other way round.

#include "apicore/analysers/i3c/i3c_engine.h"

#include <gmock/gmock.h>

#include "apicore/analysers/i3c/i3c_items.h"
#include "common/decode/buses/i3c_decoder.h"
#include "common/validation/models/ev_models.h"
#include "tests/apicore/analysers/i3c_lines.h"

namespace {

using ev::ItemRef;

constexpr int64_t kSampleRate = 500'000'000;
constexpr int64_t kPsPerSample = 2000;
constexpr int kHighMv = 1800;
constexpr uint32_t kContext = 1u << 24;
constexpr uint32_t kBit = 1u << 27;

/// Levels that change at the given samples, from a start level.
std::vector<int> Line(int samples, bool high, std::initializer_list<int> changes) {
    std::vector<int> line;
    auto change = changes.begin();
    for (int sample = 0; sample < samples; ++sample) {
        for (; change != changes.end() && *change == sample; ++change) {
            high = !high;
        }
        line.push_back(high ? kHighMv : 0);
    }
    return line;
}

WAVE_DATA Frame(const std::vector<int>& scl, const std::vector<int>& sda) {
    return MillivoltFrame(scl, sda, kSampleRate);
}

/// Idle, a START, then the context and the bit item of one field.
ev::BusItems FieldAfterStart(uint32_t field, int64_t fieldSample) {
    return {.positions = {0, 10, fieldSample, fieldSample},
            .codes = {kContext | 1, kContext | 2, kContext | field, kBit},
            .psPerSample = kPsPerSample};
}

/// The definitions of these timing and frequency rows, without limits, on SCL (channel 0) and SDA (1) of a 1.8 V bus.
std::vector<ev::EVTestItem> Definitions(std::initializer_list<int> timingRows,
                                        std::initializer_list<int> frequencyRows = {}) {
    EV_SETTINGS settings = DefaultEvSettings(EvProtocolId::I3c);
    LimitBlock limits(settings.limitArea, I3cLimitLayout());
    for (const int group : {EvGroup::Frequency, EvGroup::Timing, EvGroup::Voltage}) {
        for (int row = 0; row < limits.RowCount(group); ++row) {
            limits.Set(group, row, {});
        }
    }
    for (const int row : timingRows) {
        limits.Set(EvGroup::Timing, row, {.enabled = true});
    }
    for (const int row : frequencyRows) {
        limits.Set(EvGroup::Frequency, row, {.enabled = true});
    }
    const std::vector<int> channels = {0, 1};
    const std::vector<int> levels = {90, 540, 1260, 1710};
    return ev::ExpandItems(ev::I3cItemTable(), limits, channels, levels);
}

ev::FrameRecords RunEngine(const WAVE_DATA& frame, std::span<const ev::EVTestItem> definitions,
                           const ev::BusItems& items) {
    const std::vector<ev::LineSamples> lines = {ev::LineSamples(frame, 0), ev::LineSamples(frame, 1)};
    ev::EdgeTracker tracker(lines, {540, 900, 1260}, ev::LevelsOf(definitions), kPsPerSample);
    ev::FrameRecords records;
    ev::PendingLevels levels;
    levels.Reset(records);
    const std::vector<int> channels = {0, 1};
    ev::I3cEngine engine({definitions, channels, items, tracker, records, levels}, {.lowMv = 540, .highMv = 1260});
    tracker.Walk(items.positions, engine);
    return records;
}

std::vector<double> Values(ev::FrameRecords& records, int timingRow) {
    std::vector<double> values;
    for (const ev::EVAcqRecord& record : records[{EvGroup::Timing, timingRow}]) {
        values.push_back(record.value);
    }
    return values;
}

}  // namespace

TEST(TernarySymbols, EdgesWithin12Point8NsOfTheFirstEndFormOneSymbol) {
    ev::TernarySymbols symbols;
    const auto edge = [](double startNs, double endNs, int channel) {
        return ev::SymbolEdge{startNs * 1000, endNs * 1000, channel, 0, 0};
    };
    EXPECT_FALSE(symbols.Add(edge(0, 1, 0)));
    EXPECT_FALSE(symbols.Add(edge(10, 11, 1))) << "10 ns after the first end";
    // 13 ns after the first end: a symbol of its own, and the gap to the one before.
    EXPECT_FALSE(symbols.Add(edge(50, 51, 0)));
    const auto gap = symbols.Add(edge(63, 64, 1));
    ASSERT_TRUE(gap);
    EXPECT_EQ(std::tuple(gap->SymbolPs(), gap->EyePs()), std::tuple(49'000.0, 39'000.0));
    EXPECT_FALSE(symbols.CloseBefore(76'800)) << "12.8 ns after its end it is still open";
    const auto last = symbols.CloseBefore(76'801);
    ASSERT_TRUE(last);
    EXPECT_EQ(std::tuple(last->SymbolPs(), last->first.channel, last->next.channel), std::tuple(12'000.0, 0, 1));

    symbols.Reset();
    EXPECT_FALSE(symbols.Add(edge(0, 1, 0)));
    EXPECT_FALSE(symbols.Add(edge(2, 3, 0))) << "a line that moves again starts a symbol";
    const auto again = symbols.Add(edge(20, 21, 1));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->SymbolPs(), 1000);
}

// In a ternary command, SCL falls at sample 200 and SDA at 205, one symbol; SCL rises at 300 and SDA at 307, whose ends
// lie 14 ns apart, two symbols. Symbol times run from the end of a symbol's first edge to the start of the next one,
// eye times from its latest end: 598,600 - 399,400 and - 409,400 ps, then 612,600 - 599,400 ps.
TEST(I3cEngine, TernarySymbolsAreTimedBetweenEdges) {
    const WAVE_DATA frame = Frame(Line(500, true, {200, 300}), Line(500, true, {205, 307}));
    const std::vector<ev::EVTestItem> definitions = Definitions({I3cTiming::Symbol, I3cTiming::Eye, I3cTiming::Edge});
    ev::FrameRecords records = RunEngine(frame, definitions, FieldAfterStart(33, 60));
    EXPECT_THAT(Values(records, I3cTiming::Symbol), testing::ElementsAre(199'200, 13'200));
    EXPECT_THAT(Values(records, I3cTiming::Eye), testing::ElementsAre(189'200, 13'200));
    const ev::EVAcqRecord& eye = records[{EvGroup::Timing, I3cTiming::Eye}].front();
    EXPECT_EQ(std::tuple(eye.startChannel, eye.endChannel, eye.anchor, eye.startLevel),
              std::tuple(1, 0, 409'400.0, 540'000.0));

    // The same edges in an SDR data byte are no symbols.
    ev::FrameRecords sdr = RunEngine(frame, definitions, FieldAfterStart(14, 60));
    EXPECT_THAT(Values(sdr, I3cTiming::Symbol), testing::IsEmpty());
}

// In a ternary data word SCL falls at sample 100 and SDA at 103, one symbol in which both lines change; then SCL rises
// at 200 and SDA at 220, two symbols. Both falls cross 30 % at 0.7 of their sample: a skew of 3 samples, 6,000 ps.
// Edges of successive symbols are no skew, although SDA's fall comes after SCL's and SCL's rise after SDA's fall.
// SDA falling 8 samples after SCL is a symbol of its own, which comes too soon: from SCL's end at 99.7 to SDA's start
// at 107.3, 15,200 ps, and then to SCL's rise crossing 30 % at 199.3, 183,200 ps after SDA's end at 107.7.
TEST(I3cEngine, ASkewIsTakenWithinOneSymbol) {
    const std::vector<ev::EVTestItem> definitions = Definitions({I3cTiming::Skew, I3cTiming::Symbol});
    const WAVE_DATA frame = Frame(Line(300, true, {100, 200}), Line(300, true, {103, 220}));
    ev::FrameRecords records = RunEngine(frame, definitions, FieldAfterStart(34, 60));
    EXPECT_THAT(Values(records, I3cTiming::Skew), testing::ElementsAre(6'000));
    const ev::EVAcqRecord& skew = records[{EvGroup::Timing, I3cTiming::Skew}].front();
    EXPECT_EQ(std::tuple(skew.startChannel, skew.endChannel), std::tuple(0, 1));

    const WAVE_DATA late = Frame(Line(300, true, {100, 200}), Line(300, true, {108}));
    ev::FrameRecords apart = RunEngine(late, definitions, FieldAfterStart(34, 60));
    EXPECT_THAT(Values(apart, I3cTiming::Skew), testing::IsEmpty());
    EXPECT_THAT(Values(apart, I3cTiming::Symbol), testing::ElementsAre(15'200, 183'200));
}

// A ternary data word whose SCL falls at 100 and 200: a clock from one fall to the next.
TEST(I3cEngine, AClockRunsFromAnEdgeToTheNextOfItsKind) {
    const WAVE_DATA frame = Frame(Line(300, true, {100, 150, 200}), Line(300, true, {}));
    ev::FrameRecords records = RunEngine(frame, Definitions({I3cTiming::SymbolClock}), FieldAfterStart(34, 60));
    EXPECT_THAT(Values(records, I3cTiming::SymbolClock), testing::ElementsAre(200'000));
}

// Two write-data fields after a START at 10, the first opened by the SCL fall at 60, the second placed at 150, between
// edges. SCL falls at 60, 100, 160 and 200 and rises between them; SDA rises at 65, falls at 105 and rises at 165,
// each 4.6 samples after the fall before it crosses 30 % (a fall crosses 30 % at 0.7 of its sample, SDA 70 % at 0.3
// and a rise 30 % at 0.3): 9,200 ps. A time is measured within a field only from an edge that came in it, and a
// period only between two of its own: of the holds only the one at 105, and of the periods 60-100 and 160-200, 40
// samples, 12.5 MHz; the fall at 160 has only 160 in the second field behind it.
TEST(I3cEngine, AFieldMeasuresOnlyFromEdgesThatCameInIt) {
    const WAVE_DATA frame =
        Frame(Line(260, true, {60, 80, 100, 120, 160, 180, 200, 220}), Line(260, true, {10, 65, 105, 165}));
    const ev::BusItems items{.positions = {0, 10, 60, 60, 150, 150},
                             .codes = {kContext | 1, kContext | 2, kContext | 14, kBit | 0x5A, kContext | 14, kBit},
                             .psPerSample = kPsPerSample};
    const std::vector<ev::EVTestItem> definitions =
        Definitions({I3cTiming::HoldController}, {I3cFrequency::PushPullScl});
    ev::FrameRecords records = RunEngine(frame, definitions, items);
    EXPECT_THAT(Values(records, I3cTiming::HoldController), testing::ElementsAre(9'200));
    std::vector<double> hertz;
    for (const ev::EVAcqRecord& record : records[{EvGroup::Frequency, I3cFrequency::PushPullScl}]) {
        hertz.push_back(record.value);
    }
    EXPECT_THAT(hertz, testing::ElementsAre(12'500'000, 12'500'000));
}

// In an HDR-DDR command SCL falls at 100 and rises at 140. SDA rises at 110 and, with a glitch, falls again at 120:
// then only its fall is a set-up, 139.3 - 119.7 samples; without one its rise is, 139.3 - 109.7.
TEST(I3cEngine, StrictItemsNeedTheStartLineToHoldUntilTheEnd) {
    const std::vector<ev::EVTestItem> definitions = Definitions({I3cTiming::SetupPushPull});
    const ev::BusItems command = FieldAfterStart(24, 50);
    const std::vector<int> scl = Line(200, true, {100, 140});
    ev::FrameRecords glitch = RunEngine(Frame(scl, Line(200, false, {110, 120})), definitions, command);
    EXPECT_THAT(Values(glitch, I3cTiming::SetupPushPull), testing::ElementsAre(39'200));
    ev::FrameRecords clean = RunEngine(Frame(scl, Line(200, false, {110})), definitions, command);
    EXPECT_THAT(Values(clean, I3cTiming::SetupPushPull), testing::ElementsAre(59'200));
}

// An HDR-DDR data word that the target drives: SCL falls at 100 and rises at 140. SDA that falls in the same sample
// as SCL rises crosses 70 % at 139.3, before SCL does at 139.7, while SCL's rise is under way: a hold from the rise
// of -0.4 samples. Falling 5 samples later it holds 4.6.
TEST(I3cEngine, AStrictHoldOfDataThatMoveAsTheClockRisesIsBelowZero) {
    const std::vector<ev::EVTestItem> definitions = Definitions({I3cTiming::HoldTarget});
    const ev::BusItems word{.positions = {0, 10, 50, 50},
                            .codes = {kContext | 1, kContext | 2, kContext | 25, kBit},
                            .psPerSample = kPsPerSample,
                            .companionPositions = {50},
                            .companionCodes = {i3c::kTargetDrives}};
    const std::vector<int> scl = Line(200, true, {100, 140});
    for (const auto& [fall, hold] : {std::pair(140, -800.0), {145, 9'200.0}}) {
        ev::FrameRecords records = RunEngine(Frame(scl, Line(200, true, {fall})), definitions, word);
        EXPECT_THAT(Values(records, I3cTiming::HoldTarget), testing::ElementsAre(hold)) << fall;
    }
}

// SCL falls at 100 after a START at 50, and then rises and falls in turn every 10 samples: an optimised 7E/W runs
// push-pull from its first rise, at 110, to the fall after its eighth, at 260, where the ACK begins.
TEST(I3cBusWords, AnOptimisedHeaderIsPushPullFromItsFirstRiseToTheFallAfterItsRwBit) {
    ev::LineEdges scl{.startsHigh = true};
    for (int64_t sample = 100; sample <= 260; sample += 10) {
        scl.samples.push_back(sample);
    }
    const ev::BusItems items{
        .positions = {0, 50, 100, 100, 240, 240, 260, 260},
        .codes = {kContext | 1, kContext | 2, kContext | 12, kBit | 0xFC, kContext | 7, kBit, kContext | 8, kBit},
        .psPerSample = kPsPerSample};
    const WAVE_DATA idle = Frame({0}, {0});
    const ev::LineSamples sda(idle, 1);
    const ev::LineEdges noEdges;
    const ev::SdaRises rises(sda, noEdges, 540, 1260);
    const auto words = [&](I3cHeaderOptimization header, const ev::LineEdges& edges) {
        return ev::ReadI3cBusWords(items, edges, rises, {.header = header});
    };
    const ev::I3cBusWords optimised = words(I3cHeaderOptimization::On, scl);
    const ev::I3cBusState& header = optimised.states[3];
    EXPECT_EQ(std::tuple(header.pushPullFirst, header.pushPullEnd), std::tuple(110, 260));
    EXPECT_EQ(std::tuple(optimised.states[5].pushPullFirst, optimised.states[7].pushPullFirst), std::tuple(110, -1));
    EXPECT_EQ(optimised.firstBroadcastWrite, 3);
    // Its stretch before the first rise is open drain; an edge at the rise still belongs to it, unless it is a rise
    // time, which belongs to the push-pull stretch that it opens.
    using namespace ev::I3cCondition;
    const auto driven = [&](int64_t sample, bool transition) {
        return header.SegmentAt(sample, transition) & (kOpenDrain | kPushPull);
    };
    EXPECT_EQ(std::tuple(driven(109, false), driven(110, false), driven(110, true), driven(200, false)),
              std::tuple(kOpenDrain, kOpenDrain, kPushPull, kPushPull));
    EXPECT_EQ(std::tuple(driven(260, false), driven(260, true), driven(261, false)),
              std::tuple(kPushPull, kOpenDrain, kOpenDrain));

    // Without the setting, or when the frame ends before the fall after the eighth rise, there is no window.
    EXPECT_EQ(words(I3cHeaderOptimization::Off, scl).states[3].pushPullFirst, -1);
    ev::LineEdges cut = scl;
    cut.samples.pop_back();
    EXPECT_EQ(words(I3cHeaderOptimization::On, cut).states[3].pushPullFirst, -1);
    // The first 7E/W of a capture stays open drain where the setting says so.
    EXPECT_EQ(words(I3cHeaderOptimization::OnFirstOfEachCapture, scl).states[3].pushPullFirst, -1);
}

// The words after ENTHDR run in the class of their mode: DDR's own, HDR-BT's, and the ternary one.
TEST(I3cBusWords, HdrWordsRunInTheClassOfTheirMode) {
    const auto classOf = [](uint32_t field) {
        const ev::BusItems items{.positions = {0, 10, 20, 30, 30},
                                 .codes = {kContext | 1, kContext | 2, kContext | 12, kContext | field, kBit | 0x80},
                                 .psPerSample = kPsPerSample};
        const WAVE_DATA idle = Frame({0}, {0});
        const ev::LineSamples sda(idle, 1);
        const ev::LineEdges noEdges;
        const ev::SdaRises rises(sda, noEdges, 540, 1260);
        using namespace ev::I3cCondition;
        return ev::ReadI3cBusWords(items, noEdges, rises, {}).states.back().segment &
               (kLegacy | kSdr | kDdr | kBulk | kTernary);
    };
    using namespace ev::I3cCondition;
    EXPECT_EQ(std::tuple(classOf(24), classOf(25), classOf(26)), std::tuple(kDdr, kDdr, kDdr));
    EXPECT_EQ(std::tuple(classOf(27), classOf(28), classOf(29)), std::tuple(kBulk, kBulk, kBulk));
    EXPECT_EQ(std::tuple(classOf(33), classOf(34)), std::tuple(kTernary, kTernary));
}
