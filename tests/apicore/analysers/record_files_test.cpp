#include "apicore/analysers/common/record_files.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <bit>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <numeric>
#include <string_view>
#include <thread>

#include <QDir>
#include <QScopeGuard>

#include "apicore/analysers/common/record_images.h"
#include "apicore/analysers/common/result_store.h"
#include "apicore/analysers/common/spill_codec.h"
#include "apicore/analysers/common/work_pool.h"
#include "apicore/analysers/i2c/i2c_items.h"
#include "tests/apicore/analysers/bus_bench.h"
#include "tests/apicore/analysers/report_cells.h"
#include "tests/apicore/analysers/results_fixture.h"
#include "tests/support/test_files.h"

namespace {

using namespace OverviewColumn;

}  // namespace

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

/// A store of one item whose first acquisition came in legs of so many records each, and was handed to its file in a
/// folder of its own.
struct FiledLegs {
    FiledLegs(const QString& name, std::initializer_list<size_t> legRecords)
        : folder(ScratchPath(name)),
          files([folder = folder](int acquisition) { return folder + QString("/%1.spill").arg(acquisition); }) {
        EXPECT_TRUE(QDir().mkpath(folder));
        store.AttachFiles(&files);
        store.Register({{.ref = kLowTime}});
        store.items = {kLowTime};
        std::vector<ev::FrameRecords> legs;
        for (const size_t records : legRecords) {
            legs.emplace_back()[kLowTime].assign(records, {.value = 5'400'000, .acqNumber = 1, .pass = 1});
        }
        store.acqCount = 1;
        store.Append(1, legs[0], std::span(legs).subspan(1));
        store.File(1);
    }

    QString folder;
    ev::RecordFiles files;
    ev::ResultStore store{3, {}};
};

// A frame walked in legs, with many records in its further legs: the next frame's legs take the room of those lists
// back, whether the first file is still being written or not, rather than take as much again beside them. So do the
// lists taken ahead of the next frame's evaluation, as SPI measures it during its decode, while the first frame is
// still the newest; lists taken for the newest acquisition itself leave it held.
TEST(FiledRecords, TheLegsOfTheNextFrameTakeTheRoomOfTheFrameBefore) {
    constexpr size_t kLegRecords = 50'000;
    const struct {
        int acqCount;
        bool ahead;
        bool reused;
    } kCases[] = {{2, false, true}, {1, true, true}, {1, false, false}};
    for (const auto& [acqCount, ahead, reused] : kCases) {
        FiledLegs filed(QString("%1-%2").arg(acqCount).arg(ahead), {kLegRecords, kLegRecords, kLegRecords});
        ev::ResultStore& store = filed.store;
        ev::RecordFiles& files = filed.files;
        ASSERT_TRUE(store.IsHeld(1));

        store.acqCount = acqCount;
        ev::FrameRecords first = store.TakeBuffers(ahead);
        std::vector<ev::FrameRecords> legRoom(2);
        store.TakeLegRoom(legRoom, ahead);
        EXPECT_EQ(first[kLowTime].capacity() >= kLegRecords, reused) << acqCount << ahead;
        for (ev::FrameRecords& leg : legRoom) {
            EXPECT_EQ(leg[kLowTime].capacity() >= kLegRecords, reused) << acqCount << ahead;
            EXPECT_TRUE(leg[kLowTime].empty());
        }
        EXPECT_EQ(store.IsHeld(1), !reused) << acqCount << ahead;
        // The records themselves are in the file, or held, as they were.
        files.WaitAll();
        ev::Records buffer;
        const auto records = store.RecordsOf(kLowTime, 1, buffer);
        ASSERT_TRUE(records.has_value());
        EXPECT_EQ(records->size(), 3 * kLegRecords);
        EXPECT_TRUE(std::ranges::all_of(*records, [](const ev::EVAcqRecord& each) { return each.value == 5'400'000; }));
    }
}

// The lists of a frame's further legs that the store took get back the room of the legs of an acquisition let go, each
// that of its own leg; a list that kept its room keeps it, and a leg beyond those let go stays without.
TEST(FiledRecords, TheFurtherLegsThatTheStoreTookGetTheRoomOfTheirOwnLegsLetGo) {
    FiledLegs filed("leg-room", {1000, 2000, 3000});
    ev::ResultStore& store = filed.store;
    filed.files.WaitAll();
    store.acqCount = 2;
    store.Release();
    ASSERT_FALSE(store.IsHeld(1));

    std::vector<ev::FrameRecords> further(4);
    further[0][kLowTime];
    further[1][kLowTime].reserve(7);
    further[3][kLowTime];
    store.ReturnLegRoom(further);
    EXPECT_EQ(further[0][kLowTime].capacity(), 2000u);
    EXPECT_EQ(further[1][kLowTime].capacity(), 7u);
    EXPECT_EQ(further[2].Lists().size(), 0u);
    EXPECT_EQ(further[3][kLowTime].capacity(), 0u);
    // The second leg's room is still there for the lists that took none.
    std::vector<ev::FrameRecords> later(2);
    later[1][kLowTime];
    store.ReturnLegRoom(later);
    EXPECT_EQ(later[0][kLowTime].capacity(), 0u);
    EXPECT_EQ(later[1][kLowTime].capacity(), 3000u);
    EXPECT_TRUE(later[1][kLowTime].empty());
}

// Two items of many legs, shared from two threads at once with coding between the legs, as a long frame's walk shares
// them: in a file that can be made they go to it in chunks and come back as they came; where the file in chunks cannot
// be begun, they are held instead.
TEST(FiledRecords, AnAcquisitionOfManySharesGoesToItsFileInChunksAndComesBackAsItCame) {
    constexpr int kLegs = 40;
    const std::array<ev::ItemRef, 2> items = {ev::ItemRef{1, 0}, ev::ItemRef{1, 3}};
    const std::array<size_t, 2> legRecords = {5'000, 3'001};
    std::array<ev::Records, 2> whole;
    for (size_t item = 0; item < items.size(); ++item) {
        for (size_t at = 0; at < kLegs * legRecords[item]; ++at) {
            const double start = 40.0 + static_cast<double>(at) * 13.25;
            whole[item].push_back({.anchor = start * 4000,
                                   .value = 1e4 + static_cast<double>(at % 97) / 8,
                                   .packetIndex = static_cast<int32_t>(at / 7),
                                   .startSample = start,
                                   .endSample = start + 3,
                                   .pass = static_cast<uint8_t>(at % 500 != 0)});
        }
    }
    for (const bool full : {false, true}) {
        const QString folder = ScratchPath(full ? "full" : "chunks");
        const QString path = folder + "/EV_1.tmp";
        ASSERT_TRUE(QDir().mkpath(folder));
        if (full) {
            ASSERT_TRUE(QFile::link("/dev/full", path));
        }
        ev::RecordFiles files([&](int acquisition) { return folder + QString("/EV_%1.tmp").arg(acquisition); });
        ev::ResultStore store(3, {});
        store.AttachFiles(&files);
        std::vector<ev::EVTestItem> definitions;
        for (const ev::ItemRef item : items) {
            definitions.push_back({.ref = item});
        }
        store.Register(definitions);
        store.acqCount = 1;
        ASSERT_TRUE(store.BeginShares(1));
        ev::WorkPool pool(2);
        pool.ForEach(items.size(), [&](size_t item) {
            for (int leg = 0; leg < kLegs; ++leg) {
                const auto first = whole[item].begin() + static_cast<ptrdiff_t>(leg * legRecords[item]);
                store.AppendShare(1, items[item], ev::Records(first, first + static_cast<ptrdiff_t>(legRecords[item])));
                store.CodeShares(1);
            }
        });
        store.EndShares(1);
        store.File(1);
        files.WaitAll();
        EXPECT_EQ(store.IsHeld(1), full);
        if (!full) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.read(8), QByteArray("OSQspil3"));
        }
        for (size_t item = 0; item < items.size(); ++item) {
            ev::Records buffer;
            const auto read = store.RecordsOf(items[item], 1, buffer);
            ASSERT_TRUE(read) << full;
            ASSERT_EQ(read->size(), whole[item].size()) << full;
            for (size_t at = 0; at < read->size(); ++at) {
                ev::EVAcqRecord expected = whole[item][at];
                expected.acqNumber = 1;
                ASSERT_EQ(std::memcmp(&(*read)[at], &expected, sizeof expected), 0) << full << " " << item << " " << at;
            }
            EXPECT_EQ(store.Slot(items[item]).acquisitions.find(1)->second.count, whole[item].size());
        }
        // The writer then writes the held records as it writes any other file.
        EXPECT_TRUE(files.Unwritten().empty()) << full;
    }
}

// A long frame's legs are walked out of order: a leg done before the legs ahead of it has its lists coded for the
// file at once, on its own thread, and handed over in its item's turn. Coded in the reverse of that turn on several
// threads, and handed over among lists given as they are, they come back in the order of the legs, and every sum of
// the acquisition is the one that the same lists handed over as they are in that order add up to, bit for bit.
TEST(FiledRecords, SharesCodedAheadOfTheirTurnComeBackInTheirOrderWithTheSameSums) {
    constexpr int kLegs = 48;
    const std::array<ev::ItemRef, 2> items = {ev::ItemRef{1, 0}, ev::ItemRef{1, 3}};
    const std::array<size_t, 2> legRecords = {5'000, 3'001};
    std::array<std::vector<ev::Records>, 2> legs;
    for (size_t item = 0; item < items.size(); ++item) {
        for (int leg = 0; leg < kLegs; ++leg) {
            ev::Records& list = legs[item].emplace_back();
            for (size_t at = 0; at < legRecords[item]; ++at) {
                const auto index = static_cast<size_t>(leg) * legRecords[item] + at;
                const double start = 40.0 + static_cast<double>(index) * 13.25;
                // Values whose sums depend on the order in which they are added; some not counted, some failing.
                list.push_back(
                    {.anchor = start * 4000,
                     .value = 1e4 / 3 + static_cast<double>(index % 97) / 7 + 1e-7 * static_cast<double>(leg),
                     .packetIndex = index % 11 == 0 ? -1 : static_cast<int32_t>(index / 7),
                     .startSample = start,
                     .endSample = start + 3,
                     .pass = static_cast<uint8_t>(index % 500 != 0)});
            }
        }
    }
    struct Run {
        ev::RecordFiles files;
        ev::ResultStore store;
        explicit Run(const QString& folder)
            : files([folder](int acquisition) { return folder + QString("/EV_%1.tmp").arg(acquisition); }),
              store(3, {}) {}
    };
    const auto begin = [&](const char* name) {
        const QString folder = ScratchPath(name);
        EXPECT_TRUE(QDir().mkpath(folder));
        auto run = std::make_unique<Run>(folder);
        run->store.AttachFiles(&run->files);
        std::vector<ev::EVTestItem> definitions;
        for (const ev::ItemRef item : items) {
            definitions.push_back({.ref = item});
        }
        run->store.Register(definitions);
        run->store.acqCount = 1;
        EXPECT_TRUE(run->store.BeginShares(1));
        return run;
    };
    const auto end = [](Run& run) {
        run.store.EndShares(1);
        run.store.File(1);
        run.files.WaitAll();
    };

    const std::unique_ptr<Run> plain = begin("plain");
    for (int leg = 0; leg < kLegs; ++leg) {
        for (size_t item = 0; item < items.size(); ++item) {
            plain->store.AppendShare(1, items[item], ev::Records(legs[item][static_cast<size_t>(leg)]));
        }
    }
    end(*plain);

    const std::unique_ptr<Run> ahead = begin("ahead");
    // Before its file in chunks is begun a list is not coded ahead, and stays as it is.
    ev::CodedShare refused;
    ev::Records first = legs[0][0];
    EXPECT_FALSE(ahead->store.CodeAhead(1, items[0], first, refused));
    EXPECT_EQ(first.size(), legRecords[0]);
    // The first legs as they are, until the file in chunks is begun.
    constexpr int kPlainLegs = 20;
    for (int leg = 0; leg < kPlainLegs; ++leg) {
        for (size_t item = 0; item < items.size(); ++item) {
            ahead->store.AppendShare(1, items[item], ev::Records(legs[item][static_cast<size_t>(leg)]));
        }
    }
    // Every other later leg coded ahead, the last first, on three threads at once.
    std::array<std::vector<ev::CodedShare>, 2> coded;
    // Not of `bool`, whose elements share words: they are set on several threads.
    std::array<std::vector<uint8_t>, 2> isCoded;
    for (size_t item = 0; item < items.size(); ++item) {
        coded[item].resize(kLegs);
        isCoded[item].assign(kLegs, 0);
    }
    ev::WorkPool pool(3);
    const size_t laterLegs = kLegs - kPlainLegs;
    pool.ForEach(items.size() * laterLegs, [&](size_t piece) {
        const size_t item = piece % items.size();
        const size_t leg = kLegs - 1 - piece / items.size();
        if (leg % 2 == 0) {
            ev::Records list = legs[item][leg];
            isCoded[item][leg] = ahead->store.CodeAhead(1, items[item], list, coded[item][leg]) ? 1 : 0;
            EXPECT_TRUE(list.empty());
        }
    });
    for (size_t leg = kPlainLegs; leg < kLegs; ++leg) {
        for (size_t item = 0; item < items.size(); ++item) {
            EXPECT_EQ(isCoded[item][leg] != 0, leg % 2 == 0) << item << " " << leg;
            if (isCoded[item][leg] != 0) {
                ahead->store.AppendShare(1, coded[item][leg]);
            } else {
                ahead->store.AppendShare(1, items[item], ev::Records(legs[item][leg]));
            }
            ahead->store.CodeShares(1);
        }
    }
    end(*ahead);

    for (size_t item = 0; item < items.size(); ++item) {
        SCOPED_TRACE(item);
        for (const Run* run : {plain.get(), ahead.get()}) {
            EXPECT_FALSE(run->store.IsHeld(1));
            ev::Records buffer;
            const auto read = run->store.RecordsOf(items[item], 1, buffer);
            ASSERT_TRUE(read);
            ASSERT_EQ(read->size(), kLegs * legRecords[item]);
            for (size_t at = 0; at < read->size(); ++at) {
                ev::EVAcqRecord expected = legs[item][at / legRecords[item]][at % legRecords[item]];
                expected.acqNumber = 1;
                ASSERT_EQ(std::memcmp(&(*read)[at], &expected, sizeof expected), 0) << at;
            }
        }
        const ev::AcquiredValues& asThey = plain->store.Slot(items[item]).acquisitions.find(1)->second;
        const ev::AcquiredValues& coming = ahead->store.Slot(items[item]).acquisitions.find(1)->second;
        EXPECT_EQ(coming.count, asThey.count);
        EXPECT_EQ(std::bit_cast<uint64_t>(coming.valueSum), std::bit_cast<uint64_t>(asThey.valueSum));
        EXPECT_EQ(coming.lowestValue, asThey.lowestValue);
        EXPECT_EQ(coming.highestValue, asThey.highestValue);
        EXPECT_EQ(coming.failedRecords, asThey.failedRecords);
        EXPECT_EQ(coming.failsTest, asThey.failsTest);
        const ev::ItemStatistics a = asThey.sums.Statistics();
        const ev::ItemStatistics b = coming.sums.Statistics();
        EXPECT_EQ(std::tie(b.min, b.max, b.sum, b.mean, b.count), std::tie(a.min, a.max, a.sum, a.mean, a.count));
        EXPECT_EQ(std::bit_cast<uint64_t>(b.deviation), std::bit_cast<uint64_t>(a.deviation));
        EXPECT_EQ(std::tie(b.lowest, b.highest), std::tie(a.lowest, a.highest));
    }
}

// The threads of a walk append their chunks all at once, most of them while another thread is writing: those are
// written by that thread, in its writes, and the file holds every list, at its place, with the count of its lists.
// A file that cannot take them fails however its chunks came, and none of them is taken for written.
TEST(FiledRecords, ChunksAppendedOnManyThreadsAtOnceAreAllInTheFileAtTheirPlaces) {
    const std::array<ev::ItemRef, 3> items = {ev::ItemRef{1, 0}, ev::ItemRef{1, 3}, ev::ItemRef{2, 1}};
    constexpr int kGroups = 3;
    struct Case {
        const char* name;
        size_t threads;
        uint32_t chunksAnItem;
        size_t recordsAChunk;
        bool full;
    };
    for (const Case& each : {Case{"many small", 8, 600, 3, false}, Case{"few large", 4, 12, 20'000, false},
                             Case{"coded ahead", 8, 400, 17, false}, Case{"on a full disk", 8, 300, 5, true}}) {
        SCOPED_TRACE(each.name);
        const QString folder = ScratchPath(QString("threads-%1").arg(each.name).replace(' ', '-'));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = folder + "/EV_1.tmp";
        // A disk that fills once the file is begun: writes past 64 KB fail, rather than stop the process.
        rlimit before{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
        const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
        const auto restore = qScopeGuard([&] {
            setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, signalBefore);
        });
        if (each.full) {
            const rlimit small{.rlim_cur = 64 * 1024, .rlim_max = before.rlim_max};
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        const auto recordOf = [&](size_t item, size_t at) {
            const double start = 11.0 + static_cast<double>(at) * 7.5;
            return ev::EVAcqRecord{.anchor = start * 4000,
                                   .value = static_cast<double>(item) * 1e3 + static_cast<double>(at % 89) / 4,
                                   .acqNumber = 1,
                                   .packetIndex = static_cast<int32_t>(at / 5),
                                   .startSample = start,
                                   .endSample = start + 2,
                                   .pass = static_cast<uint8_t>(at % 301 != 0)};
        };
        ev::RecordFiles files([&](int acquisition) { return folder + QString("/EV_%1.tmp").arg(acquisition); });
        ASSERT_TRUE(files.BeginChunks(1, kGroups));
        const bool ahead = std::string_view(each.name) == "coded ahead";
        const size_t chunks = items.size() * each.chunksAnItem;
        std::vector<uint8_t> taken(chunks, 0);
        ev::WorkPool pool(static_cast<int>(each.threads));
        // Each item's chunks from the last place to the first, spread over the threads.
        pool.ForEach(chunks, [&](size_t piece) {
            const size_t item = piece % items.size();
            const auto place = static_cast<uint32_t>(each.chunksAnItem - 1 - piece / items.size());
            ev::Records records;
            for (size_t at = 0; at < each.recordsAChunk; ++at) {
                records.push_back(recordOf(item, place * each.recordsAChunk + at));
            }
            if (ahead) {
                std::vector<char> coded;
                ASSERT_TRUE(ev::CodeSpillChunk(items[item], 0, records, coded));
                ASSERT_TRUE(ev::SetSpillChunkPlace(coded, place));
                taken[piece] = files.AppendCoded(1, coded) ? 1 : 0;
            } else {
                taken[piece] = files.AppendChunk(1, items[item], place, records) ? 1 : 0;
            }
        });
        EXPECT_EQ(files.EndChunks(1), !each.full);
        if (each.full) {
            EXPECT_FALSE(QFile::exists(path));
            EXPECT_THAT(files.Unwritten(), testing::ElementsAre(1));
            continue;
        }
        EXPECT_EQ(std::ranges::count(taken, 1), std::ssize(taken));
        for (size_t item = 0; item < items.size(); ++item) {
            const std::optional<ev::Records> read = files.ReadItem(1, items[item], kGroups);
            ASSERT_TRUE(read) << item;
            ASSERT_EQ(read->size(), each.chunksAnItem * each.recordsAChunk) << item;
            for (size_t at = 0; at < read->size(); ++at) {
                const ev::EVAcqRecord expected = recordOf(item, at);
                ASSERT_EQ(std::memcmp(&(*read)[at], &expected, sizeof expected), 0) << item << " " << at;
            }
        }
    }
}
