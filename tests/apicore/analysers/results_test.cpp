// Statistics, reports, histograms, spill files and saved states.

#include <gmock/gmock.h>

#include <random>
#include <set>

#include <QDataStream>
#include <QDir>
#include <QFileInfo>

#include "analysis/decode/la_decode_handler.h"
#include "apicore/analysers/common/spill_codec.h"
#include "apicore/analysers/i2c/i2c_items.h"
#include "tests/apicore/analysers/bus_bench.h"
#include "tests/apicore/analysers/report_cells.h"
#include "tests/support/test_files.h"

namespace {

using namespace OverviewColumn;
using namespace ev::i2c_terms;
using testing::ElementsAre;

constexpr ev::ItemRef kLowTime = Timing(I2cTiming::Low);

ev::ResultStore StoreOf(const ev::Records& records, bool countsRecordsWithoutPacket = false) {
    ev::ResultStore store(3, {countsRecordsWithoutPacket, [](ev::ItemRef) { return false; }});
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
    EXPECT_THAT((std::array{small.min, small.mean, small.max, small.deviation}), ElementsAre(1, 1, 2, 0));
    EXPECT_EQ(of({{.value = 1e9}, {.value = 21e9}}).deviation, 10'000'000'000);
}

TEST(Statistics, AValueWithoutPacketFailsNoTestAndCountsAsTheBusSays) {
    const ev::Records records = {{.value = 9, .packetIndex = -1, .pass = 0}, {.value = 1, .pass = 1}};
    EXPECT_EQ(StoreOf(records).FailCount(), 0);
    EXPECT_EQ(StoreOf(records).Slot(kLowTime).statistics.max, 1);
    EXPECT_EQ(StoreOf(records, true).Slot(kLowTime).statistics.max, 9);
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

TEST_F(ThreeAcquisitions, AreCountedTrimmedAndCleared) {
    const auto counts = [&] { return std::pair(bench->GetTestCount(), bench->GetTestFailCount()); };
    EXPECT_EQ(counts(), std::pair(3, 1));
    bench->FlushFiles();
    EXPECT_EQ(QFileInfo(SpillFile(3)).size(), QFileInfo(SpillFile(1)).size());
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
    const QByteArray lastFile = FileBytes(ScratchPath("other/Temp/EV/EV_20001.tmp"));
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
TEST(FiledRecords, ALongRunHoldsOnlyTheNewestFrameAndReadsTheOthersBackAsTheyWere) {
    constexpr int kAcquisitions = 300;
    BusBench bench(EvProtocolId::I2c, ScratchPath());
    bench.EnableAllItems();
    const std::array frames = {BusFrame({.clockLow = 5.4e-6}), BusFrame({.clockLow = 4.4e-6, .clockHigh = 5e-6}),
                               BusFrame({.clockLow = 6.4e-6}, {.startSeconds = 21e-6})};
    const int groups = bench->Results().GroupCount();
    std::vector<QByteArray> asJudged;
    size_t total = 0;
    for (int acquisition = 1; acquisition <= kAcquisitions; ++acquisition) {
        ASSERT_TRUE(bench.Judge(frames[acquisition % frames.size()]));
        size_t newest = 0;
        for (const ev::ItemSlot& slot : bench->Results().Slots()) {
            const auto found = slot.acquisitions.find(acquisition);
            newest += found == slot.acquisitions.end() ? 0 : found->second.count;
        }
        ASSERT_GT(newest, 0u);
        ASSERT_EQ(bench->Results().HeldRecordCount(), newest) << acquisition;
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

TEST_F(ThreeAcquisitions, OneWhoseFileCannotBeWrittenKeepsItsRecordsInMemory) {
    ASSERT_TRUE(QDir().mkpath(SpillFile(5)));
    ASSERT_TRUE(bench.Judge(BusFrame()));
    ASSERT_TRUE(bench.Judge(BusFrame({.clockLow = 4.4e-6})));
    ASSERT_TRUE(bench.Judge(BusFrame()));
    EXPECT_TRUE(bench->Results().IsHeld(5) && bench->Results().IsHeld(6));
    EXPECT_FALSE(bench->Results().IsHeld(4));
    const ev::FrameRecords kept = bench->Results().RecordsOf(5);
    EXPECT_GE(kept.Of(kLowTime).size(), static_cast<size_t>(perAcquisition));
    EXPECT_EQ(kept.Of(kLowTime).size(), bench->Results().Slot(kLowTime).acquisitions.at(5).count);
    QList<EVAcqMark> marks;
    EXPECT_FALSE(bench->GetItemAcqRecords(5, lowTime, -1, marks)) << "marks come from the file";

    BusBench other(EvProtocolId::I2c, ScratchPath("other"));
    ASSERT_TRUE(other->LoadState(bench->SaveState()));
    const int groups = bench->Results().GroupCount();
    EXPECT_TRUE(ev::EncodeSpill(other->Results().RecordsOf(5), groups) == ev::EncodeSpill(kept, groups));
    EXPECT_TRUE(other->GetItemAcqRecords(5, lowTime, -1, marks));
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

TEST(DetailReports, GiveATenBitAddressWhole) {
    // 11110 10 0 and A5 address 2A5, whose read header after the repeated START repeats the high bits.
    BusBench bench{EvProtocolId::I2c, ScratchPath()};
    ASSERT_TRUE(bench.Judge(BusFrame({.traffic = "S F4 + A5 + 3C + S F5 + 81 - P"})));
    const auto detail = bench->GetDetailReport(RowOf(*bench->GetOverviewReport(), "tLOW"));
    ASSERT_GE(detail->rowCount(), 2);
    EXPECT_EQ(RowCells(*detail, 0).mid(2, 3).join('|'), "START|2A5(Wr)|3C ");
    EXPECT_EQ(RowCells(*detail, 1).mid(2, 3).join('|'), "RESTART|2A5(Rd)|81 ");
}
