#include "app/validation/run/project_file.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <limits>
#include <random>

#include <QDataStream>
#include <QFile>
#include <QtEndian>

#include "app/subwindow/frame_spool.h"
#include "common/frame/wave_data_stream.h"
#include "tests/support/frames/frame_builder.h"
#include "tests/support/test_files.h"

namespace {

constexpr int kOffsetsAt = 112;

/// A report that holds `overview` and no details, as the results write it: the reader follows its lengths.
QByteArray ReportOf(const QByteArray& overview) {
    QByteArray report;
    QDataStream out(&report, QIODevice::WriteOnly);
    out << overview << qint32{0};
    return report;
}

/// An I2C state of the oldest form, without results, and with `file` as its one spill file: the reader follows its
/// counts and lengths.
QByteArray StateWith(const QByteArray& file) {
    constexpr int kListsAndSlotsBytes = 5 * 4 + 3 * 128 * (10 * 8 + 1 + 4 * 4);
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    out << qint32{0x493243} << qint64{20230201} << 3300 << 3300 << 0 << 0 << 0;
    out.writeRawData(QByteArray(kListsAndSlotsBytes, '\0').constData(), kListsAndSlotsBytes);
    out << file;
    return state;
}

class ProjectFile : public testing::Test {
protected:
    ProjectFile() {
        for (int samples = 10; samples <= 50; samples += 10) {
            frames.Append(FrameBuilder(samples, 1'000'000).Analog(0, sig::Sine(1e5, 1.0)).Build());
        }
    }

    QByteArray Saved() {
        EXPECT_EQ(SaveProjectFile(path, project, frames, progress, cancel), ProjectError::None);
        return FileBytes(path);
    }

    ProjectError Load(const QByteArray& bytes, std::optional<qint64> room = std::nullopt) {
        loaded = {};
        return LoadProjectFile(PutFile(path, bytes), loaded, loadedFrames, progress, cancel, nullptr, room);
    }

    static int SectionAt(const QByteArray& file, int section) {
        return static_cast<int>(qFromLittleEndian<qint64>(file.constData() + kOffsetsAt + 8 * section));
    }

    static QByteArray WithState(const QByteArray& file, const QByteArray& state) {
        const QByteArray block = qCompress(state);
        const qint64 length = block.size();
        return file.left(SectionAt(file, 4) + 4) + QByteArray(reinterpret_cast<const char*>(&length), 8) + block;
    }

    /// The file with other frame blocks, and a test count to match.
    static QByteArray WithFrames(const QByteArray& file, const QList<QByteArray>& blocks) {
        QByteArray frames = file.mid(SectionAt(file, 2), 4);
        const qint32 count = qToLittleEndian<qint32>(blocks.size());
        frames.append(reinterpret_cast<const char*>(&count), 4);
        for (const QByteArray& block : blocks) {
            const qint64 length = qToLittleEndian<qint64>(block.size());
            frames.append(reinterpret_cast<const char*>(&length), 8).append(block);
        }
        QByteArray result = file.left(SectionAt(file, 2)) + frames + file.mid(SectionAt(file, 3));
        const qint64 shift = frames.size() - (SectionAt(file, 3) - SectionAt(file, 2));
        for (const int section : {3, 4}) {
            const qint64 offset = qToLittleEndian<qint64>(SectionAt(file, section) + shift);
            result.replace(kOffsetsAt + 8 * section, 8, reinterpret_cast<const char*>(&offset), 8);
        }
        const qint64 tests = qToLittleEndian<qint64>(blocks.size());
        result.replace(88, 8, reinterpret_cast<const char*>(&tests), 8);
        result.replace(96, 8, QByteArray(8, '\0'));
        return result;
    }

    const QString path = ScratchPath("p.LYV");
    ProjectData project{.testCount = 5,
                        .failCount = 2,
                        .waveFileHeader = "head",
                        .panel = "panel",
                        .report = ReportOf("report"),
                        .reportModified = true,
                        .marks = {{{1, 2, 3}, -1}},
                        .analyserState = StateWith("state")};
    ProjectData loaded;
    FrameSpool frames;
    FrameSpool loadedFrames;
    _FILE_SAVE_PROGRESS progress;
    std::atomic_bool cancel = false;
};

TEST_F(ProjectFile, HasItsLayoutAndReadsBack) {
    const QByteArray file = Saved();
    EXPECT_TRUE(IsEVProjectFile(path) && !IsPSProjectFile(path));
    EXPECT_EQ(file.left(64), QByteArray("Orvek Eletrical Validation Project").leftJustified(64, '\0'));
    EXPECT_EQ(file.mid(64, 56), Hex("0923612200000000 3BB0340100000000 0000000000000000 0500000000000000"
                                    "0200000000000000 0500000000000000 A400000000000000"));
    for (int section = 0; section < 5; ++section) {
        EXPECT_EQ(qFromLittleEndian<qint32>(file.constData() + SectionAt(file, section)), 0x321ED67 + section);
    }
    EXPECT_EQ(qUncompress(file.mid(SectionAt(file, 4) + 12)),
              Hex("4D464C47 00000002 01 00000001 00000001 00000002 00000003 FFFFFFFF") + project.analyserState);

    ASSERT_EQ(Load(file), ProjectError::None);
    EXPECT_EQ(loaded.marks, project.marks);
    EXPECT_EQ(loaded.panel, "panel");
    EXPECT_EQ(loaded.report, project.report);
    EXPECT_EQ(loaded.analyserState, project.analyserState);
    ASSERT_EQ(loadedFrames.GetTempWaveFileCount(), 5);
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(loadedFrames.ReadTempWaveFile(index), frames.ReadTempWaveFile(index)) << index;
    }

    for (const QByteArray& older : {Hex("4D464C47 00000001 00") + project.analyserState, project.analyserState}) {
        ASSERT_EQ(Load(WithState(file, older)), ProjectError::None);
        EXPECT_EQ(loaded.analyserState, project.analyserState);
    }
}

TEST_F(ProjectFile, RefusesEveryCutAndEveryBadOffsetOrLength) {
    const QByteArray file = Saved();
    // The file size; the test count, one bit off, which the waveforms contradict; more failures than tests.
    QList<QByteArray> damaged{QByteArray(file).replace(80, 1, "\1"), QByteArray(file).replace(89, 1, "\1"),
                              QByteArray(file).replace(88, 1, "\4"), QByteArray(file).replace(96, 1, "\6"),
                              WithState(file, Hex("4D464C47 00000002 01 7FFFFFFF"))};
    for (int size = 0; size < file.size(); size += 7) {
        damaged.append(file.left(size));
    }
    for (int section = 0; section < 5; ++section) {
        const int block = SectionAt(file, section) + (section == 2 ? 8 : 4);
        // The offset, the tag, the block's length, its uncompressed size and its contents.
        for (const int at :
             {kOffsetsAt + 8 * section + 4, SectionAt(file, section), block + 3, block + 8, block + 13}) {
            damaged.append(QByteArray(file).replace(at, 2, "\x7F\x7F"));
        }
    }
    for (int index = 0; index < damaged.size(); ++index) {
        EXPECT_EQ(Load(damaged[index]), ProjectError::Damaged) << index;
    }
}

/// A zlib stream of `bytes` that is flushed but not ended, as the start of a longer one: `size` is what it claims.
QByteArray UnendedBlock(const QByteArray& bytes, quint32 size) {
    QByteArray block(4 + compressBound(bytes.size()) + 64, '\0');
    qToBigEndian(size, block.data());
    z_stream zlib{};
    deflateInit(&zlib, Z_DEFAULT_COMPRESSION);
    zlib.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    zlib.avail_in = bytes.size();
    zlib.next_out = reinterpret_cast<Bytef*>(block.data() + 4);
    zlib.avail_out = block.size() - 4;
    deflate(&zlib, Z_SYNC_FLUSH);
    block.truncate(block.size() - zlib.avail_out);
    deflateEnd(&zlib);
    return block;
}

// A block of zeros claims a size that no frame header gives, and frames that claim what their headers give may still
// not fit on the disk: both are refused before anything is inflated onto it.
TEST_F(ProjectFile, FramesThatClaimMoreThanTheirHeadersOrTheDiskHoldAreRefusedBeforeAByteIsSpooled) {
    const QByteArray file = Saved();
    const QByteArray real = qCompress(frames.ReadTempWaveFile(0));
    const QByteArray zeros = qCompress(QByteArray(64 << 20, '\0'), 9);
    ASSERT_LT(zeros.size(), 1 << 20);
    EXPECT_EQ(Load(WithFrames(file, {real, zeros})), ProjectError::Damaged);
    EXPECT_EQ(loadedFrames.GetTempWaveFileCount(), 0);

    // A frame whose header lists 4 GiB of samples, of which only the start is there.
    WAVE_DATA frame = FrameBuilder(12345, 1'000'000).Analog(0, sig::Sine(1e5, 1.0)).Build();
    QByteArray bytes;
    CompressedDataStream stream(&bytes, QIODevice::WriteOnly);
    ASSERT_TRUE(WriteWaveData(frame, stream));
    ASSERT_EQ(frame.sampleBuffers.size(), 1);
    const qint64 stored = std::ssize(frame.UnitBytes(0));
    const qint64 head = bytes.size() - stored;
    const qint64 huge = std::numeric_limits<quint32>::max() - head;
    const int at = bytes.indexOf(QByteArray(reinterpret_cast<const char*>(&stored), 8));
    ASSERT_GT(at, 0);
    ASSERT_LT(at, head);
    bytes.replace(at, 8, reinterpret_cast<const char*>(&huge), 8);
    ASSERT_EQ(StoredWaveDataSize(bytes), head + huge);
    const QByteArray claim = UnendedBlock(bytes, head + huge);
    QList<QByteArray> claims;
    for (qint64 count = FrameSpool::BytesAvailable() / (head + huge) + 2; count > 0; --count) {
        claims.append(claim);
    }
    EXPECT_EQ(Load(WithFrames(file, claims)), ProjectError::Damaged);
    EXPECT_EQ(loadedFrames.GetTempWaveFileCount(), 0);

    // The same frames, sound, load.
    ASSERT_EQ(Load(WithFrames(file, {real, real})), ProjectError::None);
    EXPECT_EQ(loadedFrames.ReadTempWaveFile(1), frames.ReadTempWaveFile(0));
}

// A sound file that the working folder has no room for is not called damaged, and a damaged one stays damaged there.
TEST_F(ProjectFile, ASoundFileThatTheDiskCannotTakeIsRefusedForWantOfRoomBeforeAByteIsSpooled) {
    const QByteArray file = Saved();
    const QByteArray real = qCompress(frames.ReadTempWaveFile(0));
    const QByteArray sound = WithFrames(file, {real, real});
    const QByteArray damaged = WithFrames(file, {real, qCompress(QByteArray(64 << 20, '\0'), 9)});
    // The two frames' blocks go to the disk as they are stored, beside the analyser's state.
    const qint64 frameBytes = 2 * real.size();
    for (const auto& [room, expected] : {std::pair(qint64{0}, ProjectError::NoRoom),
                                         {frameBytes, ProjectError::NoRoom},
                                         {qint64{1} << 40, ProjectError::None}}) {
        loadedFrames.RemoveTempWaveFiles();
        EXPECT_EQ(Load(sound, room), expected) << room;
        EXPECT_EQ(loadedFrames.GetTempWaveFileCount(), expected == ProjectError::None ? 2 : 0) << room;
        EXPECT_EQ(Load(damaged, room), ProjectError::Damaged) << room;
    }
}

/// The address space that the process has taken at its most, which is what an allocation takes at once, before any of
/// it is touched.
qint64 PeakVirtualBytes() {
    QFile status("/proc/self/status");
    EXPECT_TRUE(status.open(QIODevice::ReadOnly));
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmPeak:")) {
            return line.mid(7).trimmed().split(' ').value(0).toLongLong() << 10;
        }
    }
    return 0;
}

// Blocks that claim far more than their streams hold, though no more than could be packed into their bytes: the memory
// follows what they hold.
// Results that take more than a project holds are refused as such, not as damage, and no byte is written: a new path
// stays free and an earlier file stays whole. A power sequence has no such results.
TEST_F(ProjectFile, ResultsTooLargeForAProjectAreRefusedAsSuchAndWriteNothing) {
    const QByteArray earlier = Saved();
    const QString fresh = path + ".new";
    for (const qint64 about : {qint64{0}, qint64{11} << 30}) {
        ProjectData oversized = project;
        oversized.oversizedResults = about;
        for (const QString& target : {path, fresh}) {
            EXPECT_EQ(SaveProjectFile(target, oversized, frames, progress, cancel), ProjectError::TooLarge) << about;
        }
        EXPECT_FALSE(QFileInfo::exists(fresh));
        EXPECT_EQ(FileBytes(path), earlier);
        // Empty as it is, the report of an oversized run is not taken for damage.
        oversized.report.clear();
        oversized.analyserState.clear();
        EXPECT_EQ(SaveProjectFile(fresh, oversized, frames, progress, cancel), ProjectError::TooLarge) << about;
        oversized.oversizedResults.reset();
        EXPECT_EQ(SaveProjectFile(fresh, oversized, frames, progress, cancel), ProjectError::Damaged) << about;
        EXPECT_FALSE(QFileInfo::exists(fresh));
    }
}

TEST_F(ProjectFile, ABlockThatClaimsMoreThanItHoldsIsRefusedBeforeTheClaimsMemoryIsTaken) {
    std::mt19937 random(7);
    const auto noise = [&](int bytes) {
        QByteArray block(bytes, Qt::Uninitialized);
        std::ranges::generate(block, [&] { return char(random()); });
        return block;
    };
    project.report = ReportOf(noise(300 << 10));
    project.analyserState = StateWith(noise(1100 << 10));
    const QByteArray file = Saved();
    for (const auto& [section, claim] : {std::pair(3, 255u << 20), std::pair(4, 1u << 30)}) {
        QByteArray damaged = file;
        qToBigEndian(claim, damaged.data() + SectionAt(file, section) + 12);
        [[maybe_unused]] const qint64 before = PeakVirtualBytes();
        EXPECT_EQ(Load(damaged), ProjectError::Damaged);
#if !defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer reserves its own address space as it pleases.
        EXPECT_LT(PeakVirtualBytes() - before, 128 << 20) << section;
#endif
    }
    ASSERT_EQ(Load(file), ProjectError::None);
    EXPECT_EQ(loaded.analyserState, project.analyserState);
    EXPECT_EQ(loaded.report, project.report);
}

TEST_F(ProjectFile, ASaveThatFailsOrIsCancelledLeavesTheOldFile) {
    PutFile(path, "old");
    cancel = true;
    EXPECT_EQ(Saved(), "old");
    cancel = false;
    EXPECT_EQ(SaveProjectFile(ScratchPath("no folder/p"), project, frames, progress, cancel), ProjectError::CannotOpen);
    for (QByteArray ProjectData::*block : {&ProjectData::analyserState, &ProjectData::report}) {
        ProjectData without = project;
        (without.*block).clear();
        EXPECT_EQ(SaveProjectFile(path, without, frames, progress, cancel), ProjectError::Damaged);
    }
    EXPECT_EQ(FileBytes(path), "old");
}

}  // namespace
