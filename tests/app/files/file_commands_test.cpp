#include "app/files/file_commands.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include "app/controls/window_chrome.h"
#include "app/files/auto_save_setting_dlg.h"
#include "app/files/save_as_setting_dlg.h"
#include "common/settings/folders.h"
#include "common/widgets/status_line.h"
#include "tests/app/controls/scope_fixture.h"
#include "tests/app/files/file_test_tools.h"
#include "tests/support/decode/dialog_driver.h"

namespace {

class Files : public ScopeFixture {
protected:
    Files() {
        QDir().mkpath(folder);
        // Notes and declines every message.
        QObject::connect(&m_watch, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (box && box->inherits("OvMessageBox")) {
                for (const QLabel* label : box->findChildren<QLabel*>())
                    messages += label->text();
                box->reject();
            }
        });
        m_watch.start(1);
    }

    void Capture() {
        form.run.bnSingle->click();
        ASSERT_TRUE(WaitUntil([&] { return Panel().IsStopped() && context.GetCurrentWaveData().complete; }));
    }

    SAVEAS_SETTING SettingFor(FileType type, const QString& name = "a") const {
        return {.strFilePath = folder + name + InfoOf(type).extension,
                .nFileSel = type,
                .nChSel = 0b11,
                .bIncTimeCol = true,
                .bIncHeader = true,
                .nTimeUnit = kExportUs,
                .nVoltUnit = kExportMv};
    }

    QByteArray Csv() {
        EXPECT_TRUE(files.Save(SettingFor(FileType::Csv)));
        return FileBytes(folder + "a.csv");
    }

    QStringList Written(const QString& pattern = "*") const {
        return QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden);
    }

    void StartAutoSave(const QList<FileType>& types, const char* mode) {
        AUTO_SAVE_SETTING setting;
        setting.SetFolder(folder);
        for (const FileType type : types) {
            setting.Select(KindOf(type));
            SaveAutoSaveItem(KindOf(type), SettingFor(type));
        }
        SaveAutoSaveSetting(setting);
        tabs.SelectTab(tabs.AddWfmSubWnd());
        OnNextDialog([mode](QWidget& dialog) {
            Click(dialog, mode);
            Click(dialog, "bnOK");
        });
        form.ribbon.bnAutoSave->click();
    }

    ProgramLanguage language{"en"};
    WindowChrome chrome{context, form, controls, tabs, language};
    FileCommands files{context, form, tabs, chrome};
    const QString folder = ScratchPath("out/");
    QString messages;

private:
    QTimer m_watch;
};

TEST_F(Files, ADemoCaptureExportsAlikeBeforeAndAfterReopening) {
    context.Edit([](CtrlPanelParam& p) {
        return p.SetChannelOn(1, true) | p.SetRecordLength(10'000) | p.SetTimeDiv(100'000'000) | p.SetVoltOffset(0, 0) |
               p.SetVoltOffset(0, 1) | p.SetGenFunction(GenFunction::Square, 0) | p.SetGenFrequency(10'000, 0) |
               p.SetGenFunction(GenFunction::Dc, 1) | p.SetGenAmplitude(0, 1);
    });
    Capture();
    const QByteArray csv = Csv();
    const QStringList rows = QString(csv).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 10'001);
    EXPECT_TRUE(rows[1].startsWith("-500,") && rows.last().startsWith("499.9,")) << qPrintable(rows[1]);
    EXPECT_EQ(csv.count(",1015.625,39.0625\r"), 5000) << qPrintable(rows[1]);
    EXPECT_EQ(csv.count(",-976.5625,39.0625\r"), 5000);

    ASSERT_TRUE(files.Save(SettingFor(FileType::Waveform)));
    ASSERT_TRUE(files.OpenFile(folder + "a.LYV"));
    EXPECT_EQ(form.tbWaveWnd->tabText(form.tbWaveWnd->currentIndex()), "a");
    EXPECT_TRUE(Csv() == csv);
    RefChInfoHelper& references = context.CurrentWfmSubWnd()->References();
    EXPECT_EQ(references.ReadRefFileInfo(folder + "a.LYV").availableChannels & 0b11, 0b11u);
    EXPECT_TRUE(references.LoadRefFromFile(0, 1, folder + "a.LYV"));

    EXPECT_FALSE(files.OpenFile(PutFile(folder + "cut.LYV", FileBytes(folder + "a.LYV").chopped(1))));
    EXPECT_TRUE(WaitUntil([&] { return messages.contains("may be corrupted"); }));
    EXPECT_EQ(tabs.SubWindows().size(), 2);
    EXPECT_TRUE(files.OpenFile(folder + "a.LYV", FileCommands::Target::CurrentTab) && tabs.SubWindows().size() == 2);
    while (tabs.AddWfmSubWnd()) {
    }
    EXPECT_FALSE(files.OpenFile(folder + "a.LYV"));
    EXPECT_TRUE(WaitUntil([&] { return messages.contains("too many subwindows"); }));
}

TEST_F(Files, AFileWithARecordThatCannotBeReadOpensAndSaysWhere) {
    // Stopped, so that the settings stay those that the file holds.
    Capture();
    ASSERT_TRUE(files.Save(SettingFor(FileType::Waveform)));
    QByteArray bytes = FileBytes(folder + "a.LYV");
    const int panelAt = bytes.indexOf(context.CurrentCtrlPanelParam().Save());
    ASSERT_GT(panelAt, 0);
    // The second record's tag, made one of no setting: that record alone is not read.
    qToBigEndian<qint32>(1030, bytes.data() + panelAt + 12);
    ASSERT_TRUE(files.OpenFile(PutFile(folder + "flipped.LYV", bytes)));
    const QString expected =
        QString("Some settings of the file could not be read and were left as they were: bytes %1 to %2.")
            .arg(panelAt + 12)
            .arg(panelAt + 23);
    EXPECT_EQ(StatusLineText(context.Window()), expected);
    EXPECT_EQ(files.leftOut, expected);
    ASSERT_TRUE(files.OpenFile(folder + "a.LYV"));
    EXPECT_EQ(files.leftOut, "");

    // As a reference, too, with and without its samples, which the same file's second reference shares.
    RefChInfoHelper& references = context.CurrentWfmSubWnd()->References();
    const QString named = QString(
                              "Some settings of the reference's file could not be read, and the reference takes "
                              "the defaults for them: bytes %1 to %2.")
                              .arg(panelAt + 12)
                              .arg(panelAt + 23);
    for (const int slot : {0, 1}) {
        ASSERT_TRUE(references.LoadRefFromFile(slot, 0, folder + "flipped.LYV")) << slot;
        EXPECT_EQ(references.GetRefChInfo(slot).unreadSettings, named) << slot;
    }
    ASSERT_TRUE(references.LoadRefFromFile(2, 0, folder + "a.LYV"));
    EXPECT_EQ(references.GetRefChInfo(2).unreadSettings, "");
}

TEST_F(Files, ScrambledBytesCrashNeitherTheViewNorAnExport) {
    context.Edit([](CtrlPanelParam& p) {
        p.measSettings.Append({.source1 = 0, .type = MeasType::Frequency});
        p.mathSettings.items = {{.source1 = 0, .source2 = 1, .enabled = true}};
        p.fftSettings.items = {{.source = 0, .enabled = true}};
        return p.SetRecordLength(1000) | Change::kReacquire;
    });
    Capture();
    ASSERT_TRUE(files.Save(SettingFor(FileType::Waveform)));
    const QByteArray whole = FileBytes(folder + "a.LYV");
    const int frameStart = whole.indexOf(Hex("20230831"));
    const TabSaver saver(context, form, chrome.Language());
    QRandomGenerator random(1);
    for (int round = 0; round < 30; ++round) {
        // Most of the file is channels that are off; the frame's header is where a wrong number does most harm.
        QByteArray bytes = whole;
        bytes[random.bounded(whole.size())] = static_cast<char>(random.generate());
        for (int hit = 0; hit < 10; ++hit)
            bytes[frameStart + random.bounded(1900)] = static_cast<char>(random.generate());
        const QByteArray before = Panel().Save();
        if (!files.OpenFile(PutFile(folder + "b.LYV", bytes), FileCommands::Target::CurrentTab)) {
            EXPECT_TRUE(Panel().Save() == before);
            continue;
        }
        context.Display().UpdateThDraw();
        TaskControl control;
        EXPECT_TRUE(saver.Prepare(SettingFor(FileType::Csv))(control));
    }
}

TEST_F(Files, NeitherAFullDiskNorACancelHarmsAFile) {
    context.Edit([](CtrlPanelParam& p) {
        p.measSettings.Append({.source1 = 0, .type = MeasType::VMax});
        return Change::kReacquire;
    });
    Capture();
    const TabSaver saver(context, form, chrome.Language());
    for (int type = 0; type <= static_cast<int>(FileType::Jpg); ++type) {
        const SAVEAS_SETTING setting = SettingFor(FileType(type));
        PutFile(setting.strFilePath, "precious");
        TaskControl cancelled{.cancel = true};
        EXPECT_FALSE(saver.Prepare(setting)(cancelled)) << type;
        messages.clear();
        ShowStatusLine(&window, {});
        {
            const FullDisk full;
            files.Save(setting);
        }
        EXPECT_TRUE(messages.contains("File saving failed")) << type;
        EXPECT_EQ(StatusLineText(&window), "") << "a failure is no place to look for the file";
        EXPECT_EQ(FileBytes(setting.strFilePath), "precious");
        EXPECT_EQ(Written().size(), 1);
        EXPECT_TRUE(files.Save(setting)) << type;
        // The window says where the file went.
        EXPECT_EQ(StatusLineText(&window), "Saved to " + QDir::toNativeSeparators(setting.strFilePath)) << type;
        QFile::remove(setting.strFilePath);
    }
}

TEST_F(Files, TheCancelButtonReachesTheTask) {
    OnNextDialog([](QWidget& dialog) { Click(dialog, "bnCancel"); });
    const FileTask endless = [](TaskControl& control) {
        while (!control.cancel)
            QThread::yieldCurrentThread();
        return false;
    };
    EXPECT_EQ(RunFileTask(context, "a", FileDirection::Save, endless), FileOutcome::Cancelled);
}

TEST_F(Files, ARemotePictureLeavesTheSettingsAlone) {
    Capture();
    SAVEAS_SETTING setting = SettingFor(FileType::Png);
    setting.bImgWfmOnly = true;
    const QByteArray before = Panel().Save();
    ASSERT_TRUE(files.Save(setting, {.width = 640}));
    const QImage usual(setting.strFilePath);
    EXPECT_EQ(usual.size(), QSize(640, 600));
    ASSERT_TRUE(files.Save(setting, {.width = 640, .channels = {0}, .scales = {200'000}}));
    EXPECT_NE(QImage(setting.strFilePath), usual);
    EXPECT_TRUE(Panel().Save() == before);
}

TEST_F(Files, SaveAsAsksAboutTheFileThatItWillWrite) {
    PutFile(folder + "a.csv", "precious");
    SaveAsSettingDlg dialog(context.CurrentWfmSubWnd(), nullptr);
    dialog.SetFixedFile({}, false);
    const auto finishWith = [&](const QString& path) {
        Child<QComboBox>(dialog, "cbFileDir").setEditText(path);
        Click(dialog, "bnOK");
        return dialog.result() == QDialog::Accepted;
    };
    Child<QComboBox>(dialog, "cbFileType").setCurrentIndex(KindOf(FileType::Csv));
    // The shown channels are chosen to begin with, so that a first OK writes them.
    qint32 shown = 0;
    for (int channel = 0; channel < Panel().channelCount; ++channel)
        shown |= Panel().IsChannelOn(channel) ? 1 << channel : 0;
    ASSERT_NE(shown, 0);
    EXPECT_EQ(dialog.GetSetting().nChSel, shown);
    EXPECT_EQ(Child<QLabel>(dialog, "lbWarning").text(), "");
    Click(dialog, "bnDeselectAll");
    EXPECT_EQ(Child<QLabel>(dialog, "lbWarning").text(), "Select AT LEAST one waveform source.");
    EXPECT_FALSE(finishWith(folder + "b"));
    Click(dialog, "bnSelectAll");
    Child<QComboBox>(dialog, "cbTimeUnit").setCurrentText("ms");
    EXPECT_FALSE(finishWith(folder + "a"));
    EXPECT_TRUE(messages.contains("a.csv already exists"));
    EXPECT_FALSE(finishWith("bare"));
    EXPECT_TRUE(messages.contains("does not exist"));
    ASSERT_TRUE(finishWith(folder + "b"));
    const SAVEAS_SETTING chosen{
        .strFilePath = folder + "b.csv", .nFileSel = FileType::Csv, .nChSel = 0xF, .nTimeUnit = kExportMs};
    EXPECT_EQ(dialog.GetSetting(), chosen);

    PutFile(folder + "b.csv", "written");
    dialog.SetFixedFile({}, false);
    Click(dialog, "bnLast");
    // The last options, with a new name beside the last file, which would otherwise have to be replaced.
    SAVEAS_SETTING restored = dialog.GetSetting();
    EXPECT_TRUE(restored.strFilePath.startsWith(folder) && !QFileInfo::exists(restored.strFilePath))
        << restored.strFilePath.toStdString();
    restored.strFilePath = chosen.strFilePath;
    EXPECT_EQ(restored, chosen);
    Child<QComboBox>(dialog, "cbFileType").setCurrentIndex(KindOf(FileType::Png));
    Child<QComboBox>(dialog, "cbFileDir").setEditText(folder + "c.PNG");
    finishWith(folder + "c");
    EXPECT_EQ(dialog.GetSetting().strFilePath, folder + "c.png");
}

TEST_F(Files, TheAutoSaveDialogKeepsEachKindsType) {
    SaveAutoSaveItem(KindOf(FileType::Png), {.nFileSel = FileType::Png, .bImgWfmOnly = true});
    // The interval reads as its range is written, whatever the language.
    const auto restore = qScopeGuard([before = QLocale()] { QLocale::setDefault(before); });
    QLocale::setDefault(QLocale::German);
    AutoSaveSettingDlg dialog({}, context.CurrentWfmSubWnd(), false, nullptr);
    OnNextDialog([](QWidget& options) { Click(options, "bnOK"); });
    Click(dialog, "ckFormat8");
    OnNextDialog([](QWidget& options) { Click(options, "bnCancel"); });
    Click(dialog, "ckFormat7");
    Click(dialog, "raSaveByTime");
    auto& interval = Child<QDoubleSpinBox>(dialog, "spTimeIntv");
    interval.selectAll();
    QTest::keyClicks(interval.findChild<QLineEdit*>(), "4.1");
    Child<QLineEdit>(dialog, "edDir").clear();
    Click(dialog, "bnApply");
    EXPECT_EQ(Child<QLabel>(dialog, "lbWarning").text(), "Save directory can't be empty!");
    Child<QLineEdit>(dialog, "edDir").setText(folder + "x/y");
    Click(dialog, "bnApply");

    const AUTO_SAVE_SETTING stored = LoadAutoSaveSetting();
    EXPECT_TRUE(QDir(folder + "x/y").exists() && stored.IsSelected(8) && !stored.IsSelected(7) && !stored.wEnable);
    EXPECT_EQ(stored.ullInterval, 4'100'000'000'000u);
    EXPECT_TRUE(dialog.GetItems()[8].nFileSel == FileType::Png && dialog.GetItems()[8].bImgWfmOnly);
    EXPECT_EQ(dialog.GetItems()[7].nFileSel, FileType::Pdf);
}

TEST_F(Files, AutoSaveWritesAPairForEveryTriggerAndReplacesNothing) {
    StartAutoSave({FileType::Waveform, FileType::Csv}, "raSaveOnTrig");
    ASSERT_TRUE(WaitUntil([&] { return Written("*.csv").size() >= 3; }));
    for (const QString& name : Written("*.csv")) {
        EXPECT_TRUE(QRegExp(R"(WaveData_\d{8}_\d{6}(_\d+)?\.csv)").exactMatch(name));
        WaveFile file;
        TaskControl control;
        EXPECT_EQ(LoadWaveformFile(folder + name.chopped(3) + "LYV", file, control), WaveFileError::None);
    }

    const QDateTime time({2024, 3, 5}, {1, 2, 3});
    for (int i = 0; i < 101; ++i)
        PutFile(FreeAutoSavePath({}, folder, time), "");
    EXPECT_EQ(Written("WaveData_20240305_010203*").size(), 101);
}

TEST_F(Files, AutoSaveWaitsWhileAFileTaskRuns) {
    StartAutoSave({FileType::Png}, "raSaveByTime");
    ASSERT_TRUE(WaitUntil([&] { return Written().size() >= 2; }));
    const QStringList before = Written();
    // The task lasts until a timer of several intervals has fired.
    QSemaphore fired;
    QTimer::singleShot(500, [&] { fired.release(); });
    const FileTask task = [&](TaskControl&) {
        fired.acquire();
        return Written() == before;
    };
    EXPECT_EQ(RunFileTask(context, "a", FileDirection::Save, task), FileOutcome::Done);
    EXPECT_TRUE(WaitUntil([&] { return Written() != before; }));
}

TEST_F(Files, OnlyRealUnitsKeepTheirSettingsAndTheFileIsNamedAfterAll) {
    context.opened.units = {{.serial = "A1"}, {.serial = "B2"}};
    const QString path = SettingsFilePath("Env_A1B2.LYV");
    context.Edit([](CtrlPanelParam& p) { return p.SetChannelLabel(0, "kept"); });
    files.SaveLastEnvironment();
    EXPECT_FALSE(QFile::exists(path));
    context.opened.demo = false;
    files.SaveLastEnvironment();
    const QByteArray saved = FileBytes(path);
    context.Edit([](CtrlPanelParam& p) { return p.SetChannelLabel(0, "default"); });

    for (const auto& [bytes, label] : {std::pair(saved.chopped(1), "default"), {saved, "kept"}}) {
        PutFile(path, bytes);
        files.RestoreLastEnvironment(nullptr);
        EXPECT_EQ(Panel().ChannelLabel(0), label);
    }
    QFile::remove(path);
}

// Nobody chose the file, so whoever starts the program is told what of it could not be read.
TEST_F(Files, ALastEnvironmentThatCannotBeReadIsNamed) {
    context.opened.units = {{.serial = "C3"}};
    context.opened.demo = false;
    const QString path = SettingsFilePath("Env_C3.LYV");
    const auto cleanUp = qScopeGuard([&] { QFile::remove(path); });
    files.SaveLastEnvironment();
    const QByteArray saved = FileBytes(path);
    const int panelAt = saved.indexOf(context.CurrentCtrlPanelParam().Save());
    ASSERT_GT(panelAt, 0);
    QByteArray flipped = saved;
    // The second record's tag, made one of no setting.
    qToBigEndian<qint32>(1030, flipped.data() + panelAt + 12);

    const struct {
        QByteArray bytes;
        QString said;
    } cases[] = {
        {saved, ""},
        {flipped, QString("Some of the last user settings could not be read, and the defaults are used for them: bytes "
                          "%1 to %2.")
                      .arg(panelAt + 12)
                      .arg(panelAt + 23)},
        {saved.chopped(1), QString("The last user settings could not be read from %1, so the defaults are used.")
                               .arg(QDir::toNativeSeparators(path))},
    };
    for (const auto& [bytes, said] : cases) {
        PutFile(path, bytes);
        files.RestoreLastEnvironment(nullptr);
        if (said.isEmpty()) {
            QCoreApplication::processEvents();
            EXPECT_EQ(StatusLineText(context.Window()), "");
        } else {
            EXPECT_TRUE(WaitUntil([&] { return StatusLineText(context.Window()) == said; }))
                << qPrintable(StatusLineText(context.Window()));
        }
    }
}

}  // namespace
