#include "apicore/analysers/common/edge_tracker.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <bit>
#include <random>

#include "apicore/analysers/common/line_samples.h"
#include "apicore/analysers/i2c/i2c_items.h"
#include "tests/support/frames/frame_builder.h"

namespace {

using namespace ev::i2c_terms;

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
    /// What it has written down of the items.
    std::optional<std::any> ItemState() const override { return items; }
    void TakeItemState(const std::any& state) override {
        items = std::any_cast<std::vector<std::vector<double>>>(state);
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
    constexpr int kSamples = 12'000;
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

    // The crossings found before the edges, or by the tracker as it takes them, or every crossing found beforehand, in
    // lists that find their fractions again when they are read, or marks of them from which each walk finds those of
    // its own stretch.
    std::vector<ev::FoundEdges::BeforeEdges> before(lines.size());
    std::vector<ev::LineCrossings> crossings(lines.size());
    std::vector<ev::CrossingMarks> marks(lines.size());
    const std::vector<int32_t> levelsMv = ev::LevelsOf(definitions);
    for (size_t line = 0; line < lines.size(); ++line) {
        before[line].levelsMv = ev::LevelsOnLine(definitions, lines[line].Channel());
        // By place, as a long frame's are, which the walk works out as it reads them.
        before[line].Resize(lines[line], edges[line].samples.size(), 0);
        ASSERT_TRUE(before[line].byPlace);
        ev::FindCrossingsBeforeEdges(lines[line], edges[line], 0, edges[line].samples.size(), before[line]);
        ev::LineEdges same;
        crossings[line].KeepFractions(false);
        lines[line].FindEdgesAndCrossings(band, levelsMv, same, crossings[line]);
        ASSERT_EQ(same.samples, edges[line].samples);
        ev::LineEdges marked;
        ev::LineEdges* const outs[] = {&marked};
        ev::LineCrossings between;
        lines[line].FindEdgesAndMarks(std::span(&band, 1), outs, levelsMv, ev::LineSamples::kMarkSpacing, between,
                                      marks[line]);
        ASSERT_EQ(marked.samples, edges[line].samples);
        ASSERT_EQ(marks[line].MarkCount(), static_cast<size_t>((kSamples - 2) / ev::LineSamples::kMarkSpacing + 1));
    }
    enum class Latching { AtEdges, FoundBefore, EveryCrossing, EveryCrossingFromMarks };
    std::optional<TrackerLog> wholeOfEveryCrossing;
    for (const Latching latching :
         {Latching::AtEdges, Latching::FoundBefore, Latching::EveryCrossing, Latching::EveryCrossingFromMarks}) {
        SCOPED_TRACE(static_cast<int>(latching));
        const bool everyCrossing = latching == Latching::EveryCrossing || latching == Latching::EveryCrossingFromMarks;
        ev::FoundEdges found{.edges = edges};
        if (latching == Latching::FoundBefore) {
            found.beforeEdges = before;
        }
        if (everyCrossing) {
            found.crossingLevelsMv = levelsMv;
        }
        if (latching == Latching::EveryCrossing) {
            found.crossings = crossings;
        }
        if (latching == Latching::EveryCrossingFromMarks) {
            found.crossingMarks = marks;
        }
        const auto walk = [&](const ev::EdgeTracker::Leg& leg) {
            ev::EdgeTracker tracker(lines, found, levelsMv, 1'000'000, everyCrossing, definitions);
            TrackerLog log(tracker, points);
            tracker.Walk(positions, log, leg);
            return log;
        };
        const TrackerLog whole = walk({});
        ASSERT_EQ(whole.items.size(), positions.size());
        ASSERT_GT(whole.edges.size(), 1200U);
        if (latching == Latching::EveryCrossing) {
            wholeOfEveryCrossing.emplace(whole);
        } else if (latching == Latching::EveryCrossingFromMarks) {
            EXPECT_EQ(whole.items, wholeOfEveryCrossing->items);
            EXPECT_EQ(whole.edges, wholeOfEveryCrossing->edges);
        }
        // Each leg from an item, or from an edge of a line, to the third item after it, or to the frame's end.
        const auto check = [&](const ev::EdgeTracker::Leg& from, size_t endItem) {
            const double firstSample =
                from.firstSample ? static_cast<double>(*from.firstSample) : whole.items[from.firstItem][1];
            const double endSample = endItem < positions.size() ? whole.items[endItem][1] : kSamples;
            ev::EdgeTracker::Leg leg = from;
            leg.endSample = static_cast<int64_t>(endSample);
            const TrackerLog walked = walk(leg);
            // An engine that takes what another was told of the items before the leg, in two steps, sees the same.
            {
                ev::EdgeTracker scoutTracker(lines, found, levelsMv, 1'000'000, everyCrossing, definitions);
                TrackerLog scout(scoutTracker, points);
                scoutTracker.TellItems(positions, scout, from.firstItem / 2);
                const std::optional<int64_t> last = scoutTracker.TellItems(positions, scout, from.firstItem);
                ASSERT_EQ(last.has_value(), from.firstItem > 0);
                ev::EdgeTracker tracker(lines, found, levelsMv, 1'000'000, everyCrossing, definitions);
                TrackerLog taken(tracker, points);
                taken.TakeItemState(*scout.ItemState());
                ev::EdgeTracker::Leg told = leg;
                told.toldThrough = last.value_or(-1);
                tracker.Walk(positions, taken, told);
                EXPECT_EQ(taken.items, walked.items);
                EXPECT_EQ(taken.edges, walked.edges);
            }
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
        // From edges of a line at random, and from the first few after each mark, whose walks know the crossings
        // before the mark from it alone.
        std::vector<size_t> firstEdges;
        for (size_t edge = 1; edge < edges[1].samples.size(); edge += 37) {
            firstEdges.push_back(edge);
        }
        for (int64_t mark = 1 + ev::LineSamples::kMarkSpacing; mark < kSamples; mark += ev::LineSamples::kMarkSpacing) {
            const auto after =
                static_cast<size_t>(std::ranges::lower_bound(edges[1].samples, mark) - edges[1].samples.begin());
            for (size_t edge = after; edge < after + 3 && edge < edges[1].samples.size(); ++edge) {
                firstEdges.push_back(edge);
            }
        }
        for (const size_t edge : firstEdges) {
            const int64_t sample = edges[1].samples[edge];
            SCOPED_TRACE(sample);
            const auto firstItem = static_cast<size_t>(
                std::ranges::find_if(whole.items, [&](const std::vector<double>& item) { return item[1] >= sample; }) -
                whole.items.begin());
            check({.firstItem = firstItem, .firstSample = sample}, std::min(firstItem + 3, positions.size()));
        }
    }
}

TEST(EdgeTracker, TheCrossingsKeptBeforeTheEdgesAreThoseThatASearchFinds) {
    // Pulses with ramps of a few samples, and one that overshoots a level and then holds for longer than a place
    // reaches back, so that its last crossing before the fall lies far from the edge. Byte codes are kept as places,
    // wider ones as fractional samples; either way each crossing is the very one that a search from the edge before
    // finds.
    struct Case {
        int bits;
        bool byPlace;
    };
    for (const Case& each : {Case{8, true}, Case{12, false}}) {
        SCOPED_TRACE(each.bits);
        const int scale = 1 << (each.bits - 8);
        // A code of 0 and of 255 first, where the levels are read.
        std::vector<int> codes = {0, 255 * scale};
        const auto hold = [&](int code, int samples) { codes.insert(codes.end(), samples, code * scale); };
        std::mt19937 random(11);
        for (int pulse = 0; pulse < 40; ++pulse) {
            hold(20 + static_cast<int>(random() % 10), 30 + static_cast<int>(random() % 50));
            const int ramp = static_cast<int>(random() % 5);
            for (int step = 1; step <= ramp; ++step) {
                hold(20 + 180 * step / (ramp + 1), 1);
            }
            if (pulse == 20) {
                hold(235, 3);
                hold(200, 70'000);
            } else {
                hold(190 + static_cast<int>(random() % 20), 30 + static_cast<int>(random() % 50));
            }
        }
        hold(20, 10);
        const WAVE_DATA frame = FrameBuilder(std::ssize(codes), 1'000'000'000).Bits(each.bits).Codes(0, codes).Build();
        const ev::LineSamples line(frame, 0);
        const auto mv = [&](int code) {
            return line.MillivoltsAt(0) + (line.MillivoltsAt(1) - line.MillivoltsAt(0)) * code / 255;
        };
        const ev::LineEdges edges = line.FindEdges({mv(90), mv(110), mv(130)});
        ev::FoundEdges::BeforeEdges before;
        for (const int code : {60, 110, 215}) {
            before.levelsMv.push_back(static_cast<int32_t>(mv(code)));
        }
        // Kept by place however few they are.
        before.Resize(line, edges.samples.size(), 0);
        ASSERT_EQ(before.byPlace, each.byPlace);
        ASSERT_EQ(before.Size(), edges.samples.size() * before.levelsMv.size());
        // In two pieces, as the pool searches them.
        const size_t half = edges.samples.size() / 2;
        ev::FindCrossingsBeforeEdges(line, edges, 0, half, before);
        ev::FindCrossingsBeforeEdges(line, edges, half, edges.samples.size(), before);
        size_t found = 0;
        for (size_t edge = 0; edge < edges.samples.size(); ++edge) {
            for (size_t column = 0; column < before.levelsMv.size(); ++column) {
                SCOPED_TRACE(testing::Message() << "edge " << edge << " level " << column);
                const int64_t from = edge > 0 ? edges.samples[edge - 1] : 0;
                const std::optional<double> searched =
                    line.LastCrossing(before.levelsMv[column], from, edges.samples[edge]);
                const std::optional<double> kept = before.At(line, edges, edge, column);
                ASSERT_EQ(kept.has_value(), searched.has_value());
                if (searched) {
                    // Bit for bit.
                    EXPECT_EQ(std::bit_cast<uint64_t>(*kept), std::bit_cast<uint64_t>(*searched));
                    ++found;
                }
            }
        }
        EXPECT_GT(found, edges.samples.size());
        if (each.byPlace) {
            EXPECT_TRUE(std::ranges::count(before.places, ev::LineSamples::kFarCrossing) > 0);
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
