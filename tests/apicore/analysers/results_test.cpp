// Statistics, reports, histograms, spill files and saved states.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zstd.h>

#include <bit>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <limits>
#include <numeric>
#include <random>
#include <set>
#include <thread>

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include "analysis/decode/la_decode_handler.h"
#include "apicore/analysers/common/record_files.h"
#include "apicore/analysers/common/reports.h"
#include "apicore/analysers/common/record_images.h"
#include "apicore/analysers/common/spill_codec.h"
#include "apicore/analysers/common/work_pool.h"
#include "apicore/analysers/i2c/i2c_items.h"
#include "tests/apicore/analysers/bus_bench.h"
#include "tests/apicore/analysers/report_cells.h"
#include "tests/support/numpy_oracle.h"
#include "tests/support/test_files.h"

namespace {

using namespace OverviewColumn;
using namespace ev::i2c_terms;
using testing::ElementsAre;

constexpr ev::ItemRef kLowTime = Timing(I2cTiming::Low);

ev::ResultStore StoreOf(const ev::Records& records, bool countsRecordsWithoutPacket = false) {
    ev::ResultStore store(3, {countsRecordsWithoutPacket});
    store.Register({{.ref = kLowTime}});
    store.Append(kLowTime, 1, records);
    store.RefreshStatistics();
    return store;
}

/// Three acquisitions with low times of 5.5, 4.5 and 6.5 us; the second fails.
class ThreeAcquisitions : public testing::Test {
protected:
    void SetUp() override {
        for (const double low : {5.4e-6, 4.4e-6, 6.4e-6}) {
            ASSERT_TRUE(bench.Judge(BusFrame({.clockLow = low, .clockHigh = 6e-6})));
        }
        lowTime = RowOf(*bench->GetOverviewReport(), "tLOW");
        perAcquisition = Cell(*bench->GetOverviewReport(), lowTime, Count).toInt() / 3;
    }

    static QString SpillFile(int acquisition) {
        return ScratchPath(QStringLiteral("Temp/EV/EV_%1.tmp").arg(acquisition));
    }

    BusBench bench{EvProtocolId::I2c, ScratchPath()};
    int lowTime = 0;
    int perAcquisition = 0;
};

/// A state of an older version with one value of the low time, in packet 1 of acquisition 1.
QByteArray OldState(qint64 version, int groups) {
    const ev::EVTestItem definition{.ref = kLowTime, .stateCount = 1, .hasMin = 1, .minLimit = 4'700'000};
    const ev::EVAcqRecord record{.value = 4e6, .acqNumber = 1, .packetIndex = 1};
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    const auto list = [&](const auto& element, bool present = true) {
        out << qint32{present};
        out.writeRawData(reinterpret_cast<const char*>(&element), present ? sizeof element : 0);
    };
    const auto zeros = [&](int numbers) { out.writeRawData(QByteArray(numbers * 8, '\0'), numbers * 8); };
    out << 0x493243 << version << 3300 << 3300 << 1 << 1 << 0;
    list(990);
    list(definition);
    for (int lists = 0; lists < 3; ++lists) {
        list(kLowTime);
    }
    for (int slot = 0; slot < groups * 128; ++slot) {
        const bool used = slot == 128 + I2cTiming::Low;
        zeros(version == 20230201 ? 6 : 5);
        out << used;
        zeros(version == 20230201 ? 4 : 0);
        if (version >= 20230320) {
            out << 1 << 1 << 1 << 1 << 0 << 0;
        }
        list(definition, used);
        list(record, used);
        list(record, used);
        out << 0;
    }
    out << QByteArray();
    return state;
}

}  // namespace

TEST(Statistics, AreIntegersAndDoNotOverflow) {
    const auto of = [](const ev::Records& records) { return StoreOf(records).Slot(kLowTime).statistics; };
    const auto small = of({{.value = 1}, {.value = 2}, {.value = 2.9}});
    EXPECT_THAT((std::array{small.min, small.mean, small.max}), ElementsAre(1, 1, 2));
    // The deviation is of the whole values 1, 2 and 2 around their own mean, not around the whole mean, nor whole.
    EXPECT_DOUBLE_EQ(small.deviation, std::sqrt(2.0) / 3);
    EXPECT_EQ(of({{.value = 1e9}, {.value = 21e9}}).deviation, 10'000'000'000);
    // A sum past 64 bits.
    ev::Records many(200'000);
    for (size_t each = 0; each < many.size(); each += 2) {
        many[each].value = 1e14;
    }
    const auto large = of(many);
    EXPECT_THAT((std::array{large.mean, large.sum}), ElementsAre(50'000'000'000'000, INT64_MAX));
    EXPECT_EQ(large.deviation, 50'000'000'000'000);
}

// A long frame's packets are summed on the pool in runs of whole packets. The report, and the extremes that it finds,
// are those of one pass over the records, and so they are when a packet's records do not follow one another.
TEST(Statistics, OfEachPacketOfALongFrameAreTheSameOnThePool) {
    // Enough packets that their rows are written on several threads too.
    constexpr int kPackets = 6000;
    std::mt19937 random(5);
    ev::Records records;
    for (int packet = 0; packet < kPackets; ++packet) {
        for (int each = 0; each < 40; ++each) {
            // Quarters make the sums of the packets depend on their order.
            records.push_back({.value = static_cast<double>(random() % 1000) + 0.1 * (random() % 10),
                               .packetIndex = packet,
                               .pass = 1});
        }
    }
    ev::PacketTable packets{.titles = {"Packet"}};
    for (int packet = 0; packet < kPackets; ++packet) {
        packets.rows.append(QStringList{QString::number(packet)});
    }
    // Some cells flagged, which the report keeps beside their values.
    const ev::ReportRules rules{.valueFlag = [](ev::ItemRef, int64_t value) { return value % 3 == 0 ? 1 : 0; }};
    ev::WorkPool pool(3);
    for (const bool inOrder : {true, false}) {
        if (!inOrder) {
            // A record of the first packet among those of another run.
            std::swap(records[1], records[100'001]);
        }
        std::vector<ev::ResultStore> stores;
        std::vector<std::unique_ptr<QAbstractItemModel>> details;
        for (ev::WorkPool* used : {static_cast<ev::WorkPool*>(nullptr), &pool}) {
            ev::ResultStore& store = stores.emplace_back(StoreOf(records));
            store.acqCount = 1;
            ev::BuildOverview(store, {});
            details.push_back(ev::BuildDetail(store, {}, 0, "1", packets, rules, used));
        }
        ASSERT_EQ(details[0]->rowCount(), kPackets);
        for (int row = 0; row < kPackets; ++row) {
            for (int column = 0; column < details[0]->columnCount(); ++column) {
                for (const int role : {Qt::DisplayRole, Qt::UserRole}) {
                    // Variants of two types may compare equal.
                    const QVariant pooled = details[1]->index(row, column).data(role);
                    const QVariant alone = details[0]->index(row, column).data(role);
                    ASSERT_TRUE(pooled == alone && pooled.userType() == alone.userType()) << row << " " << column;
                }
            }
        }
        EXPECT_EQ(stores[1].Slot(kLowTime).extremes, stores[0].Slot(kLowTime).extremes);
        const auto summaries = [](const ev::ResultStore& store) {
            std::vector<std::array<int64_t, 3>> each;
            for (const ev::PacketSummary& packet : store.Slot(kLowTime).packetSummaries) {
                each.push_back({packet.min, packet.mean, packet.max});
            }
            return each;
        };
        EXPECT_EQ(summaries(stores[1]), summaries(stores[0]));
        EXPECT_EQ(summaries(stores[0]).size(), size_t{kPackets});
        EXPECT_NE(stores[1].Slot(kLowTime).extremes[0], ValueLocation());
    }
}

// Each report goes on from where the one before left the extremes. The first sees only packet 0, whose lowest value
// it finds first; the second sees packet 1 come between packet 0's two, and so the last of them counts.
TEST(Statistics, ExtremesGoOnFromWhereAnEarlierReportLeftThem) {
    ev::Records records = {
        {.value = 5, .packetIndex = 0}, {.value = 5, .packetIndex = 1}, {.value = 5, .packetIndex = 0}};
    // A long frame, which the pool sums in runs, the three above in the first.
    for (int packet = 2; packet < 1002; ++packet) {
        records.insert(records.end(), 40, {.value = 9, .packetIndex = packet});
    }
    ev::PacketTable first{.titles = {"Packet"}, .rows = {QStringList{"0"}}};
    ev::PacketTable all{.titles = {"Packet"}};
    for (int packet = 0; packet < 1002; ++packet) {
        all.rows.append(QStringList{QString::number(packet)});
    }
    ev::WorkPool pool(3);
    for (ev::WorkPool* used : {static_cast<ev::WorkPool*>(nullptr), &pool}) {
        ev::ResultStore store = StoreOf(records);
        store.acqCount = 1;
        ev::BuildOverview(store, {});
        const ValueLocation& lowest = store.Slot(kLowTime).extremes[static_cast<size_t>(Extreme::Minimum)];
        ev::BuildDetail(store, {}, 0, "1", first, {}, used);
        EXPECT_EQ(lowest, (ValueLocation{1, 0, 0}));
        ev::BuildDetail(store, {}, 0, "1", all, {}, used);
        EXPECT_EQ(lowest, (ValueLocation{1, 0, 1})) << (used != nullptr ? "on the pool" : "in one pass");
    }
}

TEST(Statistics, AValueWithoutPacketFailsNoTestAndCountsAsTheBusSays) {
    const ev::Records records = {{.value = 9, .packetIndex = -1, .pass = 0}, {.value = 1, .pass = 1}};
    EXPECT_EQ(StoreOf(records).FailCount(), 0);
    EXPECT_EQ(StoreOf(records).Slot(kLowTime).statistics.max, 1);
    EXPECT_EQ(StoreOf(records, true).Slot(kLowTime).statistics.max, 9);
}

TEST(Statistics, TotalsOfAllAcquisitionsFollowEveryChange) {
    ev::ResultStore store(3, {});
    store.Register({{.ref = kLowTime}});
    const auto add = [&](int acquisition, std::initializer_list<double> values) {
        ev::Records records;
        for (const double value : values) {
            records.push_back({.value = value, .packetIndex = 0, .pass = 1});
        }
        store.Append(kLowTime, acquisition, std::move(records));
        store.acqCount = std::max(store.acqCount, acquisition);
    };
    using Totals = std::pair<double, size_t>;
    EXPECT_EQ(store.ValueTotals(kLowTime), Totals(0, 0));
    add(1, {1, 2});
    add(2, {4});
    EXPECT_EQ(store.ValueTotals(kLowTime), Totals(7, 3));
    add(3, {8, 16});
    EXPECT_EQ(store.ValueTotals(kLowTime), Totals(31, 5));
    // An earlier acquisition judged again, as after the counter was set back.
    add(1, {32});
    EXPECT_EQ(store.ValueTotals(kLowTime), Totals(63, 6));
    add(3, {64});
    EXPECT_EQ(store.ValueTotals(kLowTime), Totals(127, 7));
    ASSERT_TRUE(store.Trim(2));
    EXPECT_EQ(store.ValueTotals(kLowTime), Totals(39, 4));
    store.TrimRecords(kLowTime, 3);
    EXPECT_EQ(store.ValueTotals(kLowTime), Totals(35, 3));
    store.Clear();
    EXPECT_EQ(store.ValueTotals(kLowTime), Totals(0, 0));
}

TEST(SpillFile, OneThatRepeatsEarlierAcquisitionsStillLoads) {
    const QByteArray file =
        ev::EncodeSpill({{kLowTime, {{.value = 1, .acqNumber = 1}, {.value = 2, .acqNumber = 2}}}}, 3);
    ASSERT_EQ(file.size(), 384 * 4 + 2 * 108);
    EXPECT_EQ(file.mid((128 + 5) * 4, 4) + file.mid(384 * 4, 4), Hex("00000002 00000068"));
    EXPECT_THAT(ev::DecodeSpill(file, 3, kLowTime, 2).value(), ElementsAre(testing::Field(&ev::EVAcqRecord::value, 2)));
    EXPECT_FALSE(ev::DecodeSpill(file.chopped(1), 3, kLowTime, 2));
}

TEST(SpillFile, AFileOfManyPiecesIsItsCountsAndThenItsRecordsInTheOrderOfTheSlots) {
    // Written as the layout says, record by record, for slots given out of order.
    const ev::ItemRef items[] = {{2, 7}, {0, 3}, {1, 0}};
    ev::FrameRecords records;
    QByteArray expected(384 * 4, '\0');
    for (int at = 0; at < 3; ++at) {
        expected.replace(items[at].Slot() * 4, 4,
                         QByteArray::fromHex(QByteArray::number(10'000 * (at + 1), 16).rightJustified(8, '0')));
    }
    std::mt19937_64 random(5);
    for (const ev::ItemRef item : {items[1], items[2], items[0]}) {
        const int at = static_cast<int>(std::find(std::begin(items), std::end(items), item) - std::begin(items));
        for (int record = 0; record < 10'000 * (at + 1); ++record) {
            const ev::EVAcqRecord made{.anchor = static_cast<double>(random()),
                                       .acqNumber = 1,
                                       .packetIndex = static_cast<int32_t>(random() % 99)};
            expected += QByteArray::fromHex("00000068") + QByteArray(reinterpret_cast<const char*>(&made), 104);
            records[item].push_back(made);
        }
    }
    EXPECT_TRUE(ev::EncodeSpill(records, 3) == expected);
}

/// Records of the kinds that an engine makes, and of none: positions on few fractions of a sample with their
/// anchors in picoseconds, values with many fractions, and words that no double has.
ev::FrameRecords AwkwardRecords() {
    std::mt19937_64 random(17);
    ev::FrameRecords records;
    const double fractions[] = {0.56, 0.44, 0.95162790697674, 0.25};
    double position = 1e3;
    for (int record = 0; record < 20'000; ++record) {
        position += 25 + static_cast<double>(random() % 3);
        const double start = position + fractions[random() % 4];
        records[{1, 2}].push_back({.anchor = start * 2000,
                                   .value = static_cast<double>(20'000 + random() % 50),
                                   .acqNumber = 3,
                                   .packetIndex = record / 40,
                                   .startChannel = 1,
                                   .startSample = start,
                                   .endSample = start + 2.5,
                                   .startLevel = record % 2 == 0 ? 540'000.0 : 1'260'000.0,
                                   .pass = 1});
    }
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const double odd[] = {-0.0,
                          kInfinity,
                          -kInfinity,
                          std::numeric_limits<double>::quiet_NaN(),
                          5e-324,
                          0x1p60,
                          -2.5,
                          -0.0,
                          std::bit_cast<double>(uint64_t{0x7FF0'0000'DEAD'BEEF})};
    for (int record = 0; record < 9'000; ++record) {
        ev::EVAcqRecord made{.acqNumber = 3, .packetIndex = -1, .pass = static_cast<uint8_t>(record % 3)};
        // Fractions too many for a table, and words of every bit.
        made.anchor = static_cast<double>(random()) / 7.0;
        made.value = std::bit_cast<double>(random());
        made.minValue = odd[record % std::size(odd)];
        made.startSample = record % 100 == 0 ? odd[record / 100 % std::size(odd)] : record * 0.125;
        made.padding36 = static_cast<int32_t>(random());
        made.padding97[record % 7] = static_cast<uint8_t>(random());
        records[{2, 127}].push_back(made);
    }
    records[{0, 0}].push_back({.acqNumber = 3});
    return records;
}

TEST(SpillFile, TheCompactFormGivesBackEveryWordOfEveryRecord) {
    const ev::FrameRecords records = AwkwardRecords();
    const QByteArray compact = ev::EncodeCompactSpill(records, 3);
    const QByteArray images = ev::EncodeSpill(records, 3);
    const auto decoded = ev::DecodeSpillFrame(compact, 3, 3);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(ev::EncodeSpill(*decoded, 3) == images);
    for (const ev::ItemRef item : {ev::ItemRef{1, 2}, ev::ItemRef{2, 127}, ev::ItemRef{0, 0}, ev::ItemRef{0, 1}}) {
        const auto list = ev::DecodeSpill(compact, 3, item, 3);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->size(), records.Of(item).size());
        EXPECT_TRUE(std::equal(list->begin(), list->end(), records.Of(item).begin(), records.Of(item).end(),
                               [](const ev::EVAcqRecord& one, const ev::EVAcqRecord& other) {
                                   return std::memcmp(&one, &other, sizeof one) == 0;
                               }));
    }
    // Only the acquisition asked for, as from the images.
    EXPECT_TRUE(ev::DecodeSpillFrame(compact, 3, 2).value().empty());
    // The engine's kind of list takes a few bytes a record of its 108 as images, the words of no pattern all theirs.
    ev::FrameRecords regular;
    regular[{1, 2}] = ev::Records(records.Of({1, 2}).begin(), records.Of({1, 2}).end());
    EXPECT_LT(ev::EncodeCompactSpill(regular, 3).size(), 20'000 * 4);
}

/// Lists whose columns change their form part-way through, over many blocks of records and over the stretches in which
/// a long list is coded, and enough of them for the lists to be coded side by side.
ev::FrameRecords ChangingRecords() {
    std::mt19937_64 random(29);
    ev::FrameRecords records;
    constexpr int kStretch = 65'536;
    for (int record = 0; record < 3 * kStretch; ++record) {
        const double start = 100.0 + record * 7 + (record % 3) * 0.25;
        records[{1, 0}].push_back({
            // A multiple of the start for more than a stretch, and then not.
            .anchor = record < 70'000 ? start * 4000 : start * 4000 + 1,
            // Few fractions, then in the last stretch more than a split may have.
            .value = record < 150'000 ? 17.5 + record % 40 : static_cast<double>(random() % 100'000) / 4097.0,
            .acqNumber = 2,
            // Constant for more than a stretch, then counting up.
            .packetIndex = record < 100'000 ? 0 : record / 30,
            .startSample = start,
            .endSample = start + 3,
            .startLevel = record < 1'700 ? 900'000.0 : 900'000.0 + record % 5,
            // Fractions met in another order in each stretch, and new ones in the last.
            .endLevel = record < 140'000 ? 1e6 + (record % 7) / 8.0 : 1e6 + (record % 11) / 16.0,
            // More fractions than a byte can number, from some way in.
            .minValue = record < 4'000 ? 1.5 : record % 700 + (record % 300) / 300.0,
            // A few thousand fractions in each stretch, but more than a split may have in all.
            .typValue = (record % 3'000 + 3'000 * (record / kStretch)) / 16'384.0,
            .pass = static_cast<uint8_t>(record % 1'000 != 999),
        });
    }
    // Nothing but constants: a list that still takes a byte a record.
    for (int record = 0; record < kStretch + 10; ++record) {
        records[{2, 5}].push_back({.value = 4.0, .acqNumber = 2, .startSample = 8, .endSample = 8, .pass = 1});
    }
    return records;
}

TEST(SpillFile, ColumnsThatChangeTheirFormPartWayThroughComeBackExactly) {
    const ev::FrameRecords records = ChangingRecords();
    const QByteArray compact = ev::EncodeCompactSpill(records, 3);
    const auto decoded = ev::DecodeSpillFrame(compact, 3, 2);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(ev::EncodeSpill(*decoded, 3) == ev::EncodeSpill(records, 3));
    EXPECT_LT(compact.size(), 3 * 65'536 * 16);
}

/// A small file of two lists as the lists were once packed, each on its own, and the records that it holds.
QByteArray ListsPackedApart() {
    return QByteArray::fromHex(
        "4f53517370696c318001000002000000030000002c0100000100000053050000000000007a0000000000000028b52ffd6453"
        "046503009403030100d03f002d0100d00f3e03000000e8e8040540af400000002c3c02020300040000023080808080400240"
        "772b4100000100000000000000130000594086809b0a800b30b9cbc9d0123a6893f8ac1697e8140147a0561c40c01450cc68"
        "61e22c979d00e580800470032f6ff2d70101000001000000010000007500000000000000260000000000000028b52ffd2475"
        "cd00005800001c400022f8bf00040005000b90021d2ce4821917c0025728405a");
}
ev::FrameRecords RecordsPackedApart() {
    ev::FrameRecords records;
    for (int record = 0; record < 300; ++record) {
        const double start = 1000.25 + record * 31;
        records[{0, 3}].push_back({.anchor = start * 4000,
                                   .value = 30.0 + record % 3,
                                   .acqNumber = 4,
                                   .packetIndex = record / 20,
                                   .startChannel = 2,
                                   .startSample = start,
                                   .endSample = start + 12.5,
                                   .startLevel = 900'000.0,
                                   .pass = 1});
    }
    records[{2, 1}].push_back({.value = -1.5, .acqNumber = 4, .startSample = 7, .endSample = 9});
    return records;
}

TEST(SpillFile, ASmallFileReadsBackWhetherItsListsWerePackedApartOrTogether) {
    const ev::FrameRecords records = RecordsPackedApart();
    const QByteArray images = ev::EncodeSpill(records, 3);
    const QByteArray together = ev::EncodeCompactSpill(records, 3);
    for (const QByteArray& file : {ListsPackedApart(), together}) {
        EXPECT_TRUE(ev::IsCompactSpill(file));
        const auto decoded = ev::DecodeSpillFrame(file, 3, 4);
        ASSERT_TRUE(decoded);
        EXPECT_TRUE(ev::EncodeSpill(*decoded, 3) == images);
        EXPECT_EQ(ev::DecodeSpill(file, 3, {2, 1}, 4).value().size(), 1);
    }
    EXPECT_LT(together.size(), ListsPackedApart().size());
    // No record at all, which packing cannot make smaller.
    const auto decoded = ev::DecodeSpillFrame(ev::EncodeCompactSpill({}, 3), 3, 4);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->empty());
}

/// Lists whose columns take every form: positions that stand still for a block and then move, with a column that is
/// twice them and so a constant until they move; values that turn negative; a packet that counts up; constants; and
/// a list that repeats another.
ev::FrameRecords RecordsOfEveryForm() {
    ev::FrameRecords records;
    for (int record = 0; record < 600; ++record) {
        const double start = record < 520 ? 8.0 : 8.0 + (record - 519) * 3.25 + (record % 3) * 0.125;
        records[{1, 7}].push_back({.anchor = start * 4000,
                                   .value = record < 300 ? 30.5 + record % 4 : -2.5 - (record % 7) * 0.5,
                                   .acqNumber = 6,
                                   .packetIndex = record / 20,
                                   .startChannel = 1,
                                   .endChannel = 3,
                                   .startSample = start,
                                   .endSample = start + 12.5,
                                   .startLevel = 900'000.0,
                                   .endLevel = record % 5 == 0 ? -0.0 : 540'000.25,
                                   .minValue = start * 2,
                                   .pass = static_cast<uint8_t>(record % 50 != 0)});
    }
    // Another item measured between the same crossings, and a list of one record.
    records[{1, 9}] = ev::Records(records.Of({1, 7}).begin(), records.Of({1, 7}).end());
    records[{2, 0}].push_back({.value = 1.5, .acqNumber = 6, .startSample = 3, .endSample = 4, .pass = 1});
    return records;
}

/// A small file's head and its lists unpacked: what its writer made of the records, whatever the packer's version then
/// makes of that.
std::pair<QByteArray, QByteArray> Unpacked(const QByteArray& file) {
    constexpr int kHeadBytes = 8 + 4 + 4 + 8;
    if (file.size() < kHeadBytes || !file.startsWith("OSQspil2")) {
        return {};
    }
    QByteArray lists(static_cast<int>(qFromLittleEndian<quint64>(file.constData() + 16)), Qt::Uninitialized);
    const size_t made = ZSTD_decompress(lists.data(), static_cast<size_t>(lists.size()), file.constData() + kHeadBytes,
                                        static_cast<size_t>(file.size() - kHeadBytes));
    return {file.left(kHeadBytes), ZSTD_isError(made) || made != static_cast<size_t>(lists.size()) ? "" : lists};
}

TEST(SpillFile, TheWriterStillWritesItsFormatByteForByte) {
    // As the writer of this tag has always written these records: a writer that codes them otherwise must say so with a
    // tag of its own.
    const QByteArray written = QByteArray::fromHex(
        "4f53517370696c3280010000030000002f3c00000000000028b52ffd642f3b350b00520e26288039690c9d3aa43ac5db8715"
        "702d2e229a004c6b092301653e9ba23f824795e1198f8d242124c914aaaa9d6942150aa90b170dbae9a69b6ebae9a69b6eba"
        "e9a69bae9421713c241812c72362adb56c05407c50b0a05cdcddddddddddddddffffff1f701cc759e1d334cd43687e83f4bc"
        "2807d53088a041894c2095f400dc350cb3bc1d4277a72a2c4d2095a7413145d0a2c08327a80c018090a8705a4a0a8d017083"
        "a6a034c30112a0903041c8100312211162f17f2b14a1680b074f82d6153b9abb178add9282e5966e7d3cd635b73defe3bfff"
        "fa8f73b9dffb3efd10a3135670cc17ef9e9036701b7c1148ad055a2a2901409528e09217554711db34c90ab0f845a9f3f8c8"
        "e28fa7147f7c8cfc4b452442d1946b22b0b421e044844a92ac51b6899bb5912d8df4b4b74f3dcb31204b1fe12804aa3dd905"
        "0e5de3643a2c51813ca0be1b4e4d5fbfa42bfcd68cc5fe7af5c82b7fc8921a4e16e16721f7c02d5b3c3bcd3cadac");
    const ev::FrameRecords records = RecordsOfEveryForm();
    ASSERT_FALSE(Unpacked(written).second.isEmpty());
    EXPECT_EQ(Unpacked(ev::EncodeCompactSpill(records, 3)), Unpacked(written));
    const auto decoded = ev::DecodeSpillFrame(written, 3, 6);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(ev::EncodeSpill(*decoded, 3) == ev::EncodeSpill(records, 3));
}

TEST(SpillFile, AFileOfSomeThousandRecordsIsTheOneThatASingleThreadCodes) {
    // Its lists are coded side by side on the pool's threads, and it is still packed whole: as the writer coded such a
    // file on its own thread.
    ev::FrameRecords records;
    const ev::FrameRecords forms = RecordsOfEveryForm();
    for (int item = 0; item < 12; ++item) {
        ev::Records& list = records[{item % 3, item}];
        for (ev::EVAcqRecord record : forms.Of({1, 7})) {
            record.value += item;
            record.startSample += item * 0.5;
            list.push_back(record);
        }
    }
    const auto [head, lists] = Unpacked(ev::EncodeCompactSpill(records, 3));
    ASSERT_FALSE(lists.isEmpty());
    EXPECT_EQ(QCryptographicHash::hash(head + lists, QCryptographicHash::Sha256).toHex().toStdString(),
              "c9ba243c9a205ea5c9444b11a3ebb338f17c40e56d89bb9e6879ace45a17c3b0");
}

/// A large file's head and each list's slot, record count and bytes unpacked; empty for another file. Each list head is
/// of slot, count, packer, unpacked and stored bytes.
QByteArray UnpackedLists(const QByteArray& file) {
    constexpr int kHeadBytes = 8 + 4 + 4;
    constexpr int kListHeadBytes = 4 + 4 + 4 + 8 + 8;
    if (file.size() < kHeadBytes || !file.startsWith("OSQspil1")) {
        return {};
    }
    QByteArray lists = file.left(kHeadBytes);
    for (int64_t at = kHeadBytes; at < file.size();) {
        if (file.size() - at < kListHeadBytes) {
            return {};
        }
        const char* head = file.constData() + at;
        const auto packer = qFromLittleEndian<quint32>(head + 8);
        const auto raw = qFromLittleEndian<quint64>(head + 12);
        const auto stored = qFromLittleEndian<quint64>(head + 20);
        at += kListHeadBytes;
        if (stored > static_cast<quint64>(file.size() - at)) {
            return {};
        }
        QByteArray bytes(static_cast<int>(raw), Qt::Uninitialized);
        if (packer == 0) {
            bytes = file.mid(static_cast<int>(at), static_cast<int>(stored));
        } else if (ZSTD_decompress(bytes.data(), raw, file.constData() + at, stored) != raw) {
            return {};
        }
        lists.append(head, 8).append(head + 12, 8).append(bytes);
        at += static_cast<int64_t>(stored);
    }
    return lists;
}

TEST(SpillFile, TheWriterStillWritesLongListsAsItAlwaysHas) {
    // Lists whose columns change their form part way through, coded in stretches side by side: what the writer makes of
    // them does not depend on where it cuts them.
    const QByteArray lists = UnpackedLists(ev::EncodeCompactSpill(ChangingRecords(), 3));
    ASSERT_FALSE(lists.isEmpty());
    EXPECT_EQ(QCryptographicHash::hash(lists, QCryptographicHash::Sha256).toHex().toStdString(),
              "4c0a1aaa6ec7dffb2dd3a99002b895952b043a826f7866929e025b3da3fab297");
}

/// The file that `WriteSpill` writes of the records, each slot's cut into pieces after the records given for it, each
/// piece in memory of its own.
QByteArray WrittenInPieces(const ev::FrameRecords& records, const std::map<ev::ItemRef, std::vector<size_t>>& cuts) {
    ev::SlotRecords bySlot(3 * ev::kGroupRows);
    std::deque<ev::Records> pieces;
    for (const auto& [item, list] : records) {
        const auto found = cuts.find(item);
        std::vector<size_t> ends = found != cuts.end() ? found->second : std::vector<size_t>();
        ends.push_back(list.size());
        size_t from = 0;
        for (const size_t end : ends) {
            pieces.emplace_back(list.begin() + static_cast<ptrdiff_t>(from),
                                list.begin() + static_cast<ptrdiff_t>(end));
            bySlot.Add(static_cast<size_t>(item.Slot()), pieces.back());
            from = end;
        }
    }
    QByteArray bytes;
    EXPECT_TRUE(ev::WriteSpill(bySlot, [&](std::span<const char> piece) {
        bytes.append(piece.data(), static_cast<int>(piece.size()));
        return true;
    }));
    return bytes;
}

TEST(SpillFile, ListsInPiecesAreWrittenAsTheWholeListsWhereverThePiecesEnd) {
    // Inside a block, at the ends of blocks and of the stretches in which a long list is coded, pieces of one record,
    // and an empty piece; lists that repeat each other, cut in other places.
    const ev::FrameRecords changing = ChangingRecords();
    const std::map<ev::ItemRef, std::vector<size_t>> longCuts = {
        {{1, 0}, {1, 2, 3, 511, 512, 700, 65'535, 65'536, 65'539, 131'072, 150'000, 150'000, 196'607}},
        {{2, 5}, {65'536}}};
    EXPECT_TRUE(WrittenInPieces(changing, longCuts) == ev::EncodeCompactSpill(changing, 3));
    const ev::FrameRecords everyForm = RecordsOfEveryForm();
    const std::map<ev::ItemRef, std::vector<size_t>> smallCuts = {{{1, 7}, {100, 513}}, {{1, 9}, {300}}};
    EXPECT_TRUE(WrittenInPieces(everyForm, smallCuts) == ev::EncodeCompactSpill(everyForm, 3));
    // And the images of a saved state.
    ev::SlotRecords bySlot(3 * ev::kGroupRows);
    const std::span<const ev::EVAcqRecord> list = everyForm.Of({1, 7});
    for (const auto& [item, records] : everyForm) {
        if (item == ev::ItemRef{1, 7}) {
            bySlot.Add(static_cast<size_t>(item.Slot()), list.first(250));
            bySlot.Add(static_cast<size_t>(item.Slot()), list.subspan(250));
        } else {
            bySlot.Add(static_cast<size_t>(item.Slot()), records);
        }
    }
    EXPECT_TRUE(ev::EncodeSpill(bySlot) == ev::EncodeSpill(everyForm, 3));
}

TEST(SpillFile, TheWriterPutsInTheFileEveryByteThatItCodes) {
    // A small file is coded into memory while the file is made, a large one goes to the file as it is coded; an
    // acquisition's file that is written again replaces the first.
    const ev::FrameRecords small = RecordsOfEveryForm();
    const ev::FrameRecords large = ChangingRecords();
    ASSERT_LT(std::accumulate(small.begin(), small.end(), size_t{0},
                              [](size_t sum, const auto& each) { return sum + each.second.size(); }),
              size_t{32'768});
    const QString folder = ScratchPath("spill");
    ASSERT_TRUE(QDir().mkpath(folder));
    ev::RecordFiles files([&](int acquisition) { return folder + QString("/EV_%1.tmp").arg(acquisition); });
    const auto slotsOf = [](const ev::FrameRecords& records) {
        ev::SlotRecords bySlot(3 * ev::kGroupRows);
        for (const auto& [item, list] : records) {
            bySlot.Add(static_cast<size_t>(item.Slot()), list);
        }
        return bySlot;
    };
    files.Write(1, slotsOf(large));
    files.Write(2, slotsOf(small));
    files.Write(3, slotsOf(large));
    files.Write(3, slotsOf(small));
    for (const int acquisition : {1, 2, 3}) {
        EXPECT_TRUE(files.Wait(acquisition)) << acquisition;
    }
    EXPECT_TRUE(FileBytes(files.PathOf(1)) == ev::EncodeCompactSpill(large, 3));
    for (const int acquisition : {2, 3}) {
        EXPECT_TRUE(FileBytes(files.PathOf(acquisition)) == ev::EncodeCompactSpill(small, 3)) << acquisition;
    }
}

TEST(SpillFile, AColumnWhoseFractionsOutgrowAByteAtABlocksFirstRecordComesBackExactly) {
    // 256 fractions over the first two blocks of 512 records, and a new one at the first record of the third: its
    // indices then take two bytes each from there on.
    ev::FrameRecords records;
    for (int record = 0; record < 3 * 512; ++record) {
        const double fraction = record < 1'024 ? (record % 256) / 512.0 : 0.999;
        records[{1, 4}].push_back({.value = record + fraction, .acqNumber = 2, .pass = 1});
    }
    const auto decoded = ev::DecodeSpillFrame(ev::EncodeCompactSpill(records, 3), 3, 2);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(ev::EncodeSpill(*decoded, 3) == ev::EncodeSpill(records, 3));
}

TEST(SpillFile, ADamagedCompactFileIsRefused) {
    // A small file, whose lists are packed together, and a large one, whose lists are packed each on its own.
    ev::FrameRecords large = AwkwardRecords();
    large[{2, 0}] = ev::Records(large.Of({1, 2}).begin(), large.Of({1, 2}).end());
    for (const QByteArray& compact : {ev::EncodeCompactSpill(AwkwardRecords(), 3), ev::EncodeCompactSpill(large, 3)}) {
        for (int size = 0; size < compact.size(); size += 1 + size / 8) {
            EXPECT_FALSE(ev::DecodeSpillFrame(compact.left(size), 3, 3)) << size;
            EXPECT_FALSE(ev::DecodeSpill(compact.left(size), 3, {1, 2}, 3)) << size;
        }
        EXPECT_FALSE(ev::DecodeSpillFrame(compact + '\0', 3, 3));
        EXPECT_FALSE(ev::DecodeSpillFrame(compact, 2, 3));
        // Bytes changed here and there: whatever is read takes at least a byte of the file a record, so that no file
        // can make the reader take more memory than that.
        std::mt19937 random(3);
        for (int round = 0; round < 300; ++round) {
            QByteArray changed = compact;
            const auto at = static_cast<int>(random() % static_cast<uint32_t>(compact.size()));
            changed[at] = static_cast<char>(changed[at] ^ (1 + random() % 255));
            size_t records = 0;
            for (const auto& [item, list] : ev::DecodeSpillFrame(changed, 3, 3).value_or(ev::FrameRecords())) {
                records += list.size();
            }
            EXPECT_LE(records, static_cast<size_t>(compact.size())) << at;
        }
    }
    // A list that claims more records than its bytes can hold.
    QByteArray more = ListsPackedApart();
    more[8 + 4 + 4 + 4 + 3] = '\x7F';
    EXPECT_FALSE(ev::DecodeSpillFrame(more, 3, 4));
}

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
    ev::ResultStore inLegs(3, {false, [](ev::ItemRef item) { return item.group == EvGroup::Voltage; }});
    ev::ResultStore whole(3, {false, [](ev::ItemRef item) { return item.group == EvGroup::Voltage; }});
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

TEST_F(ThreeAcquisitions, AreCountedTrimmedAndCleared) {
    const auto counts = [&] { return std::pair(bench->GetTestCount(), bench->GetTestFailCount()); };
    EXPECT_EQ(counts(), std::pair(3, 1));
    bench->FlushFiles();
    // Each file holds its own acquisition's records and no earlier ones.
    const auto filed = [&](int file, int acquisition) {
        const int groups = bench->Results().GroupCount();
        return ev::DecodeSpillFrame(FileBytes(SpillFile(file)), groups, acquisition).value().Of(kLowTime).size();
    };
    EXPECT_EQ(filed(3, 3), bench->Results().Slot(kLowTime).acquisitions.at(3).count);
    EXPECT_EQ(filed(3, 1), 0u);
    EXPECT_TRUE(bench.Judge(BusFrame(), true));
    bench->SetAcquisitionIdx(1);
    EXPECT_EQ(counts(), std::pair(3, 1));
    bench->SetAcquisitionIdx(3);

    EXPECT_FALSE(bench->TrimAcquisitions(3));
    EXPECT_FALSE(bench->TrimAcquisitions(-1));
    bench->MarkItemCounts();
    ASSERT_TRUE(bench.Judge(BusFrame({.clockLow = 3e-6})));
    bench->TrimToMarkedCounts();
    EXPECT_EQ(counts(), std::pair(4, 1));
    bench->TrimResults(1);
    EXPECT_EQ(counts(), std::pair(1, 0));
    QList<EVAcqMark> marks;
    EXPECT_FALSE(bench->GetItemAcqRecords(2, lowTime, -1, marks));

    EXPECT_FALSE(bench->ClearResult());
    EXPECT_EQ(counts(), std::pair(0, 0));
    EXPECT_FALSE(QFileInfo::exists(SpillFile(1)));
    EXPECT_EQ(Cell(*bench->GetOverviewReport(), 0, Name), "") << "until the next settings";
}

TEST_F(ThreeAcquisitions, DetailReportsListTheTransfersAndFindTheExtremes) {
    EXPECT_FALSE(bench->GetItemStatistics(Extreme::Maximum, lowTime));
    const auto detail = bench->GetDetailReport(lowTime);
    ASSERT_EQ(detail->rowCount(), 3);
    EXPECT_EQ(detail->headerData(4, Qt::Horizontal), "D0-D7");
    EXPECT_EQ(RowCells(*detail, 0).mid(0, 7).join('|'), "3|150.070 us|START|50(Wr)|10 |4.700 us|---");
    EXPECT_EQ(RowCells(*detail, 1).mid(2, 3).join('|'), "RESTART|50(Rd)|5A C3 ");
    EXPECT_NEAR(Nanoseconds(Cell(*detail, 2, 8)), 6502, 4);
    EXPECT_EQ(Cell(*detail, 2, 11), "Pass");
    EXPECT_EQ(RowCells(*bench->GetDetailReport(RowOf(*bench->GetOverviewReport(), "tBUF")), 0).mid(5).join('|'),
              "4.700 us|---|---|---|---|---|---");
    EXPECT_EQ(bench->GetDetailReport(99)->rowCount(), 0);
    EXPECT_EQ(bench->GetDetailReport(99)->columnCount(), 12);

    EXPECT_FALSE(bench->GetItemStatistics(Extreme::Minimum, lowTime)) << "it lies in the second acquisition";
    const ValueLocation longest = bench->GetItemStatistics(Extreme::Maximum, lowTime).value();
    QList<EVAcqMark> marks;
    ASSERT_TRUE(bench->GetItemAcqRecords(longest.acquisition, lowTime, longest.packet, marks));
    EXPECT_EQ(marks.size(), Cell(*detail, longest.packet, 10).toInt());
    const EVAcqMark& mark = marks[longest.occurrence];
    EXPECT_NEAR((mark.endSample - mark.startSample) * 10, Nanoseconds(Cell(*bench->GetOverviewReport(), lowTime, Max)),
                1);
    EXPECT_EQ(mark.startLevel, 990'000);

    bench->TrimResults(2);
    EXPECT_FALSE(bench->GetItemStatistics(Extreme::Maximum, lowTime));
    EXPECT_FALSE(bench->GetItemStatistics(Extreme::Maximum, 99));
}

TEST_F(ThreeAcquisitions, HistogramsLeaveOutWhatIsExcluded) {
    const int n = perAcquisition;
    const ItemHistogram all = bench->GetItemHistogram(lowTime, 3).value();
    EXPECT_THAT(all.counts, ElementsAre(n, n, n));
    EXPECT_TRUE(all.drawable && all.lowerLimit == 4'700'000 && !all.upperLimit);
    EXPECT_FALSE(bench->GetItemHistogram(lowTime, 0));

    QList<DerivedItem> excluded;
    for (int packet = -1; packet < 3; ++packet) {
        excluded.append({lowTime, 2, packet});
    }
    bench->SetDerivedItemList(excluded);
    const ItemHistogram rest = bench->GetItemHistogram(lowTime, 3).value();
    EXPECT_THAT(rest.counts, ElementsAre(n, 0, n));
    EXPECT_NEAR(rest.minimum, 5'502'000, 5000);
    EXPECT_EQ(bench->GetItemAggregates(Extreme::Minimum, lowTime)->acquisition, 1);

    ASSERT_TRUE(bench.Judge(BusFrame({.clockLow = 3e-6})));
    EXPECT_EQ(bench->GetItemAggregates(Extreme::Minimum, lowTime)->acquisition, 4);
    bench->TrimResults(3);
    EXPECT_EQ(bench->GetItemAggregates(Extreme::Minimum, lowTime)->acquisition, 1);

    QFile::remove(SpillFile(1));
    EXPECT_THAT(bench->GetItemHistogram(lowTime, 1)->counts, ElementsAre(n));
    PutFile(SpillFile(1), "damaged");
    EXPECT_FALSE(bench->GetItemHistogram(lowTime, 1));
}

TEST_F(ThreeAcquisitions, SurviveInASavedState) {
    bench->GetDetailReport(lowTime);
    const QByteArray state = bench->SaveState();
    EXPECT_EQ(state.left(32), Hex("00493243 00000000 013526A7 00000CE4 00000CE4 00000000 00000003 00000000"));

    BusBench other(EvProtocolId::I2c, ScratchPath("other"));
    other.SetLimit(kLowTime, {});
    ASSERT_TRUE(other->LoadState(state));
    EXPECT_EQ(other->SaveState(), state);
    EXPECT_EQ(AllCells(*other->GetOverviewReport()), AllCells(*bench->GetOverviewReport()));
    EXPECT_EQ(other->GetTestFailCount(), 1);
    EXPECT_EQ(other->GetItemStatistics(Extreme::Maximum, lowTime), bench->GetItemStatistics(Extreme::Maximum, lowTime));
    EXPECT_EQ(other->GetDetailReport(lowTime)->rowCount(), 0) << "until a frame is decoded again";

    bench->SetAcquisitionIdx(1);
    BusBench third(EvProtocolId::I2c, ScratchPath("third"));
    ASSERT_TRUE(third->LoadState(bench->SaveState()));
    QList<EVAcqMark> marks;
    EXPECT_TRUE(third->GetItemAcqRecords(3, lowTime, -1, marks));
}

TEST_F(ThreeAcquisitions, ADamagedStateChangesNothing) {
    const QByteArray state = bench->SaveState();
    BusBench other(EvProtocolId::I2c, ScratchPath("other"));
    other.Judge(BusFrame());
    const QByteArray before = other->SaveState();
    for (int size = 0; size < state.size(); size += 1 + size / 8) {
        ASSERT_FALSE(other->LoadState(state.left(size))) << size;
    }
    EXPECT_FALSE(other->LoadState(state.chopped(1)));
    // The tag, the version, the mode, the acquisition count, the count of levels, the first definition's group
    for (const int offset : {1, 10, 23, 24, 32, 48}) {
        EXPECT_FALSE(other->LoadState(QByteArray(state).replace(offset, 1, "\x7F"))) << offset;
    }
    EXPECT_EQ(other->SaveState(), before);
    EXPECT_FALSE(BusBench(EvProtocolId::Smbus, ScratchPath("other"))->LoadState(state));
}

// The files of the run before are written over: its results could no longer be shown from them.
TEST_F(ThreeAcquisitions, AStateWhoseFilesCannotAllBeWrittenBackTakesThePlaceOfTheResultsAllTheSame) {
    const QByteArray state = bench->SaveState();
    const QString work = ScratchPath("other");
    BusBench other(EvProtocolId::I2c, work);
    for (int acquisition = 1; acquisition <= 3; ++acquisition) {
        ASSERT_TRUE(other.Judge(BusFrame({.clockLow = 7e-6, .clockHigh = 6e-6})));
    }
    other->FlushFiles();
    const QString second = work + "/Temp/EV/EV_2.tmp";
    ASSERT_TRUE(QFile::remove(second) && QFile::link("/dev/full", second));

    EXPECT_FALSE(other->LoadState(state));
    EXPECT_EQ(other->UnfiledAcquisitions(), std::vector<int>{2});
    EXPECT_EQ(Cell(*other->GetOverviewReport(), lowTime, Max), Cell(*bench->GetOverviewReport(), lowTime, Max));
    for (int acquisition = 1; acquisition <= 3; ++acquisition) {
        QList<EVAcqMark> loaded;
        QList<EVAcqMark> saved;
        ASSERT_TRUE(other->GetItemAcqRecords(acquisition, lowTime, -1, loaded)) << acquisition;
        ASSERT_TRUE(bench->GetItemAcqRecords(acquisition, lowTime, -1, saved));
        ASSERT_EQ(loaded.size(), saved.size()) << acquisition;
        for (qsizetype mark = 0; mark < loaded.size(); ++mark) {
            EXPECT_EQ(loaded[mark].endSample, saved[mark].endSample) << acquisition;
        }
    }
}

TEST(SavedState, AsksOnlyForTheFilesThatThereAreAndGivesTheSameBytes) {
    ev::ResultStore store = StoreOf({{.value = 1}});
    store.acqCount = 1'000'000;
    const std::set<int> filed = {-4, 0, 2, 7, 999'999, 1'000'000, 1'000'001};
    int asked = 0;
    const auto spillFile = [&](int acquisition) {
        ++asked;
        return filed.contains(acquisition) && acquisition % 2 == 0 ? QByteArray(acquisition % 5 + 1, 'x')
                                                                   : QByteArray();
    };
    const QByteArray state = ev::EncodeState(store, {}, filed, spillFile);
    EXPECT_EQ(asked, 4);

    // Asked for every number, as the form reads.
    std::set<int> everyNumber;
    for (int acquisition = 1; acquisition <= store.acqCount; ++acquisition) {
        everyNumber.insert(acquisition);
    }
    EXPECT_TRUE(ev::EncodeState(store, {}, everyNumber, spillFile) == state);
    EXPECT_EQ(state.right(13), Hex("FFFFFFFF FFFFFFFF 00000001 78"));
}

// A run of many large frames outgrows what one byte array holds: its state must stay within the room it is given.
TEST(SavedState, LeavesOutAFileThatWouldPassItsRoomAndIsEmptyWithoutRoomForTheRecords) {
    ev::ResultStore store = StoreOf({{.value = 1}, {.value = 2}});
    store.acqCount = 3;
    const std::set<int> filed = {1, 2, 3};
    const QByteArray withoutFiles = ev::EncodeState(store, {}, {}, [](int) { return QByteArray(); });
    // Files are asked for up to half of it; the second one would pass it.
    const int64_t room = 2 * withoutFiles.size() + 1'000;
    const auto spillFile = [&](int acquisition) {
        return QByteArray(acquisition == 2 ? static_cast<int>(withoutFiles.size()) + 2'000 : 10, 'x');
    };
    const QByteArray state = ev::EncodeState(store, {}, filed, spillFile, room);
    EXPECT_LE(state.size(), room);
    const std::optional<ev::DecodedState> decoded = ev::DecodeState(state, {}, store);
    ASSERT_TRUE(decoded);
    EXPECT_THAT(decoded->filed, ElementsAre(1, 3));
    EXPECT_EQ(decoded->store.Slot(kLowTime).acquisitions.at(1).count, 2u);

    // The two records and the three files' lengths
    const int64_t needed = 2 * int64_t{sizeof(ev::EVAcqRecord)} + 3 * 4;
    EXPECT_FALSE(ev::EncodeState(store, {}, filed, spillFile, needed).isEmpty());
    EXPECT_TRUE(ev::EncodeState(store, {}, filed, spillFile, needed - 1).isEmpty());
}

TEST_F(ThreeAcquisitions, ACounterFarBeyondTheFilesMakesNoFileForEachNumber) {
    const auto filesIn = [](const QString& work) {
        return QDir(ScratchPath(work + "/Temp/EV")).entryList(QDir::Files);
    };
    bench->SetAcquisitionIdx(20'000);
    ASSERT_TRUE(bench.Judge(BusFrame()));
    bench->SetAcquisitionIdx(3);
    const QByteArray state = bench->SaveState();

    BusBench other(EvProtocolId::I2c, ScratchPath("other"));
    ASSERT_TRUE(other->LoadState(state));
    EXPECT_EQ(other->GetTestCount(), 20'001);
    const QByteArray resaved = other->SaveState();
    const int groups = other->Results().GroupCount();
    const QByteArray lastFile = ev::EncodeSpill(
        ev::DecodeSpillFrame(FileBytes(ScratchPath("other/Temp/EV/EV_20001.tmp")), groups, 20'001).value(), groups);
    EXPECT_TRUE(resaved.endsWith(QByteArray(19'997 * 4, '\xFF') +
                                 QByteArray::fromHex(QByteArray::number(lastFile.size(), 16).rightJustified(8, '0')) +
                                 lastFile));

    BusBench third(EvProtocolId::I2c, ScratchPath("third"));
    PutFile(ScratchPath("third/Temp/EV/EV_10.tmp"), "of an earlier run");
    ASSERT_TRUE(third->LoadState(resaved));
    EXPECT_THAT(filesIn("third"), testing::UnorderedElementsAre("EV_1.tmp", "EV_2.tmp", "EV_3.tmp", "EV_20001.tmp"));
    EXPECT_TRUE(third->SaveState() == resaved);
    QList<EVAcqMark> marks;
    EXPECT_TRUE(third->GetItemAcqRecords(20'001, lowTime, -1, marks));
}

// Frames of three clock shapes over and over, so that neighbouring acquisitions differ in their values and counts.
TEST(FiledRecords, ALongRunHoldsOnlyTheNewestFramesAndReadsTheOthersBackAsTheyWere) {
    constexpr int kAcquisitions = 300;
    BusBench bench(EvProtocolId::I2c, ScratchPath());
    bench.EnableAllItems();
    const std::array frames = {BusFrame({.clockLow = 5.4e-6}), BusFrame({.clockLow = 4.4e-6, .clockHigh = 5e-6}),
                               BusFrame({.clockLow = 6.4e-6}, {.startSeconds = 21e-6})};
    const int groups = bench->Results().GroupCount();
    std::vector<QByteArray> asJudged;
    // Of each acquisition
    std::vector<size_t> counts;
    size_t total = 0;
    for (int acquisition = 1; acquisition <= kAcquisitions; ++acquisition) {
        ASSERT_TRUE(bench.Judge(frames[acquisition % frames.size()]));
        size_t newest = 0;
        for (const ev::ItemSlot& slot : bench->Results().Slots()) {
            const auto found = slot.acquisitions.find(acquisition);
            newest += found == slot.acquisitions.end() ? 0 : found->second.count;
        }
        ASSERT_GT(newest, 0u);
        counts.push_back(newest);
        // The newest, and the two before it while their files may still be being written.
        const size_t newestThree =
            std::accumulate(counts.end() - std::min<std::ptrdiff_t>(3, std::ssize(counts)), counts.end(), size_t{0});
        ASSERT_GE(bench->Results().HeldRecordCount(), newest) << acquisition;
        ASSERT_LE(bench->Results().HeldRecordCount(), newestThree) << acquisition;
        total += newest;
        asJudged.push_back(ev::EncodeSpill(bench->Results().RecordsOf(acquisition), groups));
    }
    size_t counted = 0;
    for (const ev::ItemSlot& slot : bench->Results().Slots()) {
        counted += slot.RecordCount();
    }
    EXPECT_EQ(counted, total);
    for (int acquisition = 1; acquisition <= kAcquisitions; ++acquisition) {
        ASSERT_TRUE(ev::EncodeSpill(bench->Results().RecordsOf(acquisition), groups) == asJudged[acquisition - 1])
            << acquisition;
    }

    // A state holds every record, read back from the files, and a trim before the newest frame still keeps it whole.
    ASSERT_TRUE(bench->TrimAcquisitions(kAcquisitions - 2));
    const QByteArray state = bench->SaveState();
    BusBench other(EvProtocolId::I2c, ScratchPath("other"));
    ASSERT_TRUE(other->LoadState(state));
    EXPECT_TRUE(other->Results().IsHeld(kAcquisitions - 2) && !other->Results().IsHeld(kAcquisitions - 3));
    EXPECT_TRUE(ev::EncodeSpill(other->Results().RecordsOf(7), groups) == asJudged[6]);
    EXPECT_TRUE(other->SaveState() == state);
}

// In the way of the file: a folder of its name, a full disk, and the spill folder removed during the run.
TEST(FiledRecords, OnesWhoseFilesCannotBeWrittenAreReportedAndKeptInMemory) {
    const struct {
        const char* way;
        std::vector<int> unwritten;
    } kWays[] = {{"folder", {5}}, {"full", {5}}, {"removed", {5, 6}}};
    for (const auto& [way, unwritten] : kWays) {
        const QString work = ScratchPath(way);
        BusBench bench(EvProtocolId::I2c, work);
        const QString spill = work + "/Temp/EV";
        for (int acquisition = 1; acquisition <= 6; ++acquisition) {
            if (acquisition == 5) {
                bench->FlushFiles();
                const QString path = spill + "/EV_5.tmp";
                ASSERT_TRUE(way == std::string("folder") ? QDir().mkpath(path)
                            : way == std::string("full") ? QFile::link("/dev/full", path)
                                                         : QDir(spill).removeRecursively());
            }
            ASSERT_TRUE(bench.Judge(BusFrame({.clockLow = acquisition == 5 ? 4.4e-6 : 5.4e-6, .clockHigh = 6e-6})));
        }
        bench->FlushFiles();
        EXPECT_EQ(bench->UnfiledAcquisitions(), unwritten) << way;
        EXPECT_TRUE(bench->Results().IsHeld(5) && !bench->Results().IsHeld(4)) << way;
        const int lowTime = RowOf(*bench->GetOverviewReport(), "tLOW");
        const ev::FrameRecords kept = bench->Results().RecordsOf(5);
        ASSERT_GT(kept.Of(kLowTime).size(), 0u) << way;
        EXPECT_EQ(kept.Of(kLowTime).size(), bench->Results().Slot(kLowTime).acquisitions.at(5).count);
        QList<EVAcqMark> marks;
        EXPECT_TRUE(bench->GetItemAcqRecords(5, lowTime, -1, marks)) << way;
        EXPECT_EQ(static_cast<size_t>(marks.size()), kept.Of(kLowTime).size());
        // The earlier files went with their folder, and their records with them.
        const bool removed = way == std::string("removed");
        EXPECT_EQ(bench->LostAcquisitions(), (removed ? std::vector<int>{1, 2, 3, 4} : std::vector<int>())) << way;
        if (removed) {
            continue;
        }
        const auto histogram = bench->GetItemHistogram(lowTime, 4);
        ASSERT_TRUE(histogram) << way;
        EXPECT_EQ(std::accumulate(histogram->counts.begin(), histogram->counts.end(), 0),
                  Cell(*bench->GetOverviewReport(), lowTime, Count).toInt())
            << way;

        // A saved state holds them, and once loaded they are written.
        BusBench other(EvProtocolId::I2c, ScratchPath(QString(way) + "-other"));
        ASSERT_TRUE(other->LoadState(bench->SaveState())) << way;
        const int groups = bench->Results().GroupCount();
        EXPECT_TRUE(ev::EncodeSpill(other->Results().RecordsOf(5), groups) == ev::EncodeSpill(kept, groups));
        EXPECT_TRUE(other->UnfiledAcquisitions().empty() && other->LostAcquisitions().empty());
        EXPECT_FALSE(other->Results().IsHeld(5));
        EXPECT_TRUE(other->GetItemAcqRecords(5, lowTime, -1, marks));

        // Dropping the results forgets them.
        bench->ClearResult();
        EXPECT_TRUE(bench->UnfiledAcquisitions().empty()) << way;
    }
}

// A file whose write cannot go on until someone reads it: a pipe of its name.
TEST(FiledRecords, JudgingGoesOnWhileAnEarlierFileIsStillBeingWritten) {
    const QString work = ScratchPath();
    BusBench bench(EvProtocolId::I2c, work);
    const auto frame = [](int acquisition) { return BusFrame({.clockLow = acquisition == 4 ? 4.4e-6 : 5.4e-6}); };
    for (int acquisition = 1; acquisition <= 3; ++acquisition) {
        ASSERT_TRUE(bench.Judge(frame(acquisition)));
    }
    bench->FlushFiles();
    const QByteArray pipe = QFile::encodeName(work + "/Temp/EV/EV_4.tmp");
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);

    // Two more frames are judged while the fourth one's file waits; were the judging to wait for it, the pipe is
    // opened after a while so that the test ends.
    std::mutex mutex;
    std::condition_variable changed;
    bool judged = false;
    std::thread judging([&] {
        for (int acquisition = 4; acquisition <= 6; ++acquisition) {
            bench.Judge(frame(acquisition));
        }
        const std::lock_guard lock(mutex);
        judged = true;
        changed.notify_all();
    });
    bool judgedFirst = false;
    {
        std::unique_lock lock(mutex);
        judgedFirst = changed.wait_for(lock, std::chrono::seconds(60), [&] { return judged; });
    }
    EXPECT_TRUE(judgedFirst);
    EXPECT_EQ(bench->Results().acqCount, judgedFirst ? 6 : bench->Results().acqCount);
    EXPECT_TRUE(!judgedFirst || (bench->Results().IsHeld(4) && bench->Results().IsHeld(5)));
    // A reader that takes nothing: the file cannot be written whole.
    const int reader = open(pipe.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    judging.join();
    bench->FlushFiles();
    close(reader);

    EXPECT_EQ(bench->UnfiledAcquisitions(), std::vector<int>{4});
    EXPECT_TRUE(bench->Results().IsHeld(4));
    const int lowTime = RowOf(*bench->GetOverviewReport(), "tLOW");
    QList<EVAcqMark> marks;
    EXPECT_TRUE(bench->GetItemAcqRecords(4, lowTime, -1, marks));
    EXPECT_EQ(static_cast<size_t>(marks.size()), bench->Results().Slot(kLowTime).acquisitions.at(4).count);
    // The later files are whole, and their records let go once the next frame is judged.
    ASSERT_TRUE(bench.Judge(frame(7)));
    EXPECT_FALSE(bench->Results().IsHeld(5));
    EXPECT_TRUE(bench->GetItemAcqRecords(5, lowTime, -1, marks));
}

TEST(SavedState, OlderVersionsAreConverted) {
    for (const auto& [version, groups, packet] :
         {std::tuple(20230201, 3, 1), {20230319, 3, 1}, {20230320, 3, 1}, {20250917, 4, 0}}) {
        SCOPED_TRACE(version);
        const BusBench bench(EvProtocolId::I2c, ScratchPath());
        ASSERT_TRUE(bench->LoadState(OldState(version, groups)));
        ASSERT_TRUE(bench->LoadState(bench->SaveState()));
        EXPECT_EQ(ItemsWith(*bench->GetOverviewReport(), "Fail"), "tLOW");
        QList<EVAcqMark> marks;
        EXPECT_TRUE(bench->GetItemAcqRecords(1, 0, packet, marks));
        EXPECT_EQ(bench->GetItemStatistics(Extreme::Minimum, 0),
                  version >= 20230320 ? std::optional(ValueLocation{1, packet, 0}) : std::nullopt);
        EXPECT_EQ(BusBench(EvProtocolId::Smbus, ScratchPath())->LoadState(OldState(version, groups)), groups == 3);
    }
}

TEST(SmbusResults, ReportsOutliveTheDecodersThatWereHandedOver) {
    const BusBench bench(EvProtocolId::Smbus, ScratchPath());
    const WAVE_DATA frame = BusFrame({}, {.sampleRate = 500'000'000});
    bench.OverviewOf(frame);
    ASSERT_TRUE(bench->Evaluate(frame, CtrlPanelParam(), false)) << "without a new decode";
    const QList<LaDecodeHandler*> handlers = bench->GetResultList();
    ASSERT_EQ(handlers.size(), 2);
    EXPECT_EQ(handlers[0]->GetDecodeName() + handlers[1]->GetDecodeName(), "SMBusI2C");
    EXPECT_EQ(handlers[1]->GetEVPSize(), bench->DecodedItems().codes.size());
    qDeleteAll(handlers);
    EXPECT_TRUE(bench->GetResultList().isEmpty());

    EXPECT_EQ(RowCells(*bench->GetDetailReport(0), 0).mid(0, 5).join('|'), "2|150.074 us|START|50|10 ");
    ASSERT_TRUE(bench.Judge(frame, true));
    EXPECT_EQ(Cell(*bench->GetDetailReport(0), 0, 0), "---");
    EXPECT_EQ(bench->SaveState().left(12), Hex("00493243 00000000 0134B0B0"));
}

// The bus's columns are those of the frame judged last, also when a report of the frame before was asked for.
TEST(DetailReports, DescribeTheLastFrame) {
    const WAVE_DATA first = BusFrame({.traffic = "S A0 + 3C + P"});
    const WAVE_DATA last = BusFrame({.traffic = "S F4 + A5 + 3C + S F5 + 81 - P"});
    // The timestamp and the bus's first two columns of each row, as an analyser that judged only `frame` has them.
    const auto packetsOf = [](const BusBench& bench) {
        const auto detail = bench->GetDetailReport(RowOf(*bench->GetOverviewReport(), "tLOW"));
        QStringList packets;
        for (int row = 0; row < detail->rowCount(); ++row) {
            packets << RowCells(*detail, row).mid(1, 3).join('|');
        }
        return packets;
    };
    const auto alone = [&](const WAVE_DATA& frame) {
        const BusBench bench{EvProtocolId::I2c, ScratchPath()};
        EXPECT_TRUE(bench.Judge(frame));
        return packetsOf(bench);
    };
    const QStringList lastAlone = alone(last);
    ASSERT_NE(alone(first), lastAlone);

    const BusBench bench{EvProtocolId::I2c, ScratchPath()};
    ASSERT_TRUE(bench.Judge(first));
    packetsOf(bench);
    ASSERT_TRUE(bench.Judge(last));
    EXPECT_EQ(packetsOf(bench), lastAlone);
}

TEST(DetailReports, GiveATenBitAddressWhole) {
    // 11110 10 0 and A5 address 2A5, whose read header after the repeated START repeats the high bits.
    BusBench bench{EvProtocolId::I2c, ScratchPath()};
    ASSERT_TRUE(bench.Judge(BusFrame({.traffic = "S F4 + A5 + 3C + S F5 + 81 - P"})));
    const auto detail = bench->GetDetailReport(RowOf(*bench->GetOverviewReport(), "tLOW"));
    ASSERT_GE(detail->rowCount(), 2);
    EXPECT_EQ(RowCells(*detail, 0).mid(2, 3).join('|'), "START|2A5(Wr)|3C ");
    EXPECT_EQ(RowCells(*detail, 1).mid(2, 3).join('|'), "RESTART|2A5(Rd)|81 ");
}
