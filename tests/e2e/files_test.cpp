#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include "app/files/auto_save_setting.h"
#include "tests/e2e/support/running_program.h"
#include "tests/support/remote/remote_client.h"
#include "tests/support/sim/sim_bench.h"

namespace {

TEST(Files, ASavedCaptureOpensFromTheCommandLineAndTheSettingsOutlastTheRun) {
    const VirtualScreen screen;
    const SimBench bench({simspec::Unit({simspec::Sine(10000, 2.0)})});
    const QString path = ScratchPath("capture.LYV");
    const auto measures = [](RunningProgram& osq) {
        return WaitUntil([&] { return osq.Cells("tbMeasurement").value(0).value(7).toInt() > 0; });
    };
    {
        RunningProgram osq(screen);
        osq.AwaitMainWindow();
        osq.Click("Measure");
        osq.Click("btnMeasList");
        osq.DoubleClick("Frequency");
        ASSERT_TRUE(measures(osq));
        osq.Click("File");
        osq.Click("bnSaveAs");
        osq.Type("cbFileDir", path.chopped(4));
        EXPECT_EQ(osq.Flaws(), QStringList());
        osq.Click("bnOK");
        ASSERT_TRUE(WaitUntil([&] { return QFile::exists(path) && osq.DialogText().isEmpty(); }));
        EXPECT_EQ(osq.Quit(), 0);
    }
    RunningProgram osq(screen, {path});
    osq.AwaitMainWindow();
    ASSERT_TRUE(WaitUntil([&] { return osq.Property("tbWaveWnd", "currentIndex") == 1; }));
    EXPECT_TRUE(measures(osq));
    osq.Click("untitled1");
    ASSERT_TRUE(WaitUntil([&] { return osq.Property("tbWaveWnd", "currentIndex") == 0; }));
    EXPECT_TRUE(measures(osq));
}

TEST(Files, APipeOrAMissingFileOnTheCommandLineHoldsUpNeitherTheWindowNorRemoteControl) {
    const VirtualScreen screen;
    const SimBench bench({simspec::Unit({simspec::Sine(10000, 2.0)})});
    const QString pipe = MakeNonFile(NonFile::Pipe, "w.lyv");
    ASSERT_FALSE(pipe.isEmpty());
    for (const auto& [path, message] :
         {std::pair{pipe, "not a regular file"}, std::pair{ScratchPath("missing.lyv"), "File Load Error"}}) {
        RunningProgram osq(screen, {path});
        RemoteClient client;
        EXPECT_THAT(client.Ask("*IDN?").toStdString(), testing::HasSubstr("Model: ")) << path.toStdString();
        ASSERT_TRUE(WaitUntil([&] { return osq.DialogText().contains(message); })) << osq.DialogText().toStdString();
        // Nobody has answered the message, and the program serves all the same.
        EXPECT_EQ(client.Ask("*NUMCHS?"), "4");
        osq.Answer(message, "OK");
        EXPECT_EQ(osq.Quit(), 0);
    }
    EXPECT_TRUE(IsNonFile(NonFile::Pipe, pipe));
}

// A file may grow to 16 KiB only, as on a disk with that little room, until the test gives the program room again.
TEST(Files, AutoSaveOntoAFullDiskSaysSoOnceAndGoesOnWhenThereIsRoom) {
    const VirtualScreen screen;
    const SimBench bench({simspec::Unit({simspec::Sine(10000, 2.0)})});
    const QString folder = ScratchPath("auto");
    QDir().mkpath(folder);
    const QString pidFile = ScratchPath("pid");
    const QString tight = PutFile(ScratchPath("tight.sh"), QStringLiteral("#!/bin/sh\ntrap '' XFSZ\nulimit -S -f 16\n"
                                                                          "echo $$ > '%1'\nexec '%2' \"$@\"\n")
                                                               .arg(pidFile, RunningProgram::Path())
                                                               .toUtf8());
    QFile::setPermissions(tight, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Waveform files into the folder, which the dialog shows; it then starts them.
    AUTO_SAVE_SETTING setting;
    setting.Select(0);
    ASSERT_TRUE(setting.SetFolder(folder));
    SaveAutoSaveSetting(setting);

    RunningProgram osq(screen, {}, {}, tight);
    osq.AwaitMainWindow();
    osq.Click("File");
    osq.Click("bnAutoSave");
    ASSERT_TRUE(osq.Property("ckFormat0", "checked").toBool());
    osq.Click("bnOK");
    const auto said = [&] { return osq.Output().count("Auto save could not write into"); };
    ASSERT_TRUE(WaitUntil([&] { return osq.StatusText().contains("Auto save could not write into"); }))
        << osq.Output().toStdString();
    EXPECT_TRUE(WaitUntil([&] { return said() == 1; }));
    EXPECT_TRUE(QDir(folder).isEmpty());

    QProcess room;
    room.start("prlimit", {"--pid", FileBytes(pidFile).trimmed(), "--fsize=unlimited:"});
    ASSERT_TRUE(room.waitForFinished() && room.exitCode() == 0) << room.readAllStandardError().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return !QDir(folder).entryList({"*.LYV"}, QDir::Files).isEmpty(); }));
    EXPECT_TRUE(WaitUntil([&] { return osq.StatusText().isEmpty(); }));
    // Told once, however many frames found no room.
    EXPECT_EQ(said(), 1);
    EXPECT_EQ(osq.Quit(), 0);
}

}  // namespace
