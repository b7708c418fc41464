#include <gtest/gtest.h>

#include <QFontMetrics>

#include "tests/display/test_screen.h"

namespace {

namespace Element = AreaElement;

struct Layout : testing::Test {
    ScreenAreas Areas(int width = 1000) const { return LayOutAreas(panel, {width, 700}, screen.setting.font); }

    TestScreen screen{FrameBuilder(1000, 1'000'000).Analog(0, sig::Dc(0)).Build()};
    CtrlPanelParam& panel = screen.panel;
    const int fontHeight = QFontMetrics(screen.setting.font).height();
};

TEST_F(Layout, CellsShareTheRoomUnderTheStrip) {
    EXPECT_EQ(Areas()[1], AreaRects(Element::kCount));
    panel.SetLayout(DisplayLayout::Grid2x2);
    const int top = 2 * fontHeight + 16;
    const int height = (700 - 10 - top) / 2;
    EXPECT_EQ(Areas()[1][Element::kCell], QRect(492, top, 487, height));
    EXPECT_EQ(Areas()[2][Element::kCell], QRect(0, top + height + 5, 487, height));
}

TEST_F(Layout, TheMathBoxIsDroppedBeforeAnyChannelBox) {
    panel.mathSettings.items[0].enabled = true;
    bool sawChannelsAlone = false;
    for (int width = 1000; width > 100; width -= 5) {
        const AreaRects rects = Areas(width)[0];
        const bool hasMath = rects[Element::kMathBoxes[0]].isValid();
        const bool hasChannels = rects[Element::kChannelBoxes[3]].isValid();
        EXPECT_TRUE(hasChannels || !hasMath) << width;
        EXPECT_FALSE(rects[Element::kChannelBoxes[3]].intersects(rects[Element::kHorizontalBox])) << width;
        sawChannelsAlone |= hasChannels && !hasMath;
    }
    EXPECT_TRUE(sawChannelsAlone);
    EXPECT_TRUE(Areas()[0][Element::kMathBoxes[0]].isValid());
}

TEST_F(Layout, EveryChannelOfAStackOfTwoUnitsHasItsBox) {
    // Two units of four channels, in the waveform tab of a window 1280 pixels wide, and narrower.
    panel.channelCount = 8;
    for (const int width : {906, 800}) {
        const AreaRects rects = Areas(width)[0];
        const QRect horizontal = rects[Element::kHorizontalBox];
        for (int place = 0; place < 8; ++place) {
            const QRect box = rects[Element::kChannelBoxes[place]];
            ASSERT_TRUE(box.isValid()) << width << " " << place;
            EXPECT_FALSE(box.intersects(horizontal)) << width << " " << place;
            EXPECT_GE(box.width(), QFontMetrics(screen.setting.font).horizontalAdvance("m") * 5 / 2) << width;
        }
        EXPECT_FALSE(horizontal.intersects(rects[Element::kTriggerBox]));
        EXPECT_TRUE(rects[Element::kInfoStrip].contains(rects[Element::kTriggerBox]));
    }
}

TEST_F(Layout, MarkersFollowTheirSettingsAndGroundsStopAtTheEdge) {
    panel.vertOffset[0] = -1;
    panel.vertOffset[1] = 5;
    panel.CurrentTrigParam()->SetLevel(0, 3'000'000);
    panel.horzPosition = 2 * panel.timeDiv;
    const AreaRects rects = Areas()[0];
    const QRect region = rects[Element::kDrawing];
    EXPECT_NEAR(rects[Element::kChannelGrounds[0]].center().y(), region.top() + region.height() * 5 / 8, 1);
    EXPECT_EQ(rects[Element::kChannelGrounds[1]].center().y(), region.top());
    EXPECT_NEAR(rects[Element::kTriggerLevels[0]].center().y(), region.top() + region.height() / 4, 1);
    EXPECT_NEAR(rects[Element::kTriggerPosition].center().x(), region.left() + region.width() * 7 / 10, 1);

    panel.CurrentTrigParam()->SetSource(0, kTrigSourceExternal);
    EXPECT_TRUE(Areas()[0][Element::kTriggerLevels[0]].isNull());
}

TEST_F(Layout, InRollCursorsCountFromTheRightEdgeAndThereIsNoTrigger) {
    panel.flags = PanelFlag::kRoll;
    panel.cursorMode[1] = CursorBit::kTime;
    panel.timeCursor1[1] = -panel.timeDiv;
    const AreaRects rects = Areas()[0];
    const QRect region = rects[Element::kDrawing];
    EXPECT_NEAR(rects[33].center().x(), region.right() - region.width() / 10, 2);
    EXPECT_TRUE(rects[Element::AmplitudeCursor(1, 0)].isNull());
    EXPECT_TRUE(rects[Element::kTriggerPosition].isNull());
    static_assert(CursorHitGroup(33) == 1 && !CursorHitIsAmplitude(33) && !CursorHitIsSecond(33));
}

TEST_F(Layout, TheZoomStripTakesItsRoomFromTheRows) {
    for (const ZoomView mode : {ZoomView::Top, ZoomView::Bottom}) {
        panel.zoomViewMode = mode;
        const AreaRects rects = LayOutLiveScreen(panel, {}, {1000, 700}, screen.setting.font)[0];
        const QRect strip = rects[Element::kZoomFrame];
        EXPECT_TRUE(rects[Element::kWidget].contains(strip) && strip.contains(rects[Element::kZoomPicture]));
        EXPECT_FALSE(strip.intersects(rects[Element::kCell]) || strip.intersects(rects[Element::kInfoStrip]));
        EXPECT_EQ(strip.top() > rects[Element::kCell].top(), mode == ZoomView::Bottom);
    }
}

}  // namespace
