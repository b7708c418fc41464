#include <gmock/gmock.h>

#include "analysis/decode/la_decode_handler.h"
#include "common/wave/wave_factory.h"
#include "display/render/logic_lanes.h"
#include "tests/analysis/decode/plugin_folder.h"
#include "tests/analysis/decode/probe_plugin.h"
#include "tests/display/test_screen.h"

using testing::ElementsAre;

namespace {

constexpr int64_t kRate = 1'000'000;
constexpr int64_t kPeriodPs = 1'000'000;

WAVE_DATA LogicFrame(int64_t length, bool roll, const FrameBuilder::SampleSource& words) {
    FrameBuilder builder(length, kRate);
    return (roll ? builder.Roll() : builder).Analog(0, sig::Dc(0)).Analog(1, sig::Dc(0)).Logic(words).Build();
}

/// Two lanes of 20 pixels at the top of a row of 500.
QImage LogicLanes(TestScreen& screen, const QList<LA_CH_SETTING>& lanes) {
    screen.UseBareRow(500, 100);
    screen.setting.areas[0][AreaElement::kLogicLabels] = QRect(0, 0, 30, 40);
    screen.panel.laChannelList = lanes;
    RenderJob job(screen.frame, screen.setting);
    return ConvertDigitalWaveToPixmap(job, 0);
}

TEST(LogicLanes, ABusShowsItsValueWithItsEdgesUnderThoseOfItsChannels) {
    for (const bool roll : {false, true}) {
        for (const int64_t length : {100, 100'000}) {
            SCOPED_TRACE(testing::Message() << "roll " << roll << " length " << length);
            const auto words = [=](int64_t i) { return (i >= length / 5 && i < length * 3 / 5 ? 0xA0 : 0) | (i & 1); };
            TestScreen screen(LogicFrame(length, roll, words));
            const LA_CH_SETTING bus = BusLane({4, 5, 6, 7});
            FoldCache folds;
            const auto boxes = FindBusBoxes(*createLaBusWave(screen.frame, {4, 5, 6, 7}), screen.panel, 500, folds);
            ASSERT_EQ(boxes.size(), 3);
            EXPECT_EQ(BusLaneText(bus, boxes[1].word), "A");
            EXPECT_EQ(BusLaneText(bus, boxes[2].word), "0");
            EXPECT_NEAR(boxes[1].left, 100, 1);
            EXPECT_NEAR(boxes[1].right, 300, 1);

            const QImage picture = LogicLanes(screen, {LA_CH_SETTING::ForInput(5), bus});
            EXPECT_THAT(ColumnsWith(picture, 10, kWhite), ElementsAre(boxes[1].left, boxes[1].right));
            EXPECT_EQ(RowsWith(picture, boxes[1].left, kCyan).size(), 17);
            EXPECT_EQ(picture.pixel(200, 2), kWhite);
            EXPECT_EQ(picture.pixel(400, 18), kWhite);
            // The text, between the box's two lines.
            EXPECT_NE(picture.copy(190, 24, 20, 12), picture.copy(150, 24, 20, 12));
        }
    }
}

TEST(LogicLanes, ANarrowPulseShowsAndAMissingChannelLeavesItsLaneEmpty) {
    TestScreen screen(LogicFrame(1'000'000, false, [](int64_t i) { return i == 700'777 ? 0x8000 : 0; }));
    const QList<LA_CH_SETTING> lanes{LA_CH_SETTING::ForInput(15), LA_CH_SETTING::ForInput(0)};
    const QImage picture = LogicLanes(screen, lanes);
    EXPECT_THAT(ColumnsWith(picture, 2, kWhite), ElementsAre(350));
    EXPECT_EQ(picture.pixel(5, 5), qRgb(64, 64, 64));
    EXPECT_EQ(picture.pixel(5, 25), 0);

    screen.frame.laDataType[15] = 0;
    EXPECT_EQ(LogicLanes(screen, lanes).pixel(5, 5), 0);
}

TEST(LogicLanes, ABusGathersItsBitsInItsOwnOrder) {
    EXPECT_EQ(BusLaneText(BusLane({7, 6, 5, 4, 12}), 0x10A0), "15");
}

/// One lane of 20 pixels; a pixel is a sample.
QImage DecodeLane(const ListedLane& lane, uint8_t hostFlags = 0, bool roll = false) {
    TestScreen screen(LogicFrame(500, roll, [](int64_t) { return 0; }));
    screen.UseBareRow(500, 100);
    screen.setting.areas[0][AreaElement::kDecodeLabels] = QRect(0, 0, 30, 20);
    screen.panel.decodeList = {{.colourIndex = 1, .hostFlags = hostFlags}};
    DecodedLanes lanes;
    lanes.push_back(std::make_unique<ListedLane>(lane));
    const QImage picture = ConvertDecodeToPixmap({screen.frame, screen.setting}, lanes, 0);
    lane.labelsAsked = static_cast<ListedLane&>(*lanes[0]).labelsAsked;
    return picture;
}

TEST(DecodeLanes, PacketsSpanTheirSamplesAndGapsAreALine) {
    ListedLane lane;
    lane.lastPs = 450 * kPeriodPs;
    lane.items = {
        {100 * kPeriodPs, "Data 55", Qt::red}, {200 * kPeriodPs}, {300 * kPeriodPs, "Ack"}, {304 * kPeriodPs}};
    for (const bool roll : {false, true}) {
        const QImage picture = DecodeLane(lane, 0, roll);
        EXPECT_EQ(BoundsOf(picture, kRed), QRect(QPoint(101, 1), QPoint(199, 19)));
        EXPECT_EQ(BoundsOf(picture, qRgb(0, 0, 0)), QRect(301, 1, 3, 19));
        EXPECT_EQ(BoundsOf(picture, kCyan), QRect(0, 0, 451, 21));
        EXPECT_THAT(RowsWith(picture, 250, kCyan), ElementsAre(10));
    }
    lane.selfDrawn = true;
    EXPECT_TRUE(BoundsOf(DecodeLane(lane), kCyan).isNull());
}

TEST(DecodeLanes, APlugInsPacketsReachTheScreenAndOutliveAnExportWithoutThem) {
    WFM_LIST wave;
    for (const auto& [sample, word] : {std::pair(0, 0), {100, 5}, {200, 0}, {499, 0}}) {
        wave.Append(sample * kPeriodPs, word);
    }
    LaDecodeHandler handler(ScratchPath(), ScratchPath("Temp") + '/', nullptr);
    const uint32_t pluginSettings[kOvSettingsEntries] = {kProbeEcho};
    handler.SetDecodeName("Bus", ProbeFile("ProbeSink"), "spi");
    handler.SetDecodeData(0, 0, pluginSettings, nullptr, 0, false);
    handler.SetWaveData(&wave, false, kRate, 0);
    ASSERT_TRUE(handler.StartDecode(nullptr, true));

    TestScreen screen(LogicFrame(500, false, [](int64_t) { return 0; }));
    screen.UseBareRow(500, 100);
    screen.setting.areas[0][AreaElement::kDecodeLabels] = QRect(0, 10, 30, 20);
    screen.panel.decodeList = {{}};
    screen.callbacks.decodeHandlers = [&] { return QList{&handler}; };
    screen.display.SetCallBackFnp(screen.callbacks);
    const QImage live = screen.Draw();
    constexpr QRgb kPacketFill = qRgb(0x56, 0x34, 0x12);
    EXPECT_EQ(BoundsOf(live, kPacketFill), QRect(QPoint(101, 11), QPoint(199, 29)));

    PAINT_SETTING setting = screen.setting;
    EXPECT_FALSE(BoundsOf(screen.display.GetImage(500, 100, screen.frame, {}, setting), kPacketFill).isNull());
    setting.settings.decodeList.clear();
    EXPECT_TRUE(BoundsOf(screen.display.GetImage(500, 100, screen.frame, {}, setting), kPacketFill).isNull());
    EXPECT_EQ(screen.Paint(), live);
}

TEST(DecodeLanes, DenseItemsAreMergedWithoutAskingForTheirTexts) {
    ListedLane lane;
    lane.lastPs = 499 * kPeriodPs;
    for (int item = 0; item < 100'000; ++item) {
        lane.items.push_back({100 * kPeriodPs + item * kPeriodPs / 1000, "x"});
    }
    EXPECT_EQ(ColumnsWith(DecodeLane(lane), 5, kCyan).size(), 100);
    EXPECT_EQ(lane.labelsAsked, 0);
}

TEST(DecodeLanes, ADecoderWithoutPacketsShowsWhy) {
    ListedLane lane;
    const QRgb darkRed = QColor(Qt::darkRed).rgb();
    EXPECT_EQ(BoundsOf(DecodeLane(lane), darkRed), QRect(0, 0, 500, 20));
    lane.lastPs = 400 * kPeriodPs;
    EXPECT_EQ(BoundsOf(DecodeLane(lane), darkRed), QRect(0, 0, 400, 20));
    EXPECT_EQ(DecodeLane(lane, _BUS_DECODE_CFG::kSuspended).pixel(1, 1), qRgb(112, 112, 112));
    lane.busy = true;
    EXPECT_EQ(DecodeLane(lane, _BUS_DECODE_CFG::kSuspended).pixel(1, 1), qRgb(0, 138, 198));
}

}  // namespace
