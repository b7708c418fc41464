#include <future>
#include <thread>

#include <QAbstractItemModel>
#include <QApplication>
#include <QMessageBox>

#include "app/controls/last_environment.h"
#include "app/controls/remote_host_config.h"
#include "app/controls/window_chrome.h"
#include "common/settings/env_settings.h"
#include "common/settings/folders.h"
#include "common/settings/user_settings.h"
#include "tests/app/controls/scope_fixture.h"
#include "tests/support/panel_builder.h"

namespace {

/// Clicks a button of the message box that opens next.
void AnswerNextBox(const QString& buttonText) {
    QTimer::singleShot(0, [buttonText] {
        for (QAbstractButton* button : qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->buttons()) {
            if (button->text() == buttonText) {
                button->click();
            }
        }
    });
}

class Session : public ScopeFixture {
protected:
    static QString Cell(WfmSubWnd* tab, int column) {
        return tab->GetMeasTable() ? tab->GetMeasTable()->index(0, column).data().toString() : QString();
    }
    static int Counter(WfmSubWnd* tab) { return Cell(tab, 7).toInt(); }

    void Measure(MeasType type) {
        _OneMeasureSettings item;
        item.source1 = 0;
        item.type = type;
        context.Edit([&](CtrlPanelParam& p) {
            p.measSettings.Append(item);
            return Change::kNone;
        });
        ASSERT_TRUE(WaitUntil([&] { return Counter(context.CurrentWfmSubWnd()) >= 5; }));
    }

    /// The files that Restore asks for.
    QStringList Restore(bool loadSucceeds) {
        QStringList loaded;
        context.opened.demo = false;
        environment.Restore([&](const QString& path) {
            EXPECT_EQ(GetEnvSetting(kEnvLoadLastEnv).toInt(), 1);
            loaded.append(path);
            tabs.pendingLayout = LAYOUT_BACKUP();
            return loadSucceeds;
        });
        return loaded;
    }

    LastEnvironment environment{context, tabs};
};

TEST_F(Session, EachTabKeepsItsMeasurementsAndStatistics) {
    WfmSubWnd* first = context.CurrentWfmSubWnd();
    Measure(MeasType::VMax);
    WfmSubWnd* second = tabs.AddWfmSubWnd("/data/" + QString(40, 'n') + ".LYV");
    EXPECT_EQ(form.tbWaveWnd->tabText(1), QString(32, 'n') + "...");
    EXPECT_TRUE(form.tbWaveWnd->tabsClosable());
    ASSERT_EQ(context.CurrentWfmSubWnd(), first);

    const int counted = Counter(first);
    form.tbWaveWnd->setCurrentIndex(1);
    Measure(MeasType::VMin);
    EXPECT_EQ(second->GetMeasTable()->rowCount(), 1);
    EXPECT_TRUE(Cell(second, 0).contains("VMin"));
    EXPECT_EQ(Counter(first), counted);

    emit form.tbWaveWnd->tabCloseRequested(1);
    EXPECT_FALSE(form.tbWaveWnd->tabsClosable());
    ASSERT_TRUE(WaitUntil([&] { return Counter(first) != counted; }));
    EXPECT_GT(Counter(first), counted);
    EXPECT_EQ(first->GetMeasTable()->rowCount(), 1);
    EXPECT_TRUE(Cell(first, 0).contains("VMax"));
}

TEST_F(Session, ThereAreAtMostTenTabs) {
    for (int i = 2; i <= 10; ++i) {
        ASSERT_NE(tabs.AddWfmSubWnd(), nullptr);
    }
    EXPECT_EQ(tabs.AddWfmSubWnd(), nullptr);
    EXPECT_EQ(form.tbWaveWnd->tabText(9), "untitled10");
}

TEST_F(Session, AChangeWhileStoppedMeasuresTheHeldFrameAgain) {
    WfmSubWnd* tab = context.CurrentWfmSubWnd();
    Measure(MeasType::Vpp);
    form.run.bnSingle->click();
    ASSERT_TRUE(WaitUntil([&] { return Panel().IsStopped(); }));
    const QString wholePeriod = Cell(tab, 1);
    context.Edit([](CtrlPanelParam& p) { return p.SetTimeDiv(1'000'000); });
    EXPECT_TRUE(WaitUntil([&] { return Cell(tab, 1) != wholePeriod; }));

    // The record is 1 ms long.
    context.Edit([](CtrlPanelParam& p) { return p.SetHorzPosition(9'000'000'000, true); });
    EXPECT_EQ(Panel().horzPosition, 500'000'000);
}

TEST_F(Session, AFrameThatCameWhileTheLibraryWasBusyIsMeasuredOnceItIsShown) {
    WfmSubWnd* tab = context.CurrentWfmSubWnd();
    Measure(MeasType::VMax);
    form.run.bnSingle->click();
    ASSERT_TRUE(WaitUntil([&] { return Panel().IsStopped(); }));
    const int counted = Counter(tab);
    const int64_t held = tab->GetFrame().timeStamp;

    // A pass on the held frame stays busy until the next frame has been handed over: the library skips that one.
    OsqAnalysis& analysis = context.Analysis();
    std::promise<void> locked;
    auto holder = std::async(std::launch::async, [&] {
        analysis.WaveFileLock(true);
        locked.set_value();
        while (!context.Engine().PendingFrame()) {
            std::this_thread::yield();
        }
        analysis.WaveFileLock(false);
    });
    locked.get_future().wait();
    const WAVE_DATA frame = tab->GetFrame();
    auto busy = std::async(std::launch::async, [&, panel = Panel()] { analysis.Run_Single(panel, &frame, false); });
    ASSERT_TRUE(WaitUntil([&] { return analysis.GetAnalysisBusy(); }));
    form.run.bnSingle->click();
    holder.get();
    busy.get();

    ASSERT_TRUE(WaitUntil([&] { return Panel().IsStopped() && tab->GetFrame().timeStamp != held; }));
    EXPECT_TRUE(WaitUntil([&] { return Counter(tab) == counted + 1; })) << Counter(tab) << " after " << counted;
    EXPECT_EQ(analysis.GetWaveDataSettings().timeStamp, tab->GetFrame().timeStamp);
}

TEST_F(Session, TheLegacyFileGoesOnlyOnceItHasLoaded) {
    const QString legacy = PutFile(SettingsFilePath("OsqLastEnv.LYV"), "old");
    EXPECT_EQ(Restore(false), QStringList{legacy});
    EXPECT_TRUE(QFile::exists(legacy));
    EXPECT_FALSE(tabs.pendingLayout);

    const QString own = PutFile(SettingsFilePath("Env_Demo 1.LYV"), "new");
    EXPECT_EQ(Restore(true), QStringList{own});
    EXPECT_FALSE(QFile::exists(legacy));
    EXPECT_EQ(GetEnvSetting(kEnvLoadLastEnv).toInt(), 0);
    QFile::remove(own);
}

TEST_F(Session, AfterACrashTheRestoreIsSkippedUntilTheNextSave) {
    const QString own = PutFile(environment.GetEnvFilePath(), "settings");
    SetEnvSetting(kEnvLoadLastEnv, 1);
    AnswerNextBox("Skip");
    EXPECT_TRUE(Restore(true).isEmpty());
    EXPECT_TRUE(Restore(true).isEmpty());
    environment.Save([](const QString&) { return true; });
    EXPECT_EQ(Restore(true).size(), 1);

    SetEnvSetting(kEnvLoadLastEnv, 1);
    AnswerNextBox("Retry");
    EXPECT_EQ(Restore(true).size(), 1);
    QFile::remove(own);
}

TEST(RestoredSettings, KeepOnlyTriggersThatTheHardwareCanRun) {
    const TrigCapability capability{{{TrigType::I2c, 19, 17}, {TrigType::Spi, 20, 18}}, 17, 19};
    for (const auto& [stored, restored] : {std::pair(0x1008, 0x1008),
                                           {0x3008, 0x3008},
                                           {0x1019, 0},
                                           {0x3019, 0},
                                           {0x1002, 0},
                                           {0x3021, 0x3021},
                                           {3, 3}}) {
        CtrlPanelParam panel = MakePanel();
        panel.SetTrigType(stored);
        panel.SetStreamMode(true);
        panel.runState = RunState::Stopped;
        CleanRestoredSettings(panel, capability);
        EXPECT_EQ(panel.trigType, restored) << std::hex << stored;
        EXPECT_EQ(panel.flags, 0U);
        EXPECT_EQ(panel.runState, RunState::Running);
    }
}

TEST_F(Session, LeavingWithUnsavedResultsNeedsASaveThatSucceeds) {
    ProgramLanguage language{"en"};
    WindowChrome chrome(context, form, controls, tabs, language);
    context.SetStateFlag(ScopeState::kUnsavedResult, true);
    AnswerNextBox("Save");
    EXPECT_FALSE(chrome.ConfirmExit(WindowChrome::ProgramExit("Exit"), true));
    QObject::connect(&chrome, &WindowChrome::saveAsRequested,
                     [this] { context.SetStateFlag(ScopeState::kUnsavedResult, false); });
    AnswerNextBox("Save");
    EXPECT_TRUE(chrome.ConfirmExit(WindowChrome::ProgramExit("Exit"), true));
    AnswerNextBox("Cancel");
    EXPECT_FALSE(chrome.ConfirmExit(WindowChrome::ProgramExit("Exit"), false));
}

TEST_F(Session, FontSettingsLeaveTheWindowFreeAndOpenOnce) {
    ProgramLanguage language{"en"};
    WindowChrome chrome(context, form, controls, tabs, language);
    chrome.SwitchLanguage("en");
    const auto fontDialogs = [this] {
        return std::ranges::count_if(window.findChildren<QDialog*>(), [](const QDialog* dialog) {
            return dialog->isVisible() && dialog->windowTitle() == "Font Settings";
        });
    };
    form.ribbon.bnFontSetting->click();
    form.ribbon.bnFontSetting->click();
    EXPECT_EQ(fontDialogs(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(RemoteHostSettings, HaveDefaultsAndSurviveGaps) {
    EXPECT_EQ(ReadRemoteHostConfig(), (RemoteHostConfig{4, "127.0.0.1", 5025}));
    const RemoteHostConfig rpc{8, "127.0.0.1", 5555};
    ASSERT_TRUE(WriteRemoteHostConfig(rpc));
    EXPECT_FALSE(WriteRemoteHostConfig({2, "10.0.0.1", 1}));
    EXPECT_EQ(ReadRemoteHostConfig(), rpc);

    ASSERT_TRUE(WriteRemoteCommandList({"*IDN?"}));
    WriteUserEnvInt("OSQ_OVVISA_CMD_COUNT", 3);
    WriteUserEnvString("OSQ_OVVISA_CMD_ITEM#3", "*RST");
    EXPECT_EQ(ReadRemoteCommandList(), (QStringList{"*IDN?", "", "*RST"}));
}

}  // namespace
