#include "app/validation/run/project_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

#include "app/subwindow/frame_spool.h"
#include "tests/support/test_files.h"

namespace {

constexpr int kOffsetsAt = 112;

class ProjectFile : public testing::Test {
protected:
    ProjectFile() {
        for (const char* frame : {"one frame", "2", "3", "4", "5"}) {
            frames.WriteTempWaveFile(frame);
        }
    }

    QByteArray Saved() {
        EXPECT_EQ(SaveProjectFile(path, project, frames, progress, cancel), ProjectError::None);
        return FileBytes(path);
    }

    ProjectError Load(const QByteArray& bytes) {
        loaded = {};
        return LoadProjectFile(PutFile(path, bytes), loaded, loadedFrames, progress, cancel);
    }

    static int SectionAt(const QByteArray& file, int section) {
        return static_cast<int>(qFromLittleEndian<qint64>(file.constData() + kOffsetsAt + 8 * section));
    }

    static QByteArray WithState(const QByteArray& file, const QByteArray& state) {
        const QByteArray block = qCompress(state);
        const qint64 length = block.size();
        return file.left(SectionAt(file, 4) + 4) + QByteArray(reinterpret_cast<const char*>(&length), 8) + block;
    }

    const QString path = ScratchPath("p.LYV");
    ProjectData project{.testCount = 5,
                        .failCount = 2,
                        .waveFileHeader = "head",
                        .panel = "panel",
                        .report = "report",
                        .reportModified = true,
                        .marks = {{{1, 2, 3}, -1}},
                        .analyserState = "state"};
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
              Hex("4D464C47 00000002 01 00000001 00000001 00000002 00000003 FFFFFFFF") + "state");

    ASSERT_EQ(Load(file), ProjectError::None);
    EXPECT_EQ(loaded.marks, project.marks);
    EXPECT_EQ(loaded.panel + loaded.report + loaded.analyserState + loadedFrames.ReadTempWaveFile(0),
              "panelreportstateone frame");

    for (const QByteArray& older : {Hex("4D464C47 00000001 00") + "state", QByteArray("state")}) {
        ASSERT_EQ(Load(WithState(file, older)), ProjectError::None);
        EXPECT_EQ(loaded.analyserState, "state");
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

TEST_F(ProjectFile, ASaveThatFailsOrIsCancelledLeavesTheOldFile) {
    PutFile(path, "old");
    cancel = true;
    EXPECT_EQ(Saved(), "old");
    cancel = false;
    EXPECT_EQ(SaveProjectFile(ScratchPath("no folder/p"), project, frames, progress, cancel), ProjectError::CannotOpen);
    project.analyserState.clear();
    EXPECT_EQ(SaveProjectFile(path, project, frames, progress, cancel), ProjectError::Damaged);
    EXPECT_EQ(FileBytes(path), "old");
}

}  // namespace
