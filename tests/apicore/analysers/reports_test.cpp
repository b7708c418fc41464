#include "apicore/analysers/common/reports.h"

#include <gmock/gmock.h>

#include <random>

#include "analysis/decode/la_decode_handler.h"
#include "apicore/analysers/common/record_files.h"
#include "apicore/analysers/common/work_pool.h"
#include "apicore/analysers/i2c/i2c_items.h"
#include "tests/apicore/analysers/bus_bench.h"
#include "tests/apicore/analysers/report_cells.h"
#include "tests/apicore/analysers/results_fixture.h"
#include "tests/support/catalogue.h"
#include "tests/support/test_files.h"

namespace {

using testing::ElementsAre;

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

// A long frame's packets are summed on the pool in runs of whole packets, and a filed frame's a block at a time as its
// file is read, the chunks in which it was written ending within packets. The report, and the extremes that it finds,
// are those of one pass over the records held whole, and so they are when a packet's records do not follow one another.
TEST(Statistics, OfEachPacketOfALongFrameAreTheSameOnThePoolAndReadBackInChunks) {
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
    // The lowest value twice in packet 1425, whose records 57'000 and 57'001 end a chunk: the first of the two counts.
    records[57'010].value = records[57'020].value = -1;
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
        // Held whole alone, and on the pool; then filed in chunks, alone and on the pool. Chunks long enough for runs
        // of their own alternate with short ones.
        const QString folder = ScratchPath(inOrder ? "in-order" : "out-of-order");
        ASSERT_TRUE(QDir().mkpath(folder));
        ev::RecordFiles files([&](int acquisition) { return folder + QString("/EV_%1.tmp").arg(acquisition); });
        std::vector<std::unique_ptr<ev::ResultStore>> stores;
        std::vector<std::unique_ptr<QAbstractItemModel>> details;
        for (const bool filed : {false, true}) {
            for (ev::WorkPool* used : {static_cast<ev::WorkPool*>(nullptr), &pool}) {
                if (!filed) {
                    stores.push_back(std::make_unique<ev::ResultStore>(StoreOf(records)));
                } else {
                    auto& store = *stores.emplace_back(std::make_unique<ev::ResultStore>(3, ev::StatisticsRules()));
                    store.AttachFiles(&files);
                    store.Register({{.ref = kLowTime}});
                    store.items = {kLowTime};
                    store.acqCount = 1;
                    ASSERT_TRUE(store.BeginShares(1));
                    for (size_t at = 0, share = 0; at < records.size(); at += share) {
                        share = std::min(records.size() - at, std::size_t{at % 2 == 0 ? 50'001U : 7'001U});
                        const auto first = records.begin() + static_cast<ptrdiff_t>(at);
                        store.AppendShare(1, kLowTime, ev::Records(first, first + static_cast<ptrdiff_t>(share)));
                        store.CodeShares(1);
                    }
                    store.EndShares(1);
                    store.File(1);
                    files.WaitAll();
                    store.RefreshStatistics();
                    ASSERT_FALSE(store.IsHeld(1));
                }
                ev::ResultStore& store = *stores.back();
                store.acqCount = 1;
                ev::BuildOverview(store, {});
                details.push_back(ev::BuildDetail(store, {}, 0, "1", packets, rules, used));
            }
        }
        ASSERT_EQ(details[0]->rowCount(), kPackets);
        const auto summaries = [](const ev::ResultStore& store) {
            std::vector<std::array<int64_t, 3>> each;
            for (const ev::PacketSummary& packet : store.Slot(kLowTime).packetSummaries) {
                each.push_back({packet.min, packet.mean, packet.max});
            }
            return each;
        };
        for (size_t made = 1; made < details.size(); ++made) {
            for (int row = 0; row < kPackets; ++row) {
                for (int column = 0; column < details[0]->columnCount(); ++column) {
                    for (const int role : {Qt::DisplayRole, Qt::UserRole}) {
                        // Variants of two types may compare equal.
                        const QVariant other = details[made]->index(row, column).data(role);
                        const QVariant alone = details[0]->index(row, column).data(role);
                        ASSERT_TRUE(other == alone && other.userType() == alone.userType())
                            << made << " " << row << " " << column;
                    }
                }
            }
            EXPECT_EQ(stores[made]->Slot(kLowTime).extremes, stores[0]->Slot(kLowTime).extremes) << made;
            EXPECT_EQ(summaries(*stores[made]), summaries(*stores[0])) << made;
        }
        EXPECT_EQ(summaries(*stores[0]).size(), size_t{kPackets});
        EXPECT_EQ(stores[0]->Slot(kLowTime).extremes[static_cast<size_t>(Extreme::Minimum)],
                  (ValueLocation{1, 1425, 10}));
        EXPECT_NE(stores[0]->Slot(kLowTime).extremes[static_cast<size_t>(Extreme::Maximum)], ValueLocation());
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

TEST(Statistics, AValueWithoutPacketFailsNoTestAndCountsInNoStatistic) {
    const ev::Records records = {{.value = 9, .packetIndex = -1, .pass = 0}, {.value = 1, .pass = 1}};
    EXPECT_EQ(StoreOf(records).FailCount(), 0);
    EXPECT_EQ(StoreOf(records).Slot(kLowTime).statistics.max, 1);
    EXPECT_EQ(StoreOf(records).Slot(kLowTime).statistics.count, 1);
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

// RFFE and SPMI titled their time column "TimeStamp" in every language, where the other buses said 时间戳 or 時間戳記.
TEST(PacketTitles, AreTheSameOnEveryBusAndSpeakEachLanguage) {
    using enum ev::PacketColumn;
    const std::initializer_list<ev::PacketColumn> columns = {TimeStamp,   Status, Address,  Command,
                                                             CommandCode, Data,   DataBytes};
    EXPECT_EQ(ev::PacketTitles(columns),
              QStringList({"TimeStamp", "Status", "Address", "Command", "CMD", "Data", "D0-D7"}));
    const QRegularExpression han(QStringLiteral("\\p{Han}"));
    for (const char* language : {"zh_tw", "zh_cn"}) {
        const InstalledCatalogue catalogue(language);
        for (const QString& title : ev::PacketTitles(columns)) {
            // "D0-D7" names the bits and stays as it is.
            EXPECT_TRUE(title.contains(han) || title == "D0-D7") << language << ": " << title.toStdString();
        }
    }
}
