#include "app/validation/run/project_commands.h"

#include <sys/mount.h>
#include <zlib.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>

#include "apicore/host_interface.h"
#include "app/remote/commands/file_commands.h"
#include "app/remote/remote_control.h"
#include "common/settings/env_settings.h"
#include "common/widgets/status_line.h"
#include "tests/app/validation/run/validation_fixture.h"

namespace {

/// A block as `qCompress` makes it, of `head` followed by zeros up to `claim` bytes, deflated a piece at a time.
QByteArray HeadThenZeros(const QByteArray& head, quint32 claim) {
    z_stream zlib{};
    EXPECT_EQ(deflateInit(&zlib, 1), Z_OK);
    QByteArray block(4, '\0');
    qToBigEndian(claim, block.data());
    const QByteArray zeros(16 << 20, '\0');
    QByteArray out(1 << 20, Qt::Uninitialized);
    const auto feed = [&](const QByteArray& bytes, qint64 size, int flush) {
        zlib.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
        zlib.avail_in = static_cast<uInt>(size);
        do {
            zlib.next_out = reinterpret_cast<Bytef*>(out.data());
            zlib.avail_out = static_cast<uInt>(out.size());
            deflate(&zlib, flush);
            block.append(out.constData(), out.size() - static_cast<int>(zlib.avail_out));
        } while (zlib.avail_out == 0 || zlib.avail_in > 0);
    };
    feed(head, head.size(), Z_NO_FLUSH);
    for (qint64 left = claim - head.size(); left > 0; left -= zeros.size()) {
        feed(zeros, std::min<qint64>(left, zeros.size()), Z_NO_FLUSH);
    }
    feed(zeros, 0, Z_FINISH);
    deflateEnd(&zlib);
    return block;
}

/// The most memory that the process has held at once.
qint64 PeakResidentBytes() {
    QFile status("/proc/self/status");
    EXPECT_TRUE(status.open(QIODevice::ReadOnly));
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() << 10;
        }
    }
    return 0;
}

class Projects : public ValidationFixture {
protected:
    void SaveAndReopen() {
        ASSERT_TRUE(files.Save({.strFilePath = path}));
        EXPECT_FALSE(context.HasStateFlag(ScopeState::kUnsavedResult));
        page.bnEVClear->click();
        ASSERT_TRUE(files.OpenFile(path));
        EXPECT_EQ(tabs.SubWindows().indexOf(&Tab()), 1);
    }

    /// A project of a sound bus's run opens with its tables, decoder and settings.
    void ComesBackWithItsTables(EvProtocolId bus, const QString& scenario, double pauseSeconds = kPauseSeconds) {
        ValidateBus(bus, scenario, pauseSeconds, 2);
        const QStringList overview = Overview();
        const QStringList detail = Detail(0);
        ASSERT_GT(detail.size(), 1);
        const auto decoders = Tab().GetDecodeHandlers().size();
        ASSERT_GE(decoders, 1);
        SaveAndReopen();
        EXPECT_EQ(Tab().GetEVConfig().protocolId, bus);
        EXPECT_EQ(Overview(), overview);
        EXPECT_EQ(Detail(0), detail);
        EXPECT_EQ(page.lbEVInfo->text(), "Acquisition Count: 2\nFail Count: 0");
        EXPECT_EQ(Tab().GetDecodeHandlers().size(), decoders);
    }

    const QString path = ScratchPath("p.LYV");
    FileCommands files{context, form, tabs, chrome};
    ProjectCommands projects{validation, tabs, files};
};

TEST_F(Projects, AModifiedValidationComesBackLockedAndCanBeJudgedAgain) {
    Validate(2);
    ExcludeAllButOneRow(kLowPeriod);
    page.bnRunStopEV->click();
    const QStringList original = Overview();
    const QStringList detail = Detail(kLowPeriod);
    const QStringList modified = TextRows(Results().modified.Overview().Cells());
    const ExclusionMarks marks = Results().exclusions.marks;
    SaveAndReopen();

    const auto expectAsSaved = [&] {
        EXPECT_EQ(Overview(), original);
        EXPECT_EQ(Detail(kLowPeriod), detail);
        EXPECT_EQ(TextRows(Results().modified.Overview().Cells()), modified);
        EXPECT_TRUE(window.windowTitle().endsWith(" [Modified - not original]"));
        EXPECT_EQ(page.spEVBrowse->text(), "2 / 2");
        EXPECT_EQ(Tab().GetDecodeHandlers().size(), 1);
        EXPECT_TRUE(osq_api::GetItemAggregates(Extreme::Minimum, kLowPeriod));
        validation.Exclusions().SetMarks(marks, false);
        EXPECT_EQ(Results().exclusions.marks, marks);
    };
    expectAsSaved();
    page.bnReAnalysisEV->click();
    expectAsSaved();
}

TEST_F(Projects, AnRffeValidationComesBackWithItsTables) {
    ComesBackWithItsTables(EvProtocolId::Rffe, "rffe");
}

TEST_F(Projects, AnSpmiValidationComesBackWithItsTables) {
    ComesBackWithItsTables(EvProtocolId::Spmi, "spmi");
}

TEST_F(Projects, APdmValidationComesBackWithItsTables) {
    ComesBackWithItsTables(EvProtocolId::Pdm, "pdm", kNoPause);
}

// Each bus's state is read only as far as its own counts reach: every intact one still opens whole.
TEST_F(Projects, AnI2sValidationComesBackWithItsTables) {
    ComesBackWithItsTables(EvProtocolId::I2s, "i2s", kNoPause);
}

TEST_F(Projects, AnI3cValidationComesBackWithItsTables) {
    ComesBackWithItsTables(EvProtocolId::I3c, "i3c");
}

TEST_F(Projects, AUartValidationComesBackWithItsTables) {
    ComesBackWithItsTables(EvProtocolId::Uart, "uart");
}

TEST_F(Projects, AnSpiValidationComesBackWithItsTables) {
    ComesBackWithItsTables(EvProtocolId::Spi, "spi");
}

TEST_F(Projects, AnSmbusValidationComesBackWithItsTables) {
    ComesBackWithItsTables(EvProtocolId::Smbus, "smbus");
}

// Before any acquisition the overview has no columns, and the tables have nothing to fit.
TEST_F(Projects, OneSavedBeforeAnyAcquisitionOpensWithItsSettingsAndNoResults) {
    EV_SETTINGS settings = ShortCapture();
    settings.common.clockCount = 321;
    ASSERT_TRUE(validation.ApplySettings(settings));
    for (const bool runFirst : {false, true}) {
        if (runFirst) {
            RunFor(1);
            page.bnEVClear->click();
        }
        ASSERT_TRUE(files.Save({.strFilePath = path}));
        ASSERT_TRUE(files.OpenFile(path)) << messages.Take().toStdString();
        EXPECT_EQ(Tab().GetEVConfig().common.clockCount, 321);
        EXPECT_EQ(Results().original.Overview().Cells().rowCount(), 0);
        EXPECT_EQ(context.Engine().GetTestCount(), 0);
    }
}

// Nobody is there to read a message: the reply and the status line say why.
TEST_F(Projects, TheOneThatFindsTheTabsFullSaysSoToARemoteClient) {
    Validate(1);
    ASSERT_TRUE(files.Save({.strFilePath = path}));
    RemoteControl remote{context, form.ribbon.btnVISAMonitor};
    remote.UseFiles(files);
    for (int tab = 1; tab < WaveTabs::kMaxTabs; ++tab) {
        EXPECT_EQ(RemoteImport(remote.Host(), {"LYV", path}), RemoteReply::Done());
    }
    EXPECT_EQ(tabs.SubWindows().size(), WaveTabs::kMaxTabs);
    EXPECT_EQ(RemoteImport(remote.Host(), {"LYV", path}), RemoteReply(RemoteError::CannotExecute));
    EXPECT_EQ(StatusLineText(&window), "Unable to open new file since there are too many subwindows.");
    EXPECT_EQ(tabs.SubWindows().size(), WaveTabs::kMaxTabs);
    EXPECT_EQ(messages.Take(), "");
}

TEST_F(Projects, APowerSequenceComesBackWithItsChecks) {
    TestPowerSequence(2);
    const auto checks = [this] { return TextRows(Results().powerSequence.Table(PsResultTables::kTestDetail).Cells()); };
    const QStringList saved = checks();
    SaveAndReopen();
    EXPECT_TRUE(IsPSProjectFile(path) && Panel().IsPowerSequenceMode() && page.btnSaveHtml->isEnabled());
    EXPECT_EQ(checks(), saved);
    EXPECT_EQ(page.lbEVInfo->text(), "Acquisition Count: 2\nFail Count: 2");
}

// A project's own report or state followed by zeros, which inflate to as much as the size word claims: refused at
// once, with the memory of little more than the section's own content, however much is claimed.
TEST_F(Projects, OneWhoseSectionInflatesFarBeyondItsContentIsRefusedQuicklyAndWithinItsMemory) {
    Validate(1);
    ASSERT_TRUE(files.Save({.strFilePath = path}));
    const QByteArray file = FileBytes(path);
    constexpr int kOverviewOffsetAt = 136;
    constexpr int kStateOffsetAt = 144;
    const qint64 overviewAt = qFromLittleEndian<qint64>(file.constData() + kOverviewOffsetAt);
    const qint64 stateAt = qFromLittleEndian<qint64>(file.constData() + kStateOffsetAt);
    RemoteControl remote{context, form.ribbon.btnVISAMonitor};
    remote.UseFiles(files);

    for (const int offsetAt : {kStateOffsetAt, kOverviewOffsetAt}) {
        const qint64 sectionAt = offsetAt == kStateOffsetAt ? stateAt : overviewAt;
        const qint64 sectionEnd = offsetAt == kStateOffsetAt ? file.size() : stateAt;
        const QByteArray content = qUncompress(file.mid(sectionAt + 12, sectionEnd - sectionAt - 12));
        ASSERT_GT(content.size(), 100);
        for (const quint32 claim : {16u << 20, 1u << 30, (1u << 31) - 1, 1u << 31, 0xFFFFFFFFu}) {
            SCOPED_TRACE(QString("%1 %2").arg(offsetAt).arg(claim).toStdString());
            // Claims beyond what an array holds need not be packed to be refused.
            const QByteArray block = HeadThenZeros(content, std::min(claim, 1u << 30));
            QByteArray damaged = file.left(sectionAt + 4);
            const qint64 length = qToLittleEndian<qint64>(block.size());
            damaged.append(reinterpret_cast<const char*>(&length), 8).append(block);
            qToBigEndian(claim, damaged.data() + sectionAt + 12);
            // The state follows the report, and moves with its block.
            if (offsetAt == kOverviewOffsetAt) {
                const qint64 movedState = qToLittleEndian<qint64>(damaged.size());
                memcpy(damaged.data() + kStateOffsetAt, &movedState, sizeof movedState);
                damaged.append(file.mid(stateAt));
            }
            PutFile(path, damaged);

            const qint64 peakBefore = PeakResidentBytes();
            EXPECT_EQ(RemoteImport(remote.Host(), {"LYV", path}), RemoteReply(RemoteError::FileFailed));
            // The section's own counts and lengths end it long before the zeros do, and no more than a piece past
            // its end is inflated, whatever the claim. (How fast that is, is the bench's to say.)
#if !defined(__SANITIZE_ADDRESS__)
            EXPECT_LT(PeakResidentBytes() - peakBefore, content.size() + (32 << 20));
#endif
            EXPECT_EQ(tabs.SubWindows().size(), 1);
            messages.Take();
        }
    }
    // The intact project still opens.
    PutFile(path, file);
    EXPECT_EQ(RemoteImport(remote.Host(), {"LYV", path}), RemoteReply::Done());
}

// A power sequence test's state is read as far as its own counts reach as well.
TEST_F(Projects, APowerSequenceWhoseStateInflatesFarBeyondItsContentIsRefusedQuickly) {
    TestPowerSequence(2);
    ASSERT_TRUE(files.Save({.strFilePath = path}));
    const QByteArray file = FileBytes(path);
    constexpr int kStateOffsetAt = 144;
    const qint64 stateAt = qFromLittleEndian<qint64>(file.constData() + kStateOffsetAt);
    const QByteArray content = qUncompress(file.mid(stateAt + 12));
    ASSERT_GT(content.size(), 100);
    RemoteControl remote{context, form.ribbon.btnVISAMonitor};
    remote.UseFiles(files);
    for (const quint32 claim : {content.size() + 4u, 1u << 30}) {
        SCOPED_TRACE(claim);
        const QByteArray block = HeadThenZeros(content, claim);
        QByteArray damaged = file.left(stateAt + 4);
        const qint64 length = qToLittleEndian<qint64>(block.size());
        damaged.append(reinterpret_cast<const char*>(&length), 8).append(block);
        PutFile(path, damaged);
        const qint64 peakBefore = PeakResidentBytes();
        EXPECT_EQ(RemoteImport(remote.Host(), {"LYV", path}), RemoteReply(RemoteError::FileFailed));
#if !defined(__SANITIZE_ADDRESS__)
        EXPECT_LT(PeakResidentBytes() - peakBefore, content.size() + (32 << 20));
#endif
        messages.Take();
    }
    PutFile(path, file);
    EXPECT_EQ(RemoteImport(remote.Host(), {"LYV", path}), RemoteReply::Done());
}

TEST_F(Projects, ARunStoppedByAFullWorkingFolderIsSavedWithTheFramesThatItKept) {
    Validate(1);
    const qint64 frameBytes = Tab().Spool().CompressedSize(0);
    ASSERT_GT(frameBytes, 0);
    page.bnEVClear->click();
    const QString folder = GetTempFolder();
    const QByteArray options = "size=" + QByteArray::number(3 * frameBytes + frameBytes / 2);
    if (mount("tmpfs", folder.toLocal8Bit(), "tmpfs", 0, options.constData()) != 0) {
        GTEST_SKIP() << "a small file system cannot be mounted here: " << strerror(errno);
    }
    struct Unmount {
        explicit Unmount(QByteArray mountPoint) : path(std::move(mountPoint)) {}
        Unmount(const Unmount&) = delete;
        Unmount& operator=(const Unmount&) = delete;
        ~Unmount() { umount2(path.constData(), MNT_DETACH); }
        QByteArray path;
    };
    std::optional<Unmount> mounted(std::in_place, folder.toLocal8Bit());

    RunFor(6);
    ASSERT_TRUE(Results().losses.frame);
    const qint64 tests = context.Engine().GetTestCount();
    QList<int> missing;
    for (int index = 0; index < Tab().Spool().GetTempWaveFileCount(); ++index) {
        if (!Tab().Spool().Load(index)) {
            missing << index + 1;
        }
    }
    ASSERT_FALSE(missing.isEmpty());
    ASSERT_LT(missing.size(), tests);

    RemoteControl remote{context, form.ribbon.btnVISAMonitor};
    remote.UseFiles(files);
    const RemoteReply reply = RemoteExport(remote.Host(), {"LYV", path});
    ASSERT_EQ(reply.kind, ReplyKind::Text);
    QStringList numbers;
    for (const int acquisition : missing) {
        numbers << QString::number(acquisition);
    }
    const QString named =
        numbers.size() == 1
            ? "The waveform of acquisition " + numbers[0] + " could not be read and is not in the file."
            : "The waveforms of acquisitions " + numbers.join(", ") + " could not be read and are not in the file.";
    EXPECT_EQ(QString::fromUtf8(reply.data), named);
    EXPECT_EQ(StatusLineText(&window), named);

    // Room again, for the frames of the project that is opened.
    mounted.reset();
    ASSERT_TRUE(files.OpenFile(path));
    EXPECT_EQ(context.Engine().GetTestCount(), tests);
    ASSERT_EQ(Tab().Spool().GetTempWaveFileCount(), tests);
    for (int index = 0; index < tests; ++index) {
        EXPECT_EQ(Tab().Spool().Load(index).has_value(), !missing.contains(index + 1)) << index;
    }
}

// A frame's file that has gone, or was left empty, from outside: the others and the results are saved.
TEST_F(Projects, AFrameWhoseFileIsMissingOrEmptyIsNamedAndTheOthersAreSaved) {
    const FramesInFilesOfTheirOwn unlogged;
    Validate(3);
    const QStringList spooled = Tab().Spool().Files();
    ASSERT_EQ(spooled.size(), 3);
    RemoteControl remote{context, form.ribbon.btnVISAMonitor};
    remote.UseFiles(files);
    ASSERT_TRUE(QFile::remove(spooled[0]));
    EXPECT_EQ(RemoteExport(remote.Host(), {"LYV", path}),
              RemoteReply::Text("The waveform of acquisition 1 could not be read and is not in the file."));
    ASSERT_TRUE(QFile(spooled[2]).resize(0));
    EXPECT_EQ(RemoteExport(remote.Host(), {"LYV", path}),
              RemoteReply::Text("The waveforms of acquisitions 1, 3 could not be read and are not in the file."));
    EXPECT_EQ(StatusLineText(&window), "The waveforms of acquisitions 1, 3 could not be read and are not in the file.");

    ASSERT_TRUE(files.OpenFile(path));
    ASSERT_EQ(Tab().Spool().GetTempWaveFileCount(), 3);
    EXPECT_EQ(context.Engine().GetTestCount(), 3);
    for (const int index : {0, 1, 2}) {
        EXPECT_EQ(Tab().Spool().Load(index).has_value(), index == 1) << index;
    }
}

// Results larger than a project holds are refused before they are built, with their size, the most and what to do, in
// the box of a Save and on the status line of a remote one; no file is written and an earlier one stays. The size is
// never more than the state really takes: a room of exactly that still saves.
TEST_F(Projects, OneWhoseResultsTakeMoreThanAProjectHoldsIsRefusedWithTheReasonAndWritesNothing) {
    Validate(2);
    ASSERT_TRUE(files.Save({.strFilePath = path}));
    ProjectData saved;
    FrameSpool frames;
    TaskControl task;
    ASSERT_EQ(LoadProjectFile(path, saved, frames, task.progress, task.cancel), ProjectError::None);
    ASSERT_GT(saved.analyserState.size(), 0);
    const QByteArray earlier = FileBytes(path);
    const QString fresh = ScratchPath("q.LYV");

    projects.resultRoomBytes = saved.analyserState.size();
    ASSERT_TRUE(files.Save({.strFilePath = fresh}));
    ASSERT_TRUE(QFile::remove(fresh));

    projects.resultRoomBytes = 1000;
    const QRegularExpression refusal(
        "(^|\n)The results of this run take about [0-9.]+ GB, more than the [0-9.e-]+ GB that a project holds, so it "
        "cannot "
        "be saved\\. Run fewer acquisitions or a shorter record, and save again\\.$");
    for (const QString& target : {path, fresh}) {
        EXPECT_FALSE(files.Save({.strFilePath = target}));
        const QString shown = messages.Take();
        EXPECT_TRUE(refusal.match(shown).hasMatch()) << shown.toStdString();
    }
    RemoteControl remote{context, form.ribbon.btnVISAMonitor};
    remote.UseFiles(files);
    EXPECT_EQ(RemoteExport(remote.Host(), {"LYV", fresh}), RemoteReply(RemoteError::FileFailed));
    EXPECT_TRUE(refusal.match(StatusLineText(&window)).hasMatch()) << StatusLineText(&window).toStdString();
    EXPECT_FALSE(QFileInfo::exists(fresh));
    EXPECT_EQ(FileBytes(path), earlier);
}

TEST_F(Projects, ADamagedOneGivesItsMessageAndChangesNothing) {
    Validate(1);
    ASSERT_TRUE(files.Save({.strFilePath = path}));
    ProjectData sound;
    FrameSpool frames;
    TaskControl task;
    ASSERT_EQ(LoadProjectFile(path, sound, frames, task.progress, task.cancel), ProjectError::None);
    RunFor(2);

    for (QByteArray ProjectData::*block : {&ProjectData::panel, &ProjectData::report, &ProjectData::analyserState}) {
        ProjectData damaged = sound;
        (damaged.*block).chop((damaged.*block).size() / 2);
        ASSERT_EQ(SaveProjectFile(path, damaged, frames, task.progress, task.cancel), ProjectError::None);
        EXPECT_FALSE(files.OpenFile(path));
        EXPECT_TRUE(messages.TakeOnce("The file may be corrupted").contains("The file may be corrupted"));
        EXPECT_EQ(tabs.SubWindows().size(), 1);
        EXPECT_EQ(context.Engine().GetTestCount(), 2);
        QList<EVAcqMark> records;
        EXPECT_TRUE(osq_api::GetItemAcqRecords(2, kLowPeriod, 0, records));
    }
    EXPECT_FALSE(files.Save({.strFilePath = ScratchPath("missing/p.LYV")}));
    EXPECT_TRUE(messages.Take().contains("File saving failed"));
}

}  // namespace
