#include "app/validation/run/project_commands.h"

#include "apicore/host_interface.h"
#include "app/remote/commands/file_commands.h"
#include "app/remote/remote_control.h"
#include "common/widgets/status_line.h"
#include "tests/app/validation/run/validation_fixture.h"

namespace {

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
        SaveAndReopen();
        EXPECT_EQ(Tab().GetEVConfig().protocolId, bus);
        EXPECT_EQ(Overview(), overview);
        EXPECT_EQ(Detail(0), detail);
        EXPECT_EQ(page.lbEVInfo->text(), "Acquisition Count: 2\nFail Count: 0");
        EXPECT_EQ(Tab().GetDecodeHandlers().size(), 1);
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
