#include <set>

#include <QApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "apicore/host_interface.h"
#include "app/subwindow/record_time.h"
#include "app/validation/results/ov_ev_detail_dialog.h"
#include "app/validation/run/capture_log_files.h"
#include "common/settings/env_settings.h"
#include "common/validation/models/ev_i3c_struct.h"
#include "common/validation/models/json_ev_settings.h"
#include "common/widgets/status_line.h"
#include "tests/app/validation/run/validation_fixture.h"

namespace {

using TestRunTest = ValidationFixture;

/// Puts an empty file in the folder's place, so that nothing can be written into it.
bool MakeAFileOf(const QString& folder) {
    QFile file(folder);
    return QDir(folder).removeRecursively() && file.open(QIODevice::WriteOnly);
}

/// The acquisitions that `text` names in its line that says `what` of them: "acquisitions 1-3, 7 what".
std::set<int> Named(const QString& text, const QString& what) {
    const QRegularExpression line(QString("acquisitions? ([0-9, -]+) %1").arg(QRegularExpression::escape(what)));
    std::set<int> numbers;
    for (const QString& run : line.match(text).captured(1).split(", ", Qt::SkipEmptyParts)) {
        const QStringList ends = run.split('-');
        for (int number = ends.first().toInt(); number <= ends.last().toInt(); ++number) {
            numbers.insert(number);
        }
    }
    return numbers;
}

TEST_F(TestRunTest, AFreeRunShowsFramesAndCountsNone) {
    validation.ApplySettings(ShortCapture());
    ASSERT_TRUE(WaitUntil([this] { return !Tab().GetDecodeHandlers().isEmpty(); }));
    EXPECT_EQ(Tab().GetFrame().sampleRate, 500'000'000);
    EXPECT_EQ(page.lbEVInfo->text(), "Acquisition Count: 0\nFail Count: 0");
    EXPECT_EQ(validation.Session().FrameCount(), 0);

    messages.Take();
    messages.button = "Exit";
    page.bnExitEV->click();
    EXPECT_EQ(messages.Take(), "Exit Electrical Validation\nAre you sure you want to leave Electrical Validation?");
    EXPECT_FALSE(Panel().IsApiMode());
    EXPECT_TRUE(WaitUntil([this] { return Tab().GetFrame().sampleRate == Panel().sampleRate; }));
}

TEST_F(TestRunTest, StopsAtItsCountsAndAsksBeforeDroppingResults) {
    Validate(3);
    EXPECT_EQ(page.lbEVInfo->text(), "Acquisition Count: 3\nFail Count: 3");
    EXPECT_EQ(page.spEVBrowse->text(), "3 / 3");
    EXPECT_TRUE(Overview()[kLowPeriod].startsWith("t<sub>LOW</sub>") && Overview()[kLowPeriod].endsWith("Fail"));
    EXPECT_TRUE(Detail(kLowPeriod).first().startsWith("1-1|") && Detail(kLowPeriod).last().startsWith("3-"));

    messages.button = "Cancel";
    page.bnRunStopEV->click();
    EXPECT_TRUE(messages.Take().contains("All unsaved result will be lost"));
    EXPECT_EQ(validation.Session().FrameCount(), 3);

    page.ckEVFailStop->setChecked(true);
    page.spEVFailStopCount->setValue(2);
    RunFor(100);
    EXPECT_EQ(page.lbEVInfo->text(), "Acquisition Count: 2\nFail Count: 2");
}

TEST_F(TestRunTest, InterruptionsNeverPartFramesFromTheirResults) {
    validation.ApplySettings(ShortCapture());
    page.bnRunStopEV->click();
    for (int frames = 1; frames <= 4; ++frames) {
        ASSERT_TRUE(WaitUntil([&] { return validation.Session().FrameCount() >= frames; }));
        // The core has the next frame, which the engine may not have seen yet.
        ASSERT_TRUE(WaitUntil([] { return osq_api::GetCurrentWaveData().complete; }));
        context.UpdateCtrlPanel(Change::kReacquire);
    }
    page.bnStopEV->click();
    // The window takes input while the cycle under way ends, but nothing that would start or leave the run.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    if (context.validation.stopping) {
        EXPECT_FALSE(page.bnStopEV->isEnabled() || page.bnExitEV->isEnabled() || page.bnEVClear->isEnabled());
    }
    ASSERT_TRUE(WaitUntil([&] { return !context.validation.stopping; }));
    EXPECT_TRUE(page.bnExitEV->isEnabled());
    const int frames = validation.Session().FrameCount();
    EXPECT_EQ(context.Engine().GetTestCount(), frames);
    EXPECT_EQ(Results().original.WaveformCount(), frames);
    FrameSpool logged;
    EXPECT_TRUE(ReadLogIntoSpool(LiveCaptureLogPath(), frames, logged));
}

TEST_F(TestRunTest, AFrameThatCannotBeCachedStopsTheRunAndSaysSo) {
    validation.ApplySettings(ShortCapture());
    // The cache's folder is a file.
    const QString folder = QDir::cleanPath(GetTempFolder());
    ASSERT_TRUE(MakeAFileOf(folder));
    RunFor(5);
    QFile::remove(folder);
    EXPECT_TRUE(page.lbEVInfo->text().contains("Stopped: the waveform could not be stored in the working directory."))
        << page.lbEVInfo->text().toStdString();
    EXPECT_EQ(context.Engine().GetTestCount(), 1);
    EXPECT_EQ(Results().original.WaveformCount(), 1);
}

// The core refuses a cycle whose capture the computer's available memory can no longer judge, as it refuses any cycle
// that no test can be run with. The run stops and says why, where it waited for ever; the settings that the tab holds
// stand in for the memory here.
TEST_F(TestRunTest, ARunWhoseNextCycleIsRefusedStopsAndSaysWhy) {
    validation.ApplySettings(ShortCapture());
    page.ckEVAcqStop->setChecked(false);
    ASSERT_TRUE(validation.RunOrReanalyzeEV(false, false));
    ASSERT_TRUE(WaitUntil([this] { return validation.Session().FrameCount() >= 2; }));
    EV_SETTINGS refused = ShortCapture();
    refused.common.clockCount = 0;
    ASSERT_TRUE(Tab().SetEVConfig(refused));
    ASSERT_TRUE(WaitUntil([this] { return Panel().IsStopped() && !context.validation.stopping; }));
    EXPECT_TRUE(page.lbEVInfo->text().contains("Stopped: The instrument cannot run a test with these settings. "))
        << page.lbEVInfo->text().toStdString();
    EXPECT_EQ(Results().original.WaveformCount(), context.Engine().GetTestCount());
    EXPECT_TRUE(page.bnRunStopEV->isEnabled());
}

// Admitted with just the memory that judging its capture takes, a run that keeps within it is never stopped for it.
TEST_F(TestRunTest, ARunAdmittedWithJustTheMemoryOfItsCaptureRunsToTheEnd) {
    const EV_SETTINGS settings = ShortCapture();
    validation.ApplySettings(settings);
    int64_t captureBytes = 0;
    ASSERT_EQ(osq_api::RefusalOfEvSettings("I2C", settings, Tab().GetCtrlParam(), &captureBytes),
              EvSettingsRefusal::None);
    constexpr qint64 kHeld = qint64{1000} << 20;
    constexpr qint64 kRise = qint64{100} << 20;
    ASSERT_GT(captureBytes, 2 * kRise);
    // Each acquisition keeps 10 MB more and peaks 100 MB above that, and the computer has as much less.
    validation.Run().readMemory = [this, captureBytes] {
        const qint64 kept = context.Engine().GetTestCount() * (10 << 20);
        return MemoryFigures{.available = captureBytes - kept, .resident = kHeld + kept, .peak = kHeld + kept + kRise};
    };
    RunFor(3);
    EXPECT_EQ(page.lbEVInfo->text(), "Acquisition Count: 3\nFail Count: 3");
    EXPECT_EQ(Results().original.WaveformCount(), 3);
}

TEST_F(TestRunTest, ARunThatEndsNamesItsLastAcquisitionWhoseResultsCouldNotBeWritten) {
    validation.ApplySettings(ShortCapture());
    // The analysers' folder is a file. A write that fails is tried again for some 100 ms, longer than the program takes
    // to show the acquisition and end the run.
    const QString folder = QDir(osq_api::GetCoreWorkingDirectory()).filePath("Temp/EV");
    ASSERT_TRUE(MakeAFileOf(folder));
    RunFor(1);
    QFile::remove(folder);
    EXPECT_TRUE(
        page.lbEVInfo->text().contains("Stopped: the results of acquisition 1 could not be written to the "
                                       "working directory. They are kept until the results are cleared."))
        << page.lbEVInfo->text().toStdString();
    EXPECT_EQ(context.Engine().GetTestCount(), 1);
    EXPECT_EQ(Results().original.WaveformCount(), 1);
}

TEST_F(TestRunTest, ARunThatStopsForResultsThatCouldNotBeWrittenNamesEveryAcquisitionThatItCouldNotKeep) {
    validation.ApplySettings(ShortCapture());
    page.ckEVAcqStop->setChecked(false);
    validation.RunOrReanalyzeEV(false, false);
    // The files so far go with their folder, and none can be written after them.
    const QString folder = QDir(osq_api::GetCoreWorkingDirectory()).filePath("Temp/EV");
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(folder + "/EV_3.tmp"); }));
    ASSERT_TRUE(MakeAFileOf(folder));
    ASSERT_TRUE(WaitUntil([this] { return Panel().IsStopped(); }));
    QFile::remove(folder);
    // The run stops once a write is seen to have failed, a cycle or more after it: the writes of the acquisitions
    // judged since were still under way.
    const QString text = page.lbEVInfo->text();
    const int last = static_cast<int>(context.Engine().GetTestCount());
    const std::set<int> unfiled = Named(text, "could not be written");
    EXPECT_TRUE(unfiled.contains(last)) << text.toStdString();
    std::set<int> named = Named(text, "have gone from");
    named.insert(unfiled.begin(), unfiled.end());
    std::set<int> every;
    for (int acquisition = 1; acquisition <= last; ++acquisition) {
        every.insert(acquisition);
    }
    EXPECT_EQ(named, every) << text.toStdString();
}

TEST_F(TestRunTest, ARunThatIsStoppedNamesTheAcquisitionsWhoseResultsHaveGoneFromTheWorkingDirectory) {
    validation.ApplySettings(ShortCapture());
    page.ckEVAcqStop->setChecked(false);
    const auto fileOf = [](int acquisition) {
        return QDir(osq_api::GetCoreWorkingDirectory()).filePath(QString("Temp/EV/EV_%1.tmp").arg(acquisition));
    };
    const QString lost =
        "\nLost: the results of acquisitions 1-2, 4 have gone from the working directory. The overview "
        "still counts them, but their marks and histograms can no longer be shown or saved.";
    WfmSubWnd& tab = Tab();
    // By its button, and by another tab, which takes the instrument.
    const std::function<void()> stops[] = {[this] { page.bnStopEV->click(); },
                                           [&] {
                                               tabs.SelectTab(tabs.AddWfmSubWnd());
                                               tabs.SelectTab(&tab);
                                           }};
    for (const auto& stop : stops) {
        // A new run drops the results, and what was lost of them.
        messages.button = "No";
        validation.RunOrReanalyzeEV(false, false);
        EXPECT_FALSE(page.lbEVInfo->text().contains("Lost:")) << page.lbEVInfo->text().toStdString();
        // Files are written in order, and an acquisition's records are held in memory until it is three behind: the
        // seventh has been judged once its file is there.
        ASSERT_TRUE(WaitUntil([&] { return QFile::exists(fileOf(7)); }));
        for (const int acquisition : {1, 2, 4}) {
            ASSERT_TRUE(QFile::remove(fileOf(acquisition)));
        }
        stop();
        ASSERT_TRUE(WaitUntil([&] { return Panel().IsStopped() && !context.validation.stopping; }));
        EXPECT_TRUE(page.lbEVInfo->text().endsWith(lost)) << page.lbEVInfo->text().toStdString();
        // It stays while the results do.
        page.spEVBrowse->setValue(1);
        EXPECT_TRUE(page.lbEVInfo->text().endsWith(lost)) << page.lbEVInfo->text().toStdString();
    }
}

// A waveform whose file the working directory has lost, as when it filled up during the run, is named however it is
// asked for; the number stays where the user put it, so that stepping on passes over it.
TEST_F(TestRunTest, AWaveformWhoseFileHasGoneIsNamedWhenItIsAskedFor) {
    const FramesInFilesOfTheirOwn unlogged;
    Validate(3);
    ASSERT_TRUE(QFile::remove(Tab().Spool().Files().value(0)));
    const QString named = "The waveform of acquisition 1 could not be read, so it is not shown.";
    const OvRichTextTable& table = *Results().original.Detail(kLowPeriod);
    const struct {
        const char* how;
        std::function<void()> ask;
    } cases[] = {
        {"first", [&] { page.bnEVBrowseFirst->click(); }},
        {"previous", [&] { page.bnEVBrowsePrev->click(); }},
        {"typed", [&] { page.spEVBrowse->setValue(1); }},
        {"row", [&] { emit const_cast<OvRichTextTable&>(table).doubleClicked(table.Cells().index(0, 0)); }},
    };
    for (const auto& [how, ask] : cases) {
        page.spEVBrowse->setValue(2);
        EXPECT_EQ(StatusLineText(context.Window()), "") << how;
        ask();
        EXPECT_EQ(StatusLineText(context.Window()), named) << how;
        ShowStatusLine(context.Window(), "");
    }
    page.spEVBrowse->setValue(1);
    ShowStatusLine(context.Window(), "");
    page.bnEVBrowseNext->click();
    EXPECT_EQ(page.spEVBrowse->value(), 2);
    EXPECT_EQ(StatusLineText(context.Window()), "");
}

// The capture log holds each frame of the run as the cache would: the cache reads them there and writes no file of its
// own. Removing the log by name, as a new run's first frame or another program does, loses none of them; one whose
// bytes the disk spoiled is named as one whose file has gone.
TEST_F(TestRunTest, TheFramesOfARunAreReadWhereTheCaptureLogKeepsThem) {
    Validate(3);
    ASSERT_EQ(Tab().Spool().GetTempWaveFileCount(), 3);
    EXPECT_EQ(Tab().Spool().Files(), QStringList{LiveCaptureLogPath()});
    DamageFrame(1);
    ASSERT_TRUE(QFile::remove(LiveCaptureLogPath()));
    for (const int index : {0, 1, 2}) {
        EXPECT_EQ(Tab().Spool().Load(index).has_value(), index != 1) << index;
    }
    page.spEVBrowse->setValue(1);
    EXPECT_EQ(StatusLineText(context.Window()), "");
    page.spEVBrowse->setValue(2);
    EXPECT_EQ(StatusLineText(context.Window()), "The waveform of acquisition 2 could not be read, so it is not shown.");
}

TEST_F(TestRunTest, AClickedResultIsShownInItsWaveform) {
    Validate(2);
    QList<EVAcqMark> records;
    ASSERT_TRUE(osq_api::GetItemAcqRecords(1, kLowPeriod, 1, records));
    const OvRichTextTable& table = *Results().original.Detail(kLowPeriod);
    emit const_cast<OvRichTextTable&>(table).doubleClicked(table.Cells().index(1, 0));

    EXPECT_EQ(page.spEVBrowse->value(), 1);
    // The low period of 4.3 µs fits into ten divisions of 500 ns or, on the next step, of 1 µs.
    EXPECT_TRUE(Panel().timeDiv >= 430'000 && Panel().timeDiv <= 1'000'000) << Panel().timeDiv;
    const double centre =
        RecordTimeRange(Tab().GetFrame()).start + 1000 * (records[0].startSample + records[0].endSample);
    EXPECT_NEAR(-Panel().horzPosition, centre, 2000);
    EXPECT_EQ(Tab().BuildPaintSetting().refPoints.size(), records.size());
    EXPECT_EQ(Results().detailDialog->Context(), (DetailKey{kLowPeriod, 1, 1}));

    Results().detailDialog->MarkRow(2, true);
    EXPECT_EQ(Results().exclusions.marks, (ExclusionMarks{{{kLowPeriod, 1, 1}, 2}}));
    EXPECT_TRUE(table.Cells().index(1, 0).data(Qt::DecorationRole).isValid());
}

TEST_F(TestRunTest, ExclusionsGiveAModifiedReportBesideTheOriginal) {
    Validate(2);
    const QStringList original = Overview();
    ExcludeAllButOneRow(kLowPeriod);
    EXPECT_EQ(page.bnRunStopEV->text(), "Re-Analysis");
    EXPECT_FALSE(page.bnFreeRunEV->isEnabled());
    page.btnEVMarkList->click();
    EXPECT_TRUE(page.gbEVStopCond->isHidden());

    page.bnRunStopEV->click();
    EXPECT_EQ(Overview(), original);
    EXPECT_TRUE(
        Results().original.Detail(kLowPeriod)->Cells().index(1, 0).data(Qt::FontRole).value<QFont>().strikeOut());
    const QStringList left = Detail(kLowPeriod).first().split('|');
    const QStringList summed = TextRows(Results().modified.Overview().Cells())[kLowPeriod].split('|');
    EXPECT_EQ(summed[4] + summed[6] + summed[8], left[7] + left[9] + left[10]);
    EXPECT_TRUE(window.windowTitle().endsWith(" [Modified - not original]"));

    page.bnEVClear->click();
    EXPECT_FALSE(window.windowTitle().contains("Modified") || page.gbEVStopCond->isHidden());
    EXPECT_EQ(page.bnRunStopEV->text(), "Start Test");
}

TEST_F(TestRunTest, ItemsThatShareASymbolKeepTheirOwnRowsInTheModifiedReport) {
    EV_SETTINGS mixed = DefaultEvSettings(EvProtocolId::I3c);
    EVI3C_Struct model;
    model.LoadFromSettings(mixed);
    model.SetOption(I3cBusOptions::kMixedBus, true);
    model.SetLegacyDeviceAddresses({0x50});
    model.StoreToSettings(mixed);
    PlayScenario("i3c-mixed", kPauseSeconds);
    ASSERT_TRUE(validation.ApplySettings(mixed));
    RunFor(2);

    // The legacy device's t_LOW, t_DIG_L, t_HIGH and t_DIG_H stand beside the push-pull ones.
    QMap<QString, QList<int>> itemsBySymbol;
    for (int item = 0; item < Results().original.DetailCount(); ++item) {
        itemsBySymbol[Results().original.DetailTitle(item)].append(item);
    }
    const QList<int> lows = itemsBySymbol.value("t<sub>LOW</sub>");
    ASSERT_EQ(lows.size(), 2);
    ASSERT_GT(Detail(lows[1]).size(), 1);
    const auto figures = [](const QAbstractItemModel& table, int row) {
        QStringList texts;
        for (const char* column : {"Min", "Max", "Count", "Result"}) {
            texts.append(CellText(table, row, FindColumnByHeader(&table, column)));
        }
        return texts.join('|');
    };
    const QAbstractItemModel& original = Results().original.Overview().Cells();
    ASSERT_NE(figures(original, lows[0]), figures(original, lows[1]));
    ExcludeAllButOneRow(lows[1]);
    page.bnRunStopEV->click();

    const QAbstractItemModel& modified = Results().modified.Overview().Cells();
    int shared = 0;
    for (const QList<int>& items : itemsBySymbol) {
        for (const int item : items) {
            // One that nothing was measured for is emptied; the sums of the modified report have no "---".
            const bool measured =
                ParseLeadingNumber(CellText(original, item, FindColumnByHeader(&original, "Count"))) > 0;
            if (items.size() > 1 && item != lows[1] && measured) {
                ++shared;
                EXPECT_EQ(figures(modified, item), figures(original, item)) << item;
            }
        }
    }
    EXPECT_GE(shared, 4);
    EXPECT_EQ(figures(modified, lows[1]), figures(Results().modified.Detail(lows[1])->Cells(), 0));
}

TEST_F(TestRunTest, NewSettingsDropTheMarksAndJudgeTheSameFramesAgain) {
    Validate(1);
    const QStringList original = Overview();
    ExcludeAllButOneRow(kLowPeriod);
    EV_SETTINGS otherLevel = ShortCapture();
    std::swap(otherLevel.channelItems[0].sourceIndex, otherLevel.channelItems[1].sourceIndex);
    validation.ApplySettings(otherLevel);
    EXPECT_TRUE(messages.Take().contains("will clear ALL"));
    ExcludeAllButOneRow(kLowPeriod);
    EXPECT_TRUE(Results().exclusions.marks.isEmpty());

    page.bnReAnalysisEV->click();
    EXPECT_NE(Overview(), original);
    EXPECT_TRUE(Results().exclusions.reportModified);
}

TEST_F(TestRunTest, EachTabKeepsItsResults) {
    Validate(2);
    WfmSubWnd& first = Tab();
    QList<EVAcqMark> before;
    ASSERT_TRUE(osq_api::GetItemAcqRecords(2, kLowPeriod, 0, before));

    messages.button = "No";
    tabs.SelectTab(tabs.AddWfmSubWnd());
    context.Engine().Automation().testCount = 77;
    TestPowerSequence(1);
    tabs.SelectTab(&first);
    EXPECT_EQ(page.lbEVInfo->text(), "Acquisition Count: 2\nFail Count: 2");
    QList<EVAcqMark> after;
    ASSERT_TRUE(osq_api::GetItemAcqRecords(2, kLowPeriod, 0, after));
    EXPECT_EQ(after.first().startSample, before.first().startSample);
}

// Four acquisitions, so that the first one's records are in its file alone once the last is judged.
TEST_F(TestRunTest, ATabWhoseResultsCannotBeSetAsideSaysSo) {
    Validate(4);
    const QString spillFolder = osq_api::GetCoreWorkingDirectory() + "Temp/EV";
    ASSERT_TRUE(QDir(spillFolder).removeRecursively());

    messages.button = "No";
    tabs.SelectTab(tabs.AddWfmSubWnd());
    UseScenario("power-sequence");
    // The tab that takes the instrument, as a project opened remotely does, is not held up until the notice is read.
    validation.ImportPowerSequence(SourcePath("examples/power-sequence.csv"));
    EXPECT_TRUE(Panel().IsApiMode());
    EXPECT_FALSE(messages.Take().contains("could not be kept"));
    EXPECT_TRUE(messages.TakeOnce("could not be kept").contains("Results Not Kept"));
    RunFor(1);
}

TEST_F(TestRunTest, TheExamplePowerSequenceFailsOnlyItsOvershoot) {
    validation.ImportPowerSequence(PutFile(ScratchPath("bad.csv"), "[SampleRate]\n3Hz\n;\n"));
    EXPECT_FALSE(messages.Take().isEmpty() || Panel().IsApiMode());

    TestPowerSequence(2);
    const PsResultTables& tables = Results().powerSequence;
    EXPECT_EQ(TextRows(tables.Table(PsResultTables::kSpecOverview).Cells()),
              (QStringList{"T1|2|0", "T2|2|0", "T3|2|0", "T4|2|0", "V1|0|2"}));
    OvRichTextTable& checks = tables.Table(PsResultTables::kTestDetail);
    // 3V3 is halfway up at 42 ms, 1V8 at 53.5 ms.
    EXPECT_NEAR(ParseQuantity(CellText(checks.Cells(), 0, 7)).value_or(0), 11.5e-3, 0.2e-3);

    page.bnEVBrowseFirst->click();
    EXPECT_EQ(CellText(checks.Cells(), 0, 13), "1");
    emit checks.clicked(checks.Cells().index(0, 0));
    EXPECT_EQ(Panel().timeDiv, 2'000'000'000);
    EXPECT_NEAR(-Panel().horzPosition, 5.75e9, 0.2e9);

    // Leaving ends the mode, not the program, and the question says so.
    messages.Take();
    messages.button = "Exit";
    page.bnExitEV->click();
    EXPECT_EQ(messages.Take(),
              "Exit Power Sequence\nAre you sure you want to leave Power Sequence? Its unsaved results will be lost.");
    EXPECT_FALSE(Panel().IsApiMode());
}

class DemoValidation : public ValidationFixture {
protected:
    DemoValidation() : ValidationFixture(true) {}
};

TEST_F(DemoValidation, NeedsAnInstrument) {
    form.ribbon.btnEV->click();
    EXPECT_TRUE(messages.Take().startsWith("Device Required"));
    EXPECT_FALSE(Panel().IsApiMode());
}

}  // namespace

TEST_F(TestRunTest, SelectingAJsonFileTakesItsSettingsAndItsModifiedMarkOrSaysWhy) {
    EV_SETTINGS settings = ShortCapture();
    settings.channelItems[1].sourceIndex = 2;
    const QString path = ScratchPath("settings.json");
    ASSERT_TRUE(writeEvSettingsJsonFile(path, settings, true));
    validation.OpenJsonSettings(path);
    EXPECT_EQ(Tab().GetEVConfig().channelItems[1].sourceIndex, 2);
    EXPECT_TRUE(Results().exclusions.reportModified);
    EXPECT_EQ(messages.Take(), "");

    settings.channelItems[1].sourceIndex = 7;
    ASSERT_TRUE(writeEvSettingsJsonFile(path, settings, false));
    validation.OpenJsonSettings(path);
    EXPECT_EQ(messages.Take().simplified(), "Invalid EV Value EV settings channel value is invalid");
    EXPECT_EQ(Tab().GetEVConfig().channelItems[1].sourceIndex, 2);

    PutFile(path, "{not json");
    validation.OpenJsonSettings(path);
    EXPECT_EQ(messages.Take().simplified(),
              "Error Unable to load the selected file! The file cannot be read, or is no JSON document.");
    EXPECT_EQ(Tab().GetEVConfig().channelItems[1].sourceIndex, 2);

    // The reader takes text for 0 V, which no test can run with.
    settings.channelItems[1].sourceIndex = 3;
    ASSERT_TRUE(writeEvSettingsJsonFile(path, settings, false));
    QJsonObject root = QJsonDocument::fromJson(FileBytes(path)).object();
    QJsonObject test = root["validation"].toObject();
    QJsonObject general = test["general"].toObject();
    general["workingVoltage"] = "abc";
    test["general"] = general;
    root["validation"] = test;
    PutFile(path, QJsonDocument(root).toJson());
    validation.OpenJsonSettings(path);
    EXPECT_EQ(messages.Take().simplified(),
              "Error The instrument cannot run a test with these settings. The working "
              "voltage must lie between 10 mV and 1000 V.");
    EXPECT_EQ(Tab().GetEVConfig().channelItems[1].sourceIndex, 2);

    // Nor is text a limit of 0.
    general["workingVoltage"] = 3300;
    test["general"] = general;
    QJsonObject specification = test["specification"].toObject();
    specification["time"] = QJsonArray{QJsonObject{{"name", "t_HD_STA"}, {"enable", true}, {"minimum", "abc"}}};
    test["specification"] = specification;
    root["validation"] = test;
    PutFile(path, QJsonDocument(root).toJson());
    validation.OpenJsonSettings(path);
    EXPECT_EQ(messages.Take().simplified(),
              "Error Unable to load the selected file! A limit's minimum or maximum is not a number.");
    EXPECT_EQ(Tab().GetEVConfig().channelItems[1].sourceIndex, 2);
}
