#include <gtest/gtest.h>

#include <numeric>

#include <QDir>
#include <QFileInfo>

#include "common/settings/env_settings.h"
#include "common/settings/folders.h"
#include "common/settings/recent_files.h"
#include "common/settings/user_settings.h"
#include "tests/support/test_files.h"

namespace {

SettingsFile FileWith(const QByteArray& content) {
    SettingsFile file;
    EXPECT_TRUE(file.Open(PutFile(ScratchPath("a.ovr"), content)));
    return file;
}

QByteArray Content() {
    return FileBytes(ScratchPath("a.ovr"));
}

TEST(SettingsFile, ARewrittenEntryKeepsItsPlaceAndDropsStrayText) {
    SettingsFile file = FileWith("[A]\r\n1;\r\nstray\r\n[B]\r\n2;\r\n[A]\r\n3;\r\n");
    EXPECT_TRUE(file.WriteInt("A", -7));
    EXPECT_TRUE(file.WriteString("C", "µ測"));
    EXPECT_EQ(Content(), "[A]\r\n-7;\r\n[B]\r\n2;\r\n[A]\r\n3;\r\n[C]\r\nµ測;\r\n");
}

TEST(SettingsFile, ReadsHandWrittenValuesAndDeliversDefaults) {
    const SettingsFile file = FileWith("[A]\n\n  42 ;[B]x1;[C]open");
    int number = 0;
    QString text;
    EXPECT_TRUE(file.ReadInt("A", number) && file.ReadString("A", text));
    EXPECT_EQ(number, 42);
    EXPECT_EQ(text, "  42 ");
    EXPECT_TRUE(file.ReadInt("B", number) && file.ReadString("C", text));
    EXPECT_EQ(number, 0);
    EXPECT_EQ(text, "open");
    EXPECT_FALSE(file.ReadInt("a", number, 5));
    EXPECT_EQ(number, 5);
}

TEST(SettingsFile, ByteBlocksAreBlankPaddedHexInLinesOfSixteen) {
    SettingsFile file = FileWith("");
    std::array<quint8, 17> bytes{};
    std::iota(bytes.begin(), bytes.end(), 0);
    EXPECT_TRUE(file.WriteBytes("A", bytes.data(), 17) && file.WriteBytes("B", bytes.data(), 0));
    EXPECT_EQ(Content(), "[A]\r\n 0  1  2  3  4  5  6  7  8  9  a  b  c  d  e  f \r\n10 ;\r\n[B];\r\n");

    std::array<quint8, 18> read{};
    read.fill(0xEE);
    EXPECT_TRUE(file.ReadBytes("A", read.data(), 18));
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), read.begin()));
    EXPECT_EQ(read[17], 0xEE);
}

TEST(SettingsFile, RefusedAndFailedWritesSaySo) {
    SettingsFile file = FileWith("[A]\r\nold;\r\n");
    EXPECT_FALSE(file.WriteString("A", "a[b"));
    EXPECT_FALSE(file.WriteString("A", "a;b"));
    EXPECT_EQ(Content(), "[A]\r\nold;\r\n");

    QString text;
    QFile::setPermissions(ScratchPath("a.ovr"), QFile::ReadOwner);
    EXPECT_TRUE(file.Open(ScratchPath("a.ovr"), true) && file.ReadString("A", text));
    EXPECT_FALSE(file.WriteInt("A", 1));

    EXPECT_FALSE(file.Open(ScratchPath("missing.ovr"), true));
    EXPECT_FALSE(QFile::exists(ScratchPath("missing.ovr")));
    EXPECT_FALSE(file.Open(ScratchPath("a.ovr/below/a-file.ovr")));
    EXPECT_FALSE(file.WriteInt("A", 1));
}

// A pipe opened by name waits for a writer; these must answer at once, as for a missing file, and never write.
TEST(SettingsFile, APipeOrALinkToOneIsRefusedWithoutWaiting) {
    const QString pipe = MakeNonFile(NonFile::Pipe, "pipe.ovr");
    ASSERT_FALSE(pipe.isEmpty());
    const QString link = ScratchPath("link.ovr");
    ASSERT_TRUE(QFile::link(pipe, link));
    for (const QString& path : {pipe, link}) {
        SettingsFile file;
        EXPECT_FALSE(file.Open(path)) << qPrintable(path);
        QString text = "kept";
        EXPECT_FALSE(file.ReadString("A", text, "default"));
        EXPECT_EQ(text, "kept");
        EXPECT_FALSE(file.WriteInt("A", 1));
        EXPECT_TRUE(IsNonFile(NonFile::Pipe, pipe));
    }
    EXPECT_EQ(SettingsFile::UnusablePaths(), (QStringList{pipe, link}));

    // Through the accessors, as the program reads its shortcuts at start.
    const QString shortcuts = SettingsFilePath(kShortcutsFile);
    QDir().mkpath(QFileInfo(shortcuts).path());
    QFile::remove(shortcuts);
    ASSERT_TRUE(QFile::link(pipe, shortcuts));
    QString key = "kept";
    EXPECT_FALSE(ReadShortcutString("Open File", key, "Ctrl+O"));
    EXPECT_FALSE(WriteShortcutString("Open File", "Ctrl+P"));
    EXPECT_EQ(key, "kept");
    EXPECT_TRUE(SettingsFile::UnusablePaths().contains(shortcuts));
    QFile::remove(shortcuts);
}

TEST(RecentFiles, KeepsTheNewestTwentyOnceEach) {
    for (int i = 1; i <= 21; ++i)
        EXPECT_TRUE(AddRecentFile(OSQ_WFM_FILE, QString("/data/f%1").arg(i)));
    EXPECT_TRUE(AddRecentFile(OSQ_WFM_FILE, "/DATA/F5"));
    EXPECT_FALSE(AddRecentFile(OSQ_WFM_FILE, "/data/f[1]"));

    QStringList list;
    ASSERT_EQ(ReadRecentFiles(OSQ_WFM_FILE, list), 20);
    EXPECT_EQ(list.mid(0, 2).join(' '), "/DATA/F5 /data/f21");
    EXPECT_EQ(list.last(), "/data/f2");
    EXPECT_FALSE(list.contains("/data/f5"));
}

TEST(EnvSettings, DefaultsClampsAndCaches) {
    EXPECT_EQ(GetEnvSetting(kEnvShowCapturedTime), 1);
    EXPECT_EQ(GetEnvSetting(kEnvLanguage), "en");
    EXPECT_EQ(GetEnvSetting(7), false);
    EXPECT_EQ(GetWorkingDirectory(), QDir::homePath() + "/Documents/Orvek/LYR/");

    WriteEnvInt("Default Digital Label Height", 250);
    WriteEnvString("Working Directory", ScratchPath("gone"));
    EXPECT_EQ(GetEnvSetting(kEnvDigitalLabelHeight), 15);
    LoadEnvSettings();
    EXPECT_EQ(GetEnvSetting(kEnvDigitalLabelHeight), 100);
    EXPECT_EQ(GetWorkingDirectory(), DefaultWorkingDirectory());

    EXPECT_TRUE(SetEnvSetting(kEnvShowCapturedTime, 0) && SetEnvSetting(kEnvLoadLastEnv, 2));
    EXPECT_EQ(GetEnvSetting(kEnvShowCapturedTime), 0);
    EXPECT_EQ(GetEnvSetting(kEnvLoadLastEnv), 2);

    EXPECT_TRUE(MakeTempFileName().startsWith(DefaultWorkingDirectory() + "Temp/Oq"));
    EXPECT_NE(MakeTempFileName(), MakeTempFileName());
    EXPECT_TRUE(QDir(GetTempFolder()).exists());
}

TEST(Folders, TheConfiguredFolderWinsAndAnUnreachableOneWarnsOnce) {
    static int warnings = 0;
    SetFolderWarningHandler([](const QString&, const QString&) { ++warnings; });
    const QString previous = QDir::currentPath();
    const QString config = PutFile(ScratchPath("EnvConfig.ovr"), "[DocumentFolder]\r\n/dev/null/x;");
    QDir::setCurrent(ScratchPath());
    EXPECT_EQ(SettingsFolderPath(), QDir::homePath() + "/Documents");
    EXPECT_EQ(SettingsFolderPath(), QDir::homePath() + "/Documents");
    EXPECT_EQ(warnings, 1);

    PutFile(config, "[DocumentFolder]\r\n" + ScratchPath("new\\docs//\\").toUtf8() + ';');
    EXPECT_EQ(SettingsFolderPath(), ScratchPath("new/docs"));
    EXPECT_TRUE(QDir(ScratchPath("new/docs")).exists());
    QDir::setCurrent(previous);
}

TEST(Folders, EmptyingSparesWhatIsInUseAndNeverRecurses) {
    const QString spared = PutFile(ScratchPath("t/used"), "x");
    PutFile(ScratchPath("t/old"), "x");
    QDir().mkpath(ScratchPath("t/empty"));
    EXPECT_TRUE(RemoveFolderContents(ScratchPath("t/"), {spared}));
    EXPECT_EQ(QDir(ScratchPath("t")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"used"});

    const QString deep = PutFile(ScratchPath("t/full/file"), "x");
    EXPECT_FALSE(RemoveFolderContents(ScratchPath("t/")));
    EXPECT_TRUE(QFile::exists(deep));
}

}  // namespace
