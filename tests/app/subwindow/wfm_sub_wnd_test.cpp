#include "app/subwindow/wfm_sub_wnd.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include "analysis/osq_analysis.h"
#include "app/subwindow/report_tabs.h"
#include "display/osq_display.h"
#include "display/screen_layout.h"
#include "hwctrl/osq_hw_ctrl.h"
#include "tests/support/frames/frame_builder.h"
#include "tests/support/test_files.h"

namespace {

constexpr qint64 kMillisecond = 1'000'000'000;

class SubWindow : public testing::Test {
protected:
    SubWindow() {
        hardware.OpenDevices({hardware.ScanDemoDevices().first().serial});
        window = std::make_unique<WfmSubWnd>(4, &hardware, &display, nullptr);
        display.SetCallBackFnp({.frame = [this] { return window->GetFrame(); },
                                .paintSetting = [this] { return window->BuildPaintSetting(); }});
        window->EditCtrlParam([](CtrlPanelParam& panel) { return panel.SetTimeDiv(kMillisecond); });
        // Channel 3 is flat at 1 V, which is three divisions above the centre.
        window->SetFrame(FrameBuilder(10'000, 1'000'000).Analog(2, [](double) { return 1.0; }).Build());
        window->resize(1100, 800);
        window->show();
        view = window->findChild<QWidget*>("wdWave");
    }

    CtrlPanelParam Panel() const { return window->GetCtrlParam(); }
    QRect Rect(int element) const { return window->BuildPaintSetting().Rect(0, element); }
    /// Pixels for divisions to the right and up.
    QPoint Divisions(double right, double up) const {
        const QRect region = Rect(AreaElement::kDrawing);
        return {qRound(right * region.width() / 10), qRound(-up * region.height() / 8)};
    }
    QPoint At(double right, double up) const { return Rect(AreaElement::kDrawing).center() + Divisions(right, up); }

    static void Drag(QWidget* widget, QPoint from, QPoint distance, Qt::KeyboardModifiers keys = {}) {
        QTest::mousePress(widget, Qt::LeftButton, keys, from);
        for (const QPoint& point : {from + distance / 2, from + distance}) {
            QMouseEvent move(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton, keys);
            QApplication::sendEvent(widget, &move);
        }
        QTest::mouseRelease(widget, Qt::LeftButton, keys, from + distance);
    }

    static void WheelUp(QWidget* widget, QPoint at) {
        QWheelEvent wheel(at, widget->mapToGlobal(at), {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &wheel);
    }

    OsqHwCtrl hardware;
    OsqDisplay display;
    std::unique_ptr<WfmSubWnd> window;
    QWidget* view = nullptr;
};

TEST_F(SubWindow, DraggingTheTriggerMarkerOneDivisionAddsOneVolt) {
    const QSignalSpy changes(window.get(), &WfmSubWnd::sigUpdateData);
    Drag(view, Rect(AreaElement::kTriggerLevels[0]).center(), Divisions(0, 1));
    EXPECT_NEAR(Panel().CurrentTrigParam()->GetLevel(0), kDefaultTrigLevelUv + 1'000'000, 12'000);
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_TRUE(NeedsReacquire(changes.last()[0].toInt()));
}

TEST_F(SubWindow, TimeCursorsDraggedTwoDivisionsApartReadTwoMilliseconds) {
    window->EditCtrlParam([](CtrlPanelParam& panel) {
        panel.cursorMode[0] = CursorBit::kTime;
        return panel.SetTimeCursor(0, 0, -kMillisecond) | panel.SetTimeCursor(0, 1, 3 * kMillisecond);
    });
    Drag(view, Rect(AreaElement::TimeCursor(0, 1)).center(), Divisions(-2, 0));
    EXPECT_EQ(window->BuildPaintSetting().cursorLines[0].value(0).text, "t: -1 ms    t': 1 ms    Δt: 2 ms");
    EXPECT_EQ(Panel().horzPosition, 0);
}

TEST_F(SubWindow, AGroundMarkerMovesItsOwnChannelAlsoFromTheEdge) {
    window->EditCtrlParam([](CtrlPanelParam& panel) { return panel.SetVoltOffset(-9, 1); });
    Drag(view, Rect(AreaElement::kChannelGrounds[1]).center(), Divisions(0, 1));
    EXPECT_NEAR(Panel().vertOffset[1], -3, 0.015);
    EXPECT_EQ(Panel().vertOffset[0], 1);
    EXPECT_EQ(Panel().currentChannel, 1);
}

TEST_F(SubWindow, OnTheTracesAPressSelectsADragPansAndTheWheelZooms) {
    display.UpdateThDraw();
    Drag(view, At(-3, 3), Divisions(2, 0));
    EXPECT_EQ(Panel().currentChannel, 2);
    EXPECT_EQ(Panel().horzPosition, 2 * kMillisecond);

    // The zoom strip spans the record of 10 ms, and what is dragged there is the view.
    const QRect strip = Rect(AreaElement::kZoomPicture);
    Drag(view, strip.center(), {qRound(strip.width() * 0.3), 0});
    EXPECT_NEAR(Panel().horzPosition, -kMillisecond, kMillisecond / 100);

    WheelUp(view, At(0, 0));
    EXPECT_LT(Panel().timeDiv, kMillisecond);
}

TEST_F(SubWindow, ABoxNamesItsChannelAlsoWhenOthersAreOff) {
    window->EditCtrlParam([](CtrlPanelParam& panel) { return panel.SetChannelOn(0, false); });
    const QSignalSpy clicks(window.get(), &WfmSubWnd::sigVoltDivClicked);
    const QRect box = Rect(AreaElement::kChannelBoxes[1]);
    QTest::mouseClick(view, Qt::LeftButton, {}, box.center());
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0], (QVariantList{2, QRect(view->mapToGlobal(box.topLeft()), box.size()), false}));
}

TEST_F(SubWindow, ShiftDragMagnifiesAZoneUntilItsWindowCloses) {
    const QRect marked(At(1, 2), At(2.98, 0));
    Drag(view, marked.topLeft(), marked.bottomRight() - marked.topLeft(), Qt::ShiftModifier);
    const PAINT_SETTING screen = window->BuildPaintSetting();
    ASSERT_TRUE(screen.secondWindow.shown);
    EXPECT_EQ(screen.secondWindow.timeDiv, kMillisecond / 5);
    EXPECT_NEAR(screen.secondWindow.horzPosition, -2 * kMillisecond, kMillisecond / 30);
    EXPECT_NEAR(screen.secondWindow.voltDiv[0], 250'000, 10'000);
    EXPECT_LT((screen.secondWindowRegion.center() - marked.center()).manhattanLength(), 3);
    EXPECT_EQ(Panel().horzPosition, 0);
    // The cursor at 0.5 divisions lies a quarter of the zone's height below its middle.
    EXPECT_NEAR(SecondWindowPanel(Panel(), screen.secondWindow).ampCursor2[0], -2, 0.15);

    window->findChild<QWidget*>("wdZone")->close();
    EXPECT_FALSE(window->BuildPaintSetting().secondWindow.shown);
}

TEST_F(SubWindow, ZoomToTimeRangeCentresAndHoldsTheRange) {
    window->ZoomToTimeRange(3.0 * kMillisecond, 1.5 * kMillisecond, true);
    EXPECT_EQ(Panel().timeDiv, kMillisecond / 5);
    EXPECT_EQ(Panel().horzPosition, -2.25 * kMillisecond);
}

TEST_F(SubWindow, MeasurementsArePickedResetAndDeleted) {
    auto* list = window->findChild<QListView*>("TimeMeasList");
    for (const int entry : {0, 1, 2})
        emit list->doubleClicked(list->model()->index(entry, 0));
    ASSERT_EQ(window->GetMeasSettings().itemState,
              (QList{MeasItemState::Added, MeasItemState::Added, MeasItemState::Added}));
    EXPECT_EQ(window->GetMeasSettings().items[1].type, MeasType::Period);

    window->SetMeasSettings(window->GetMeasSettings().Committed());
    QStandardItemModel results(3, 8);
    results.setData(results.index(1, 0), EncodeRefPoints({{.position1 = 42}}), kRefPointRole);
    window->SetMeasTable(&results);
    EXPECT_EQ(window->Reports().tabText(0), "Measurement");
    EXPECT_FALSE(window->GetMeasTable()->index(1, 0).data(Qt::UserRole).toByteArray().isEmpty());

    QApplication::processEvents();
    auto* table = window->findChild<QTableView*>("tbMeasurement");
    const auto clickSecondRow = [table] {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(table->model()->index(1, 1)).center());
    };
    clickSecondRow();
    window->SetMeasTable(&results);
    EXPECT_EQ(window->BuildPaintSetting().refPoints.value(0).position1, 42);

    // No analysis pass comes between these, so the rows no longer count like the items.
    window->findChild<QToolButton*>("bnMeasDelete")->click();
    clickSecondRow();
    window->findChild<QToolButton*>("bnMeasReset")->click();
    EXPECT_EQ(window->GetMeasSettings().itemState,
              (QList{MeasItemState::Unchanged, MeasItemState::Deleted, MeasItemState::ResetStatistics}));

    window->SetMeasTable(nullptr);
    EXPECT_TRUE(window->Reports().isHidden());
}

TEST_F(SubWindow, AValueTooWideForItsColumnKeepsBothEndsAndShowsWholeInItsTip) {
    window->SetMeasSettings(window->GetMeasSettings().Committed());
    QStandardItemModel results(1, 8);
    const QString wide = "951.3612345678901234567890 mV";
    const QString reason = "Clipped: the signal reached the top of the input's range.";
    results.setData(results.index(0, 0), "VMax(CH1)");
    results.setData(results.index(0, 1), wide);
    results.setData(results.index(0, 2), wide);
    results.setData(results.index(0, 2), true, kClippedRole);
    results.setData(results.index(0, 2), reason, Qt::ToolTipRole);
    results.setData(results.index(0, 3), "1 V");
    results.setData(results.index(0, 4), "1 V");
    results.setData(results.index(0, 4), true, kClippedRole);
    results.setData(results.index(0, 4), reason, Qt::ToolTipRole);
    window->resize(700, 800);
    window->SetMeasTable(&results);
    QApplication::processEvents();

    auto* table = window->findChild<QTableView*>("tbMeasurement");
    ASSERT_TRUE(table->isVisible());
    EXPECT_EQ(table->textElideMode(), Qt::ElideMiddle);
    const auto tip = [table](int column) {
        const QModelIndex cell = table->model()->index(0, column);
        QHelpEvent help(QEvent::ToolTip, table->visualRect(cell).center(),
                        table->viewport()->mapToGlobal(table->visualRect(cell).center()));
        QApplication::sendEvent(table->viewport(), &help);
    };
    ASSERT_LT(table->columnWidth(1), table->fontMetrics().horizontalAdvance(wide)) << "the column must cut it";
    tip(1);
    EXPECT_EQ(QToolTip::text(), wide);
    tip(2);
    EXPECT_EQ(QToolTip::text(), wide + "\n\n" + reason);
    tip(4);
    EXPECT_EQ(QToolTip::text(), reason) << "a value that fits stands in the cell";
    tip(3);
    QTRY_VERIFY(QToolTip::text().isEmpty());
}

TEST_F(SubWindow, ADecodeKeepsItsTabFromFrameToFrameAndADoubleClickZooms) {
    // An I2C START 1 ms after the trigger, then clocks of 100 µs with the data line low.
    const auto data = [](int64_t i) { return i < 6000 ? 210 : 128; };
    const auto clock = [](int64_t i) { return i < 6050 || i % 100 < 50 ? 210 : 128; };
    const WAVE_DATA frame = FrameBuilder(10'000, 1'000'000).Codes(0, clock).Codes(1, data).Build();
    _BUS_DECODE_CFG bus{.channelMap = {0, 1}, .analogSource = 1};
    bus.SetDecoderName("I2C");
    bus.SetReportName("Sensor");
    bus.SetAllThresholds(1600);
    CtrlPanelParam panel = Panel();
    panel.decodeList = {bus};
    window->SetCtrlParam(panel);
    window->SetFrame(frame);

    OsqAnalysis analysis({.envProperty = [](int) { return QVariant(ScratchPath() + '/'); }});
    for (int pass = 0; pass < 3; ++pass) {
        analysis.Run_Single(panel, &frame, false);
        window->SetDecodeHandlers(analysis.GetLaDecodeHandler());
        QApplication::processEvents();
    }
    ASSERT_EQ(window->Reports().count(), 1);
    EXPECT_EQ(window->Reports().tabText(0), "Sensor");
    auto* table = window->findChild<QTableView*>("tbDecode");
    ASSERT_EQ(table->model()->index(0, 1).data().toString(), "Start");

    emit table->doubleClicked(table->model()->index(0, 1));
    EXPECT_LE(Panel().timeDiv, kMillisecond / 50);
    EXPECT_NEAR(Panel().horzPosition, -1.05 * kMillisecond, 0.03 * kMillisecond);

    window->EditCtrlParam([](CtrlPanelParam& edited) {
        edited.decodeList.clear();
        return Change::kNone;
    });
    window->UpdateAll();
    EXPECT_EQ(window->Reports().count(), 0);
}

TEST_F(SubWindow, ADecodeWhoseEntryHidesItsReportHasNoTab) {
    // Both lines idle high.
    const WAVE_DATA frame = FrameBuilder(10'000, 1'000'000).Codes(0, {210}).Codes(1, {210}).Build();
    _BUS_DECODE_CFG shown{.channelMap = {0, 1}, .analogSource = 1};
    shown.SetDecoderName("I2C");
    shown.SetReportName("Sensor");
    shown.SetAllThresholds(1600);
    _BUS_DECODE_CFG hidden = shown;
    hidden.SetReportName("Companion");
    hidden.hostFlags = _BUS_DECODE_CFG::kReportHidden;
    for (const auto& list : {QList{hidden, shown}, QList{shown, hidden}}) {
        CtrlPanelParam panel = Panel();
        panel.decodeList = list;
        window->SetCtrlParam(panel);
        window->SetFrame(frame);
        OsqAnalysis analysis({.envProperty = [](int) { return QVariant(ScratchPath() + '/'); }});
        analysis.Run_Single(panel, &frame, false);
        window->SetDecodeHandlers(analysis.GetLaDecodeHandler());
        ASSERT_EQ(window->Reports().count(), 1);
        EXPECT_EQ(window->Reports().tabText(0), "Sensor");
    }
}

TEST_F(SubWindow, TheSpectrumTabListsPeaksAndFollowsTheMouse) {
    window->SetFFTSettings({{{.source = 2, .enabled = true, .peakOn = true}}});
    window->SetFFTResults(
        {{.peakIndexes = {1, 2}, .peakValues = {0.5, 2}, .values = QVector<double>(5), .valid = true}});
    const QAbstractItemModel* peaks = window->Reports().GetReportTabModel(0);
    ASSERT_TRUE(peaks);
    EXPECT_EQ(peaks->index(0, 0).data().toString() + ' ' + peaks->index(0, 1).data().toString(), "250 kHz 2.000 V");

    QApplication::processEvents();
    auto* spectrum = window->findChild<QWidget*>("wdSpectrum");
    const QRect region = window->BuildPaintSetting().spectrumRects.value(SpectrumElement::kDrawing);
    Drag(spectrum, region.center(), {-region.width() / 5, region.height() / 4});
    _OneFFTSettings moved = window->GetFFTSettings().items[0];
    EXPECT_NEAR(moved.startFreq, 100'000'000, 1'000'000);
    EXPECT_NEAR(moved.refLevel[0], 2'000'000, 20'000);
    WheelUp(spectrum, region.center());
    moved = window->GetFFTSettings().items[0];
    EXPECT_NEAR(moved.endFreq - moved.startFreq, 400'000'000, 10);

    window->EditCtrlParam([](CtrlPanelParam& panel) { return panel.SetRollMode(true); });
    window->UpdateAll();
    EXPECT_EQ(window->Reports().count(), 0);
}

}  // namespace
