#include <gmock/gmock.h>

#include "common/trigger/protocol_trigger.h"
#include "display/overlay/cursors.h"
#include "display/overlay/graticule.h"
#include "display/overlay/info_boxes.h"
#include "display/overlay/trigger_box.h"
#include "tests/display/test_screen.h"

using testing::ElementsAre;

namespace {

struct Overlay : testing::Test {
    TriggerSummary Summary(qint32 type) {
        panel.trigType = type;
        return SummariseTrigger(setting, *panel.CurrentTrigParam(), 1);
    }

    TestScreen screen{FrameBuilder(10'000, 1'000'000).Analog(0, sig::Dc(0)).Build()};  // 1 ms/div
    PAINT_SETTING& setting = screen.setting;
    CtrlPanelParam& panel = screen.panel;
};

QStringList Texts(const std::vector<AxisLabel>& labels) {
    QStringList texts;
    for (const AxisLabel& label : labels) {
        texts << label.text;
    }
    return texts;
}

TEST_F(Overlay, ScaleLabelsThinOutToFitAndEndUnderAPixelADivision) {
    EXPECT_THAT(Texts(TimeLabels(setting, {0, 0, 200, 100})), ElementsAre("-4 ms", "0 s", "4 ms"));
    panel.flags = PanelFlag::kRoll;
    EXPECT_THAT(Texts(TimeLabels(setting, {0, 0, 200, 100})), ElementsAre("-9 ms", "-5 ms", "-1 ms"));

    panel.vertOffset[0] = 1'000'001;
    panel.voltDiv[0] = 1000;
    const std::vector<AxisLabel> labels = ValueLabels(panel, 0, {0, 0, 200, 80}, setting.font);
    EXPECT_THAT(Texts(labels), ElementsAre("-999.998 V", "-1 kV", "-1 kV", "-1 kV"));
    EXPECT_EQ(labels[0].position, 10);

    EXPECT_TRUE(TimeLabels(setting, {0, 0, 9, 7}).empty());
    EXPECT_TRUE(ValueLabels(panel, 0, {0, 0, 9, 7}, setting.font).empty());
}

TEST_F(Overlay, OnlyAChannelThatIsOnShowsItsTriggerLevel) {
    panel.CurrentTrigParam()->SetSource(0, 1);
    panel.SetChannelOn(1, true);
    panel.channelVisible[1] = 1;
    screen.UseLiveLayout({800, 480});
    const QRect marker = setting.Rect(0, AreaElement::kTriggerLevels[0]);
    ASSERT_TRUE(marker.isValid());
    EXPECT_FALSE(BoundsOf(screen.Draw().copy(marker), kCyan).isNull());
    panel.channelWord[1] |= ChannelBit::kOff;  // still shown in the row, as a loaded setting may have it
    EXPECT_TRUE(BoundsOf(screen.Draw().copy(marker), kCyan).isNull());
}

TEST_F(Overlay, AReviewedFrameIsLabelledWithTheTimeOfDay) {
    setting.fileReview = true;
    setting.acqTime = QDateTime({2024, 12, 12}, {10, 0, 1, 1}).toMSecsSinceEpoch();
    panel.horzPosition = 500'000'000;
    const QStringList texts = Texts(TimeLabels(setting, {0, 0, 2000, 100}));
    EXPECT_EQ(texts[3], "2024/12/12\n10:00:00\n999.5 ms");
    EXPECT_EQ(texts[5], "2024/12/12\n10:00:01\n1.5 ms");
}

TEST_F(Overlay, RatesAndTimesKeepTheirDecimals) {
    panel.timeDiv = 3'200'000'000;
    EXPECT_EQ(HorizontalTexts(panel).first, "3.2 ms");
    panel.sampleRate = panel.laRate = 2'500'000;
    panel.laOn = true;
    EXPECT_EQ(SampleRateText(panel, nullptr).text, "S/R: 2.5 MS/s");
    EXPECT_FALSE(SampleRateText(panel, nullptr).stale);

    const TRIG_INFO drawn{.sampleRate = 250'000'000, .laSampleRate = 1'000'000'000};
    EXPECT_EQ(SampleRateText(panel, &drawn).text, "250 M, 1 GS/s (OSQ, LA)");
    EXPECT_TRUE(SampleRateText(panel, &drawn).stale);
}

TEST_F(Overlay, PassingStatesShowOnlyWhenNoFrameHasJustCome) {
    setting.acqTime = 10'000;
    AcqStateFilter filter;
    const struct {
        qint64 status, nowMs;
        const char* text;
    } steps[] = {{0x304, 10'000, "Trig'd"}, {0x103, 10'399, "Trig'd"}, {0x103, 10'400, "Armed"},
                 {0x104, 20'000, "Armed"},  {0x101, 20'000, "Ready"},  {0x204, 20'000, "Xferring"},
                 {0x305, 20'000, "Auto"},   {0x500, 20'000, "Roll"},   {0x600, 20'000, "Processing"},
                 {0x400, 20'000, "Stop"},   {0x102, 20'000, "Ready"}};
    for (const auto& step : steps) {
        setting.statusWord = step.status;
        EXPECT_EQ(AcqStateText(filter.Update(setting, step.nowMs)), step.text) << std::hex << step.status;
    }
    setting.fileReview = true;
    EXPECT_EQ(AcqStateText(filter.Update(setting, 0)), "File Review");
}

TEST_F(Overlay, AFreshFrameTellsItsStateAlthoughItsDeliveryWasNeverSeen) {
    AcqStateFilter filter;
    setting.acqTime = 10'000;
    setting.statusWord = 0x500;
    filter.Update(setting, 10'000);
    setting.statusWord = 0x101;
    setting.autoTriggered = true;
    EXPECT_EQ(AcqStateText(filter.Update(setting, 10'100)), "Auto");
    EXPECT_EQ(AcqStateText(filter.Update(setting, 10'500)), "Ready");
}

TEST_F(Overlay, TheTriggerBoxNamesTypeAndSource) {
    EXPECT_EQ(Summary(TrigType::Edge).edge, TrigSlope::Rising);
    EXPECT_EQ(Summary(TrigType::Edge).source, "1.6 V");
    EXPECT_EQ(Summary(TrigType::Edge).color.rgb(), kYellow);
    EXPECT_EQ(Summary(TrigType::Video).name, "Video");
    EXPECT_EQ(Summary(TrigType::Video).source, "");
    auto* bus = static_cast<TrigParam_Protocol*>(screen.triggers.Find(TrigType::I2c));
    bus->channels = {0, 1};
    bus->SetLaFlag(true);
    EXPECT_EQ(Summary(TrigType::I2c).source, "(LA)");
    screen.triggers.Find(TrigType::Edge)->SetSource(0, kTrigSourceExternal);
    EXPECT_EQ(Summary(TrigType::Edge).source, "EXT (TTL)");
    EXPECT_EQ(Summary(TrigType::Edge).color, Qt::lightGray);

    panel.flags = PanelFlag::kApiMode | PanelFlag::kApiFreeRun;
    EXPECT_EQ(Summary(TrigType::Edge).name, "MIPI I3C Validation (Free Run)");
    EXPECT_EQ(Summary(TrigType::Edge).color, QColor(51, 218, 254));
    panel.flags = PanelFlag::kApiMode;
    panel.apiModeSelector = ApiMode::PowerSequence;
    EXPECT_EQ(Summary(TrigType::Runt).name, "Runt Validation");
    EXPECT_EQ(Summary(TrigType::Runt).color.rgb(), kYellow);
}

TEST(IconBlinker, IsLitForHalfOfEachSecond) {
    IconBlinker blinker;
    std::vector<bool> lit;
    for (const qint64 nowMs : {5000, 5100, 5499, 5500, 6000, 6100}) {
        lit.push_back(blinker.IsLit(true, nowMs));
    }
    EXPECT_THAT(lit, ElementsAre(false, true, true, false, false, true));
    EXPECT_FALSE(blinker.IsLit(false, 6200));
}

TEST(CursorBoxes, StayInsideTheRegionAndApart) {
    const QRect region(0, 0, 500, 400);
    const std::array sizes{QSize(40, 14), QSize(40, 14)};
    auto boxes = PlaceCursorBoxes({QPoint(5, 3), QPoint(300, 200)}, sizes, region);
    EXPECT_EQ(boxes[0], QRect(15, 0, 44, 18));
    EXPECT_EQ(boxes[1], QRect(QPoint(250, 184), QPoint(293, 201)));
    boxes = PlaceCursorBoxes({QPoint(290, 200), QPoint(300, 200)}, sizes, region);
    EXPECT_EQ(boxes[1].top() - boxes[0].bottom() - 1, 3);
}

TEST(Caption, BreaksItsLinesToStayWithinTheWaveformsRegion) {
    const QFontMetrics metrics{QFont()};
    const QRect region(40, 30, 600, 400);
    const QString refusal =
        "The instrument cannot run a test with these settings. Judging a capture of that many clocks takes about 7.3 "
        "GB of memory, and this computer has 3.1 GB available.";
    ASSERT_GT(metrics.horizontalAdvance(refusal), region.width());
    const QRect box = CaptionBox(metrics, region, refusal);
    EXPECT_TRUE(region.contains(box)) << box.left() << " " << box.right();
    EXPECT_GE(box.height(), 2 * metrics.height());
    EXPECT_EQ(box.center(), region.center());

    // A short caption keeps to one line, and one broken by the caller keeps its lines.
    for (const QString& caption : {QString("Saved"), QString("Compensating...\nOr press stop.")}) {
        const QSize lines = metrics.size(0, caption);
        EXPECT_EQ(CaptionBox(metrics, region, caption).size(), lines + QSize(28, 28)) << qPrintable(caption);
    }
}

TEST(CursorLines, CarryTheirGroupOnlyWhenThereAreSeveral) {
    EXPECT_THAT(CursorLineTexts({{1, {}, "a"}, {1, {}, "b"}}), ElementsAre("a", "b"));
    EXPECT_THAT(CursorLineTexts({{1, {}, "a"}, {3, {}, "b"}}), ElementsAre("a (#1)", "b (#3)"));
}

TEST_F(Overlay, TheHighlightZoneDimsAllButItsSurroundings) {
    screen.size = {600, 100};
    setting.areas[0] = AreaRects(AreaElement::kCount);
    setting.areas[0][AreaElement::kDrawing] = QRect(40, 0, 500, 100);
    setting.highlightZone = QRect(QPoint(100, 0), QPoint(200, 10));
    const QImage image = screen.Paint();
    for (const auto& [x, grey] : {std::pair(114, 50), {115, 0}, {264, 0}, {265, 50}}) {
        EXPECT_EQ(image.pixel(x, 5), qRgb(grey, grey, grey)) << x;
    }
}

}  // namespace
