#include <QApplication>
#include <QDialog>

#include "app/context/menu_tools.h"
#include "tests/app/controls/scope_fixture.h"
#include "tests/support/panel_builder.h"

namespace {

using ControlPanelTest = ScopeFixture;

TEST_F(ControlPanelTest, HorizontalMenusListTheTablesUpToTheirLimits) {
    const QStringList times = Entries(form.horizontal.bnTimeDiv->menu());
    EXPECT_EQ(times.mid(24), (QStringList{"100 ms", "", "Customize..."}));
    const QStringList rates = Entries(form.horizontal.bnSampleRate->menu());
    EXPECT_EQ(rates.first(), "250 MS/s");
    EXPECT_EQ(rates.mid(19), (QStringList{"100 S/s", "", "Customize..."}));
    EXPECT_EQ(Entries(form.horizontal.bnTimeOfs->menu()).mid(4, 3),
              (QStringList{"-1 Div (-100 μs)", "To Center", "+1 Div (+100 μs)"}));
    EXPECT_EQ(Entries(form.horizontal.bnRecordLength->menu()).last(), "128 MS");
    EXPECT_EQ(form.horizontal.lbHorzInfo->text(), "(8 bits @ 4 Ch, Max 250 MS/s)");

    ASSERT_TRUE(Choose(form.horizontal.bnSampleRate->menu(), "2.5 MS/s"));
    EXPECT_EQ(form.horizontal.bnSampleRate->text(), "2.5 MS/s");
    EXPECT_EQ(form.horizontal.bnTimeDiv->text(), "400 μs");
}

TEST_F(ControlPanelTest, ACustomTimeDivSaysWhichStepItBecomes) {
    QString note;
    AnswerInput("250 us", &note);
    ASSERT_TRUE(Choose(form.horizontal.bnTimeDiv->menu(), "Customize..."));
    EXPECT_EQ(note, "This becomes 200 μs, the nearest value that the instrument offers.");
    EXPECT_EQ(Panel().timeDiv, 200'000'000);
    EXPECT_EQ(form.horizontal.bnTimeDiv->text(), "200 μs");
}

TEST_F(ControlPanelTest, AcquireEntriesCarryModeAndParameter) {
    QPushButton* mode = form.ribbon.bnAcquireMode;
    ASSERT_TRUE(Choose(mode->menu(), "16"));
    EXPECT_EQ(mode->text(), "Average (16) ");
    ASSERT_TRUE(Choose(mode->menu(), "3 bits"));
    EXPECT_EQ(mode->text(), "HiRes (3) ");
    EXPECT_EQ(Panel().averageCount, 16);
}

TEST_F(ControlPanelTest, CursorMenusEditTheCurrentGroup) {
    RibbonForm& ribbon = form.ribbon;
    EXPECT_FALSE(ribbon.bnCursorTrack->isEnabled());
    ASSERT_TRUE(Choose(ribbon.bnCursorGrpIdx->menu(), "#3 (OFF)"));
    ASSERT_TRUE(Choose(ribbon.bnCursor->menu(), "All"));
    ASSERT_TRUE(Choose(ribbon.bnVCursorInfo->menu(), "Frequency"));
    ASSERT_TRUE(Choose(ribbon.bnCursorTrack->menu(), "ON"));
    ASSERT_TRUE(Choose(ribbon.bnCursorTargetCh->menu(), "CH2"));
    EXPECT_EQ(Panel().cursorMode, (PerCursorGroup<qint16>{0, 0, 0x1013, 0}));
    EXPECT_EQ(Panel().cursorSource[2], 1);
    EXPECT_EQ(ribbon.bnHCursorInfo->text(), "Voltage / Current");
    EXPECT_TRUE(ribbon.bnCursorTrack->isEnabled());
}

TEST_F(ControlPanelTest, CursorReadoutsAreOfferedOnlyForTheCursorsShown) {
    RibbonForm& ribbon = form.ribbon;
    struct Case {
        const char* type;
        bool amplitude;
        bool time;
    };
    for (const Case& c :
         {Case{"Vertical", false, true}, {"Horizontal", true, false}, {"All", true, true}, {"None", false, false}}) {
        ASSERT_TRUE(Choose(ribbon.bnCursor->menu(), c.type));
        EXPECT_EQ(ribbon.bnCursor->text(), c.type);
        EXPECT_EQ(ribbon.bnHCursorInfo->isEnabled(), c.amplitude) << c.type;
        EXPECT_EQ(ribbon.label_19->isEnabled(), c.amplitude) << c.type;
        EXPECT_EQ(ribbon.bnVCursorInfo->isEnabled(), c.time) << c.type;
        EXPECT_EQ(ribbon.label_20->isEnabled(), c.time) << c.type;
        EXPECT_EQ(ribbon.bnCursorTrack->isEnabled(), c.amplitude || c.time) << c.type;
        EXPECT_EQ(ribbon.bnCursorTargetCh->isEnabled(), c.amplitude || c.time) << c.type;
    }
}

TEST_F(ControlPanelTest, DisplayMenusListTheirValues) {
    RibbonForm& ribbon = form.ribbon;
    EXPECT_EQ(Entries(ribbon.bnPersistence->menu()), (QStringList{"High Update Rate Mode (HUR)",
                                                                  "",
                                                                  "OFF",
                                                                  "100 ms",
                                                                  "200 ms",
                                                                  "300 ms",
                                                                  "400 ms",
                                                                  "500 ms",
                                                                  "600 ms",
                                                                  "700 ms",
                                                                  "800 ms",
                                                                  "900 ms",
                                                                  "1 s",
                                                                  "2 s",
                                                                  "3 s",
                                                                  "4 s",
                                                                  "5 s",
                                                                  "6 s",
                                                                  "7 s",
                                                                  "8 s",
                                                                  "9 s",
                                                                  "10 s",
                                                                  "Infinite"}));
    // The menu entry has its blank inside the parenthesis, the button outside.
    EXPECT_EQ(Entries(ribbon.bnZoomView->menu()), (QStringList{"OFF", "ON (Top)", "ON( Bottom)"}));
    ASSERT_TRUE(Choose(ribbon.bnZoomView->menu(), "ON( Bottom)"));
    EXPECT_EQ(ribbon.bnZoomView->text(), "ON (Bottom)");
    EXPECT_EQ(Panel().zoomViewMode, ZoomView::Bottom);

    ASSERT_TRUE(Choose(ribbon.bnPersistence->menu(), "Infinite"));
    EXPECT_EQ(ribbon.bnPersistence->text(), "Infinite");
    context.Edit([](CtrlPanelParam& p) { return p.SetAcqMode(AcqMode::Envelope); });
    EXPECT_EQ(ribbon.bnAcquireMode->text(), "Envelope");
    ASSERT_TRUE(Choose(form.horizontal.bnTimeOfs->menu(), "-5 Div (-500 μs)"));
    EXPECT_EQ(form.horizontal.bnTimeOfs->text(), "-500 μs");
    EXPECT_EQ(Panel().horzPosition, -500'000'000);
}

TEST_F(ControlPanelTest, HighUpdateRateSaysWhatItChangedAndLocksThat) {
    ASSERT_TRUE(Choose(form.ribbon.bnPersistence->menu(), "2 s"));
    QString message;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            message += label->text();
        }
        box->accept();
    });
    ASSERT_TRUE(Choose(form.ribbon.bnPersistence->menu(), "High Update Rate Mode (HUR)"));
    EXPECT_TRUE(message.contains("\tRecord Length: 10 kS -> 1 kS\r\n")) << message.toStdString();
    EXPECT_FALSE(message.contains("ADC Bits"));
    EXPECT_EQ(form.ribbon.bnPersistence->text(), "2 s (HUR)");
    EXPECT_FALSE(form.horizontal.bnRecordLength->isEnabled());
    EXPECT_FALSE(form.trigger.bnTrigType->isEnabled());
}

TEST_F(ControlPanelTest, LeavingRollEnablesOnlyWhatEveryRuleAllows) {
    context.opened.decodeAllowed = false;
    form.ribbon.bnRollMode->click();
    EXPECT_FALSE(form.run.bnSingle->isEnabled());
    form.ribbon.bnRollMode->click();
    EXPECT_TRUE(form.run.bnSingle->isEnabled());
    EXPECT_TRUE(form.ribbon.bnCalibration->isEnabled());
    EXPECT_FALSE(form.channels.bnDecode->isEnabled());

    context.Edit([](CtrlPanelParam& p) { return p.SetApiMode(ApiMode::Validation) | p.SetRollMode(false); });
    EXPECT_FALSE(form.ribbon.bnCalibration->isEnabled());
}

TEST_F(ControlPanelTest, ValidationPageFollowsTheRun) {
    const ScopeContext::SuspendGuard noTestRuns(context);
    const ValidationPanelForm& page = form.validation;
    context.Edit([](CtrlPanelParam& p) { return p.SetApiMode(ApiMode::Validation); });
    EXPECT_EQ(form.wdCtrlPanel->currentWidget(), page.wdSidePanelEV);
    EXPECT_TRUE(page.bnFreeRunEV->isHidden());
    EXPECT_FALSE(page.bnRunStopEV->isHidden());
    EXPECT_FALSE(page.bnRunStopEV->isEnabled()) << "a demo unit cannot validate";
    EXPECT_TRUE(page.gbEVStopCond->isEnabled());

    context.Edit([](CtrlPanelParam& p) { return p.SetApiFreeRun(false); });
    EXPECT_FALSE(page.lbRunStopEV->isHidden());
    EXPECT_TRUE(page.bnStopEV->isEnabled());
    EXPECT_FALSE(page.bnEVClear->isEnabled());

    context.Edit([](CtrlPanelParam& p) { return p.SetApiMode(ApiMode::PowerSequence); });
    EXPECT_TRUE(page.btnEV_2->isHidden());
    EXPECT_FALSE(page.bnImportPS->isHidden());
    EXPECT_TRUE(page.bnRunStopEV->isEnabled());
    context.Edit([](CtrlPanelParam& p) { return p.SetApiMode(ApiMode::Off); });
}

TEST_F(ControlPanelTest, StoresAndPopUpsDoNotUndoOtherChanges) {
    CtrlPanelParam stale = Panel();
    _OneMeasureSettings item;
    item.source1 = 0;
    item.type = MeasType::Frequency;
    context.Edit([&](CtrlPanelParam& p) {
        p.measSettings.Append(item);
        p.runState = RunState::Stopped;
        return p.SetTimeDiv(1'000'000);
    });
    stale.mathSettings.items[0].name = "sum";
    stale.fftSettings.items[0].name = "noise";
    context.SetMathSettingsList(stale.mathSettings);
    context.SetFftSettingsList(stale.fftSettings);
    EXPECT_EQ(Panel().timeDiv, 1'000'000);
    EXPECT_EQ(Panel().mathSettings.items[0].name, "sum");

    context.AdoptEdited(stale, stale.StepVoltDiv(1, 0));
    EXPECT_EQ(Panel().voltDiv[0], 500'000);
    EXPECT_EQ(Panel().measSettings.items.size(), 1);
    EXPECT_TRUE(Panel().IsStopped());
}

TEST(MenuTools, FindTheEntryBehindTheCheckedOne) {
    QMenu menu;
    AddEntry(&menu, "a", 1);
    QMenu* inner = menu.addMenu("inner");
    AddEntry(inner, "b", 2)->setEnabled(false);
    AddEntry(inner, "c", 3);
    SetMenuActionsCheckable(&menu);
    const auto next = [&](qint64 checked) {
        CheckMenuActionsByData(&menu, checked);
        bool passed = false;
        const QAction* entry = FindNextEnabledAction(&menu, &passed);
        return entry ? entry->text() : QString();
    };
    EXPECT_EQ(next(1), "c");
    EXPECT_EQ(next(3), "");
    EXPECT_TRUE(inner->menuAction()->isChecked());
    EXPECT_FALSE(CheckMenuActionsByData(&menu, 0));
}

}  // namespace
