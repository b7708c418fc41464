#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include "app/shell/env_setting_dlg.h"
#include "app/shell/work_dir_sel_dlg.h"
#include "common/settings/env_settings.h"
#include "common/settings/user_settings.h"
#include "common/widgets/ov_key_sequence_edit.h"
#include "tests/support/test_files.h"

namespace {

QPushButton& Button(const QWidget& dialog, const char* name) {
    return *dialog.findChild<QPushButton*>(name);
}

TEST(Options, StoredShortcutsActAtOnceAndSurviveDefaultThenCancel) {
    WriteShortcutString("Run / Stop", "F5");
    LoadShortcuts();
    EXPECT_EQ(CurrentShortcut(kShortcutRunStop), QKeySequence("F5"));
    EXPECT_EQ(CurrentShortcut(kShortcutSaveAs), QKeySequence("Ctrl+S"));

    const auto dialog = std::make_unique<EnvSettingDlg>();
    dialog->findChild<QTabWidget*>()->setCurrentIndex(1);
    Button(*dialog, "bnDefault").click();
    Button(*dialog, "bnCancel").click();
    EXPECT_EQ(CurrentShortcut(kShortcutRunStop), QKeySequence("F5"));
}

TEST(Options, ADuplicateShortcutBlocksOk) {
    const auto dialog = std::make_unique<EnvSettingDlg>();
    OvKeySequenceEdit* runStop = dialog->findChildren<OvKeySequenceEdit*>().last();
    QTest::keyClick(runStop, Qt::Key_O, Qt::ControlModifier);
    EXPECT_FALSE(Button(*dialog, "bnOK").isEnabled());
    QTest::keyClick(runStop, Qt::Key_R);
    Button(*dialog, "bnOK").click();
    LoadShortcuts();
    EXPECT_EQ(CurrentShortcut(kShortcutRunStop), QKeySequence("R"));
}

TEST(Options, MovingTheWorkingDirectorySparesFilesInUse) {
    const QString stale = PutFile(GetTempFolder() + "stale.tmp", "x");
    const QString inUse = PutFile(GetTempFolder() + "frame.bin", "x");
    const auto dialog = std::make_unique<EnvSettingDlg>(nullptr, [&] { return QStringList{inUse}; });
    QDir().mkpath(ScratchPath("work"));
    dialog->findChild<tbaEnvDirSelector*>()->SetFolder(ScratchPath("work/"));
    dialog->findChild<QSlider*>()->setValue(40);
    Button(*dialog, "bnOK").click();

    EXPECT_TRUE(QDir(ScratchPath("work/Temp")).exists());
    EXPECT_EQ(GetEnvSetting(kEnvDigitalLabelHeight), 40);
    EXPECT_EQ(GetEnvSetting(kEnvShowCapturedTime), 1);
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_TRUE(QFile::exists(inUse));
}

TEST(WorkDirSelDlg, ATypedFolderIsCreatedAndTestedInside) {
    WorkDirSelDlg dialog("");
    dialog.findChild<QLineEdit*>()->setText(ScratchPath("a//data"));
    Button(dialog, "bnOK").click();
    EXPECT_EQ(dialog.SelectedPath(), ScratchPath("a/data/"));
    EXPECT_TRUE(QFile::exists(ScratchPath("a/data/Test.ovr")));
    EXPECT_EQ(FreeSpaceText(123'456LL * (1 << 30) / 1000), "123.46 GB");
}

}  // namespace
