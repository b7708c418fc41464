#include <gmock/gmock.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "apicore/analysers/common/record_images.h"
#include "apicore/analysers/common/spill_codec.h"
#include "apicore/analysers/i2c/i2c_items.h"
#include "tests/apicore/analysers/bus_bench.h"
#include "tests/apicore/analysers/report_cells.h"
#include "tests/apicore/analysers/results_fixture.h"
#include "tests/support/test_files.h"

namespace {

using namespace OverviewColumn;

}  // namespace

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

// A frame whose records would take much memory goes to its file in chunks as it is walked, rather than held whole
// until it is in: the first frame of a run, foreseen from its edges, and a frame much longer than the one before it,
// whose counts alone would take it for as short. A short frame is held whole, which is quicker.
TEST(LongFrames, GoToTheirFilesInChunksWhenTheyAreForeseenToYieldManyValues) {
    const auto frameOf = [](double seconds) {
        return MipiFrame(sim::MipiShape(), {.seconds = seconds, .sampleRate = 500'000'000});
    };
    // Some 0.9 and 6.8 million values.
    const WAVE_DATA shortFrame = frameOf(8e-3);
    const WAVE_DATA longFrame = frameOf(62.5e-3);
    const struct {
        const char* run;
        std::vector<const WAVE_DATA*> frames;
        std::vector<bool> inChunks;
    } kRuns[] = {{"a long first frame", {&longFrame}, {true}},
                 {"a long frame after a short one", {&shortFrame, &longFrame}, {false, true}}};
    for (const auto& [run, frames, inChunks] : kRuns) {
        const QTemporaryDir work;
        BusBench bench(EvProtocolId::Rffe, work.path());
        for (const WAVE_DATA* frame : frames) {
            ASSERT_TRUE(bench.Judge(*frame)) << run;
        }
        bench->FlushFiles();
        for (size_t acquisition = 1; acquisition <= frames.size(); ++acquisition) {
            const QByteArray file = FileBytes(work.filePath(QString("Temp/EV/EV_%1.tmp").arg(acquisition)));
            EXPECT_EQ(file.startsWith("OSQspil3"), inChunks[acquisition - 1]) << run << ", acquisition " << acquisition;
            // Whichever way it went, the file holds every value of the acquisition.
            const ev::ResultStore& store = bench->Results();
            const std::optional<ev::FrameRecords> filed =
                ev::DecodeSpillFrame(file, store.GroupCount(), static_cast<int>(acquisition));
            ASSERT_TRUE(filed.has_value()) << run;
            size_t filedCount = 0;
            size_t counted = 0;
            for (size_t slot = 0; slot < store.Slots().size(); ++slot) {
                filedCount += filed->Of(ev::ItemRef::OfSlot(static_cast<int>(slot))).size();
                const auto& acquisitions = store.Slots()[slot].acquisitions;
                const auto found = acquisitions.find(static_cast<int>(acquisition));
                counted += found == acquisitions.end() ? 0 : found->second.count;
            }
            EXPECT_GT(counted, 0u) << run;
            EXPECT_EQ(filedCount, counted) << run << ", acquisition " << acquisition;
        }
    }
}
