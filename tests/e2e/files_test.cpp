#include <gmock/gmock.h>

#include <QFile>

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

}  // namespace
