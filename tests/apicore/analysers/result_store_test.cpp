#include "apicore/analysers/common/result_store.h"

#include <gmock/gmock.h>

#include <bit>
#include <cstring>
#include <random>

#include "apicore/analysers/common/record_images.h"
#include "apicore/analysers/common/spill_codec.h"
#include "apicore/analysers/i2c/i2c_items.h"
#include "tests/apicore/analysers/results_fixture.h"
#include "tests/support/numpy_oracle.h"

namespace {

using namespace ev::i2c_terms;

}  // namespace

TEST(ResultStore, ItsTableOfAcquisitionsKeepsTheOrderAndFindsOfAMap) {
    // Mostly added at the end, as a run does, and now and then earlier, erased or trimmed, as replays and trims do.
    ev::NumberedTable<int> table;
    std::map<int, int> map;
    std::mt19937 random(45);
    for (int step = 0; step < 4'000; ++step) {
        const int newest = map.empty() ? 0 : map.rbegin()->first;
        const int number = random() % 8 == 0 ? static_cast<int>(random() % 64) : newest + 1;
        switch (random() % 16) {
        case 0:
            ASSERT_EQ(table.find(number) == table.end(), !map.contains(number));
            if (map.contains(number)) {
                table.erase(table.find(number));
                map.erase(number);
            }
            break;
        case 1:
            table.erase(table.upper_bound(number), table.end());
            map.erase(map.upper_bound(number), map.end());
            break;
        default: table.FindOrAdd(number)->second += step; map[number] += step;
        }
        ASSERT_TRUE(std::ranges::equal(table, map, [](const auto& entry, const auto& expected) {
            return entry.first == expected.first && entry.second == expected.second;
        }));
        ASSERT_EQ(table.lower_bound(number) == table.end(), map.lower_bound(number) == map.end());
    }
    EXPECT_GT(table.size(), 100u);
    EXPECT_EQ(table.at(map.begin()->first), map.begin()->second);
    EXPECT_THROW(table.at(-1), std::out_of_range);
}

TEST(ResultStore, ALevelsStatisticsAreNumpysOnItsValuesNotOnTheSamplesBesideThem) {
    // Levels near -5 V whose records also hold their lowest and highest samples, some 0.2 V out.
    std::mt19937 random(7);
    ev::Records records;
    std::vector<double> values;
    for (int record = 0; record < 100; ++record) {
        const double value = -5'004'000.0 + static_cast<double>(random() % 2001) - 1000;
        values.push_back(std::trunc(value));
        records.push_back({.value = value,
                           .packetIndex = record / 7,
                           .minValue = value - 73'000 - static_cast<double>(random() % 1000),
                           .maxValue = value + 193'000,
                           .pass = 1});
    }
    const ev::ItemRef level{EvGroup::Voltage, 0};
    ev::ResultStore store(3, {});
    store.Register({{.ref = level}});
    store.Append(level, 1, records);
    store.RefreshStatistics();
    const ev::ItemStatistics& statistics = store.Slot(level).statistics;
    const std::vector<double> numpy = Numpy("np.min(x), np.max(x), np.std(x), np.sum(x) / len(x)", values);
    ASSERT_EQ(numpy.size(), 4U);
    EXPECT_EQ(statistics.min, numpy[0]);
    EXPECT_EQ(statistics.max, numpy[1]);
    EXPECT_NEAR(statistics.deviation, numpy[2], numpy[2] * 1e-9);
    // Whole microvolts, truncated.
    EXPECT_NEAR(statistics.mean, numpy[3], 1);
    EXPECT_EQ(statistics.count, 100);
}

// A bus whose engine judges whole units is judged again in whole units: 12.9 passes a highest 12, and 13 fails it.
TEST(ResultStore, JudgesAgainAsTheEngineJudged) {
    for (const bool wholeUnits : {false, true}) {
        SCOPED_TRACE(wholeUnits);
        ev::StatisticsRules rules;
        if (wholeUnits) {
            rules.judgedInWholeUnits = [](ev::ItemRef) { return true; };
        }
        ev::ResultStore store(3, rules);
        store.Register({{.ref = kLowTime}});
        store.Append(kLowTime, 1,
                     {{.value = 12.9, .packetIndex = 0, .pass = 1}, {.value = 11, .packetIndex = 0, .pass = 1}});
        store.Append(kLowTime, 2, {{.value = 13, .packetIndex = 0, .pass = 1}});
        const ev::EVTestItem limits{.ref = kLowTime, .hasMax = true, .maxLimit = 12};
        EXPECT_EQ(store.Rejudge(kLowTime, 1, limits), !wholeUnits);
        EXPECT_TRUE(store.Rejudge(kLowTime, 2, limits));
        EXPECT_EQ(store.FailCount(), wholeUnits ? 1 : 2);
    }
}

TEST(ResultStore, TheDeviationOfValuesThatDifferByAUnitIsNumpys) {
    // A bit rate of 9599 or 9600 bps, a ratio of tenths of a percent, and times of many picoseconds past 64 bits'
    // squares; in two acquisitions, whose sums are added.
    const std::vector<std::vector<double>> kCases = {{9599, 9599, 9600, 9599, 9600, 9599, 9599, 9600, 9599},
                                                     {21, 21, 22, 21, 23, 21, 21, 21, 22, 21, 21, 21, 21, 21, 21, 21},
                                                     {4e12 + 1, 4e12 + 3, 4e12, 4e12 + 7, 4e12 + 2},
                                                     {-5'004'312, -5'004'311, -5'004'313}};
    for (const std::vector<double>& values : kCases) {
        ev::ResultStore store(3, {});
        store.Register({{.ref = kLowTime}});
        for (size_t each = 0; each < values.size(); ++each) {
            store.Append(kLowTime, 1 + static_cast<int>(each % 2), {{.value = values[each]}});
        }
        store.RefreshStatistics();
        const std::vector<double> numpy = Numpy("np.std(x)", values);
        ASSERT_EQ(numpy.size(), 1U);
        EXPECT_NEAR(store.Slot(kLowTime).statistics.deviation, numpy[0], numpy[0] * 1e-9) << values.front();
    }
}

TEST(ResultStore, AFrameOfManyListsIsAddedUpAsEachListAlone) {
    ev::ResultStore store(3, {});
    constexpr int kRecords = 32'768;
    ev::FrameRecords frame;
    for (int item = 0; item < 4; ++item) {
        for (int record = 0; record < kRecords; ++record) {
            // Values 0 to kRecords - 1 a list, each in an order of its own; every hundredth fails, and the last two
            // items' levels span a sample either way, which is not a value of theirs.
            const double value = (record * (2 * item + 1)) % kRecords;
            frame[{item < 2 ? EvGroup::Timing : EvGroup::Voltage, item}].push_back(
                {.value = value,
                 .packetIndex = record / 10,
                 .minValue = value - 1,
                 .maxValue = value + 1,
                 .pass = static_cast<uint8_t>(record % 100 != 0)});
        }
    }
    store.Register({});
    for (int item = 0; item < 4; ++item) {
        store.items.push_back({item < 2 ? EvGroup::Timing : EvGroup::Voltage, item});
    }
    store.Append(4, frame);
    store.RefreshStatistics();
    for (int item = 0; item < 4; ++item) {
        const ev::ItemSlot& slot = store.Slot(store.items[item]);
        const ev::AcquiredValues& values = slot.acquisitions.at(4);
        EXPECT_EQ(values.count, size_t{kRecords});
        EXPECT_EQ(values.failedRecords, size_t{kRecords / 100 + 1});
        EXPECT_EQ(values.valueSum, kRecords * (kRecords - 1.0) / 2);
        ev::Records buffer;
        EXPECT_TRUE(std::ranges::all_of(store.RecordsOf(store.items[item], 4, buffer).value(),
                                        [](const ev::EVAcqRecord& each) { return each.acqNumber == 4; }));
        EXPECT_EQ(slot.statistics.sum, int64_t{kRecords} * (kRecords - 1) / 2);
        EXPECT_EQ(slot.statistics.min, 0);
        EXPECT_EQ(slot.statistics.max, kRecords - 1);
    }
    EXPECT_EQ(store.FailCount(), 1);
}

TEST(ResultStore, AFrameInLegsIsAddedUpAsItsListsJoined) {
    // Values with fractions, whose sums depend on their order; an item that only the later legs have.
    std::mt19937 random(11);
    const ev::ItemRef items[] = {{EvGroup::Timing, 0}, {EvGroup::Voltage, 3}, {EvGroup::Timing, 9}};
    std::vector<ev::FrameRecords> legs(3);
    ev::FrameRecords joined;
    for (size_t leg = 0; leg < legs.size(); ++leg) {
        for (const ev::ItemRef item : items) {
            if (item.index == 9 && leg == 0) {
                continue;
            }
            for (int record = 0, count = 1'000 + static_cast<int>(random() % 5'000); record < count; ++record) {
                const double value = static_cast<double>(random()) / 7.0 - 3e8;
                const ev::EVAcqRecord each{.value = value,
                                           .packetIndex = static_cast<int32_t>(random() % 50) - 1,
                                           .minValue = value - 0.5,
                                           .maxValue = value + 0.25,
                                           .pass = static_cast<uint8_t>(random() % 7 != 0)};
                legs[leg][item].push_back(each);
                joined[item].push_back(each);
            }
        }
    }
    const auto store = [&](ev::ResultStore& into) {
        into.Register({});
        into.items.assign(std::begin(items), std::end(items));
    };
    ev::ResultStore inLegs(3, {[](ev::ItemRef item) { return item.group == EvGroup::Voltage; }});
    ev::ResultStore whole(3, {[](ev::ItemRef item) { return item.group == EvGroup::Voltage; }});
    store(inLegs);
    store(whole);
    inLegs.Append(2, legs[0], std::span(legs).subspan(1));
    whole.Append(2, joined);
    inLegs.RefreshStatistics();
    whole.RefreshStatistics();
    for (const ev::ItemRef item : items) {
        const ev::AcquiredValues& got = inLegs.Slot(item).acquisitions.at(2);
        const ev::AcquiredValues& expected = whole.Slot(item).acquisitions.at(2);
        ev::Records gotBuffer;
        ev::Records expectedBuffer;
        const std::span<const ev::EVAcqRecord> gotRecords = inLegs.RecordsOf(item, 2, gotBuffer).value();
        const std::span<const ev::EVAcqRecord> expectedRecords = whole.RecordsOf(item, 2, expectedBuffer).value();
        ASSERT_EQ(gotRecords.size(), expectedRecords.size()) << item.index;
        EXPECT_EQ(std::memcmp(gotRecords.data(), expectedRecords.data(), gotRecords.size_bytes()), 0) << item.index;
        EXPECT_EQ(std::bit_cast<uint64_t>(got.valueSum), std::bit_cast<uint64_t>(expected.valueSum)) << item.index;
        EXPECT_EQ(std::pair(got.count, got.failedRecords), std::pair(expected.count, expected.failedRecords));
        const ev::ItemStatistics& statistics = inLegs.Slot(item).statistics;
        const ev::ItemStatistics& reference = whole.Slot(item).statistics;
        EXPECT_EQ(std::tuple(statistics.min, statistics.max, statistics.sum, statistics.mean, statistics.count,
                             statistics.deviation),
                  std::tuple(reference.min, reference.max, reference.sum, reference.mean, reference.count,
                             reference.deviation))
            << item.index;
    }
    // Filed and saved from the legs' lists as they are, as from the joined ones.
    QByteArray fromLegs;
    QByteArray fromWhole;
    const auto into = [](QByteArray& bytes) {
        return [&bytes](std::span<const char> piece) {
            bytes.append(piece.data(), static_cast<int>(piece.size()));
            return true;
        };
    };
    ASSERT_TRUE(ev::WriteSpill(inLegs.SlotRecordsOf(2), into(fromLegs)));
    ASSERT_TRUE(ev::WriteSpill(whole.SlotRecordsOf(2), into(fromWhole)));
    EXPECT_TRUE(fromLegs == fromWhole);
    EXPECT_TRUE(ev::EncodeSpill(inLegs.SlotRecordsOf(2)) == ev::EncodeSpill(whole.SlotRecordsOf(2)));
}
