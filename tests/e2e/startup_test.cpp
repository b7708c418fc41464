#include <QFile>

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
        second.Answer("Another OSQ process detected", "OK");
        second.EnterDemoMode();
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

}  // namespace
