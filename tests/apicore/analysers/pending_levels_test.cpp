#include "apicore/analysers/common/pending_levels.h"

#include <gmock/gmock.h>

#include "apicore/analysers/common/line_samples.h"
#include "apicore/analysers/i2c/i2c_items.h"
#include "tests/apicore/analysers/noisy_square_wave.h"
#include "tests/support/frames/frame_builder.h"

namespace {

using namespace ev::i2c_terms;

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

TEST(PendingLevels, StretchesSummarisedBeforeTheWalkAreTakenOnlyWhereTwoEdgesBoundThem) {
    const WAVE_DATA frame = NoisySquareWave();
    const std::vector<ev::LineSamples> lines = {ev::LineSamples(frame, 0)};
    const std::vector<ev::LineEdges> edges = {lines[0].FindEdges(BandOf(lines[0]))};
    const std::vector<ev::EdgeSample>& at = edges[0].samples;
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
        if (const std::optional<ev::LevelSummary> kept = found.byLine[0].At(edge)) {
            const ev::LevelSummary& each = *kept;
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
        if (notFound(edge)) {
            found.byLine[0].SetNotFound(edge);
        } else {
            found.byLine[0].Set(edge,
                                {.count = 1, .sumMv = -static_cast<int64_t>(edge), .lowestMv = 0, .highestMv = 0});
        }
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
    const std::vector<ev::EdgeSample>& at = edges[0].samples;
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
        if (const std::optional<ev::LevelSummary> kept = found.byLine[0].At(edge)) {
            const ev::LevelSummary& each = *kept;
            ASSERT_EQ(std::tuple(each.count, each.sumMv, each.sumSquaresMv, each.lowestMv, each.highestMv),
                      std::tuple(expected[edge].count, expected[edge].sumMv, expected[edge].sumSquaresMv,
                                 expected[edge].lowestMv, expected[edge].highestMv))
                << edge;
        }
    }

    // Each summary is marked with its edge, so that a record tells where its levels came from.
    for (size_t edge = 1; edge < at.size(); ++edge) {
        found.byLine[0].Set(edge, {.count = 1, .sumMv = -static_cast<int64_t>(edge), .lowestMv = 0, .highestMv = 0});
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

// A summary is read back as it was kept, or not at all where its figures do not fit the compact form: never changed.
TEST(PendingLevels, KeptSummariesGiveBackEachAsItWasOrNothing) {
    constexpr int64_t kSquaresEnd = int64_t{1} << 48;
    struct Case {
        const char* name;
        ev::LevelSummary summary;
        bool kept;
    };
    const Case cases[] = {
        {"a high level",
         {.count = 12, .sumMv = 39'600, .sumSquaresMv = 130'680'000, .lowestMv = 3200, .highestMv = 3400},
         true},
        {"a negative level",
         {.count = 5, .sumMv = -5'000, .sumSquaresMv = 5'000'000, .lowestMv = -1100, .highestMv = -900},
         true},
        {"empty", {}, true},
        {"empty with extremes", {.count = 0, .lowestMv = 0, .highestMv = 0}, false},
        {"the most samples",
         {.count = 65'534, .sumMv = 65'534, .sumSquaresMv = 65'534, .lowestMv = 1, .highestMv = 1},
         true},
        {"too many samples",
         {.count = 65'535, .sumMv = 65'535, .sumSquaresMv = 65'535, .lowestMv = 1, .highestMv = 1},
         false},
        {"a negative count", {.count = -1}, false},
        {"the lowest sum", {.count = 2, .sumMv = INT32_MIN, .sumSquaresMv = 1, .lowestMv = -1, .highestMv = 1}, true},
        {"too high a sum",
         {.count = 2, .sumMv = int64_t{INT32_MAX} + 1, .sumSquaresMv = 1, .lowestMv = 1, .highestMv = 1},
         false},
        {"the most squares",
         {.count = 2, .sumMv = 2, .sumSquaresMv = kSquaresEnd - 1, .lowestMv = 1, .highestMv = 1},
         true},
        {"too many squares",
         {.count = 2, .sumMv = 2, .sumSquaresMv = kSquaresEnd, .lowestMv = 1, .highestMv = 1},
         false},
        {"negative squares", {.count = 2, .sumMv = 2, .sumSquaresMv = -1, .lowestMv = 1, .highestMv = 1}, false},
        {"extremes at 16 bits",
         {.count = 2, .sumMv = 0, .sumSquaresMv = 2, .lowestMv = -32'768, .highestMv = 32'767},
         true},
        {"too low a lowest", {.count = 2, .sumMv = 0, .sumSquaresMv = 2, .lowestMv = -32'769, .highestMv = 0}, false},
        {"too high a highest", {.count = 2, .sumMv = 0, .sumSquaresMv = 2, .lowestMv = 0, .highestMv = 32'768}, false},
    };
    ev::KeptSummaries kept;
    kept.resize(std::size(cases) + 1);
    EXPECT_FALSE(kept.At(std::size(cases)).has_value()) << "added ones are not found";
    for (size_t each = 0; each < std::size(cases); ++each) {
        kept.Set(each, cases[each].summary);
    }
    for (size_t each = 0; each < std::size(cases); ++each) {
        const ev::LevelSummary& was = cases[each].summary;
        const std::optional<ev::LevelSummary> back = kept.At(each);
        ASSERT_EQ(back.has_value(), cases[each].kept) << cases[each].name;
        if (back) {
            EXPECT_EQ(std::tuple(back->count, back->sumMv, back->sumSquaresMv, back->lowestMv, back->highestMv),
                      std::tuple(was.count, was.sumMv, was.sumSquaresMv, was.lowestMv, was.highestMv))
                << cases[each].name;
        }
    }
    // A kept one is marked not found again.
    kept.SetNotFound(0);
    EXPECT_FALSE(kept.At(0).has_value());
}
