#include <gmock/gmock.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/settings/env_settings.h"
#include "tests/e2e/support/running_program.h"

namespace {

TEST(Startup, OnlyALivingProcessMakesTheNextASecondary) {
    const VirtualScreen screen;
    const QString tempFile = GetTempFolder() + "in-use.tmp";
    {
        RunningProgram first(screen);
        first.EnterDemoMode();
        PutFile(tempFile, "frame");
        RunningProgram second(screen);
        // The one box says that it goes on in demo mode.
        second.Answer("Another OSQ process detected", "OK");
        second.AwaitMainWindow();
        EXPECT_TRUE(QFile::exists(tempFile));
    }

    QProcess version;
    version.setProcessEnvironment(screen.Environment());
    version.start(RunningProgram::Path(), {"--version"});
    ASSERT_TRUE(version.waitForFinished());
    EXPECT_EQ(version.readAllStandardOutput().trimmed(), "Orvek OSQ 2.2.9");

    RunningProgram next(screen);
    next.EnterDemoMode();
    EXPECT_FALSE(QFile::exists(tempFile));
}

// Opening a pipe by name waits for a writer: start-up must neither wait for one nor put a file in its place.
TEST(Startup, SettingsFilesThatArePipesGiveTheDefaultsAndAWarning) {
    const VirtualScreen screen;
    const QString folder = QDir::homePath() + "/Documents/Orvek/LYR/";
    QDir().mkpath(folder);
    const QString pipe = MakeNonFile(NonFile::Pipe, "settings-pipe");
    ASSERT_FALSE(pipe.isEmpty());
    ASSERT_TRUE(QFile::link(pipe, folder + "UserEnv_OSQ.ovr"));
    ASSERT_EQ(mkfifo(QFile::encodeName(folder + "EnvSettings.ovr").constData(), 0600), 0);

    RunningProgram osq(screen);
    ASSERT_TRUE(WaitUntil([&] { return osq.DialogText().contains("not regular files"); }))
        << osq.DialogText().toStdString();
    EXPECT_THAT(osq.DialogText().toStdString(), testing::HasSubstr("EnvSettings.ovr, UserEnv_OSQ.ovr"));
    osq.Answer("not regular files", "OK");
    osq.EnterDemoMode();
    EXPECT_EQ(osq.Quit(), 0);
    EXPECT_TRUE(IsNonFile(NonFile::Pipe, folder + "EnvSettings.ovr"));
    EXPECT_TRUE(QFileInfo(folder + "UserEnv_OSQ.ovr").isSymLink());
    QFile::remove(folder + "EnvSettings.ovr");
    QFile::remove(folder + "UserEnv_OSQ.ovr");
}

}  // namespace
