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

// What a killed run left goes at the next start, and what a run made goes when it ends, sub-folders and all; what a
// link leads to stays.
TEST(Startup, NoTemporaryFileOutlivesItsRun) {
    const VirtualScreen screen;
    const QString outside = PutFile(ScratchPath("outside/kept"), "not ours");
    const QString spill = PutFile(GetTempFolder() + "EV/EV_7.tmp", "of a killed run");
    ASSERT_TRUE(QFile::link(ScratchPath("outside"), GetTempFolder() + "EV/link"));

    RunningProgram osq(screen);
    osq.EnterDemoMode();
    EXPECT_FALSE(QFile::exists(spill));
    EXPECT_FALSE(QFileInfo::exists(GetTempFolder() + "EV/link"));
    EXPECT_TRUE(QFile::exists(outside));
    PutFile(GetTempFolder() + "EV/EV_1.tmp", "of this run");
    PutFile(GetTempFolder() + "Oq1.tmp", "of this run");
    EXPECT_EQ(osq.Quit(), 0);
    EXPECT_EQ(QDir(GetTempFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    EXPECT_TRUE(QFile::exists(outside));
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

// The program's own folder again, but with a catalogue of its own: every other entry leads to the build's.
QString ProgramWithCatalogue(const QString& name, const QByteArray& bytes) {
    const QString folder = ScratchPath("program");
    QDir().mkpath(folder + "/lang");
    const QDir built(QFileInfo(RunningProgram::Path()).path());
    for (const QString& entry : built.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry != "lang" && entry != "OSQ64") {
            QFile::link(built.filePath(entry), folder + '/' + entry);
        }
    }
    // A link would lead the program to the build's folder, so that it would read the catalogues there.
    EXPECT_TRUE(QFile::copy(RunningProgram::Path(), folder + "/OSQ64"));
    PutFile(folder + "/lang/" + name, bytes);
    return folder + "/OSQ64";
}

TEST(Startup, ADamagedCatalogueStartsInEnglishWithAMessageAndKeepsTheChoice) {
    const VirtualScreen screen;
    const QString settings = QDir::homePath() + "/Documents/Orvek/LYR/EnvSettings.ovr";
    PutFile(settings, "[OSQ_ENV_LANG]\r\nzh_cn;\r\n");
    QByteArray catalogue = FileBytes(QFileInfo(RunningProgram::Path()).path() + "/lang/osq_lang_zh_cn.qm");
    catalogue[catalogue.size() / 2] = char(catalogue[catalogue.size() / 2] ^ 0x04);
    const QString program = ProgramWithCatalogue("osq_lang_zh_cn.qm", catalogue);

    RunningProgram osq(screen, {}, {}, program);
    // In English: the demo box opens above the message, which came first.
    osq.Answer("Instrument not found", "OK");
    ASSERT_TRUE(WaitUntil([&] { return osq.DialogText().contains("damaged or missing"); }))
        << osq.DialogText().toStdString();
    EXPECT_THAT(osq.DialogText().toStdString(), testing::HasSubstr("osq_lang_zh_cn.qm"));
    osq.Answer("damaged or missing", "OK");
    osq.AwaitMainWindow();
    EXPECT_TRUE(osq.IsVisible("Measure"));
    EXPECT_EQ(osq.Quit(), 0);
    EXPECT_TRUE(FileBytes(settings).contains("[OSQ_ENV_LANG]\r\nzh_cn;"));
}

}  // namespace
