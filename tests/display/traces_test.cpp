#include <gmock/gmock.h>

#include "common/frame/hur_history.h"
#include "display/render/result_traces.h"
#include "display/render/screen_pictures.h"
#include "display/render/trace_shape.h"
#include "tests/display/test_screen.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

constexpr int64_t kRate = 1'000'000'000;  // 1000 ps a sample
/// With this range a volt is exactly 32 codes.
constexpr double kExactRange = 0.8;

ScreenPictures Render(TestScreen& screen) {
    RenderJob job(screen.frame, screen.setting);
    ScreenPictures pictures;
    RenderRows(job, screen.references, pictures);
    RenderMathRows(job, screen.math, pictures);
    RenderSecondWindow(job, pictures);
    return pictures;
}

WAVE_DATA Levels(const std::vector<double>& volts, int64_t length = 1000) {
    FrameBuilder builder(length, kRate);
    for (size_t channel = 0; channel < volts.size(); ++channel) {
        builder.Analog(static_cast<int>(channel), sig::Dc(volts[channel]), kExactRange);
    }
    return builder.ProbeRatio(10).Build();
}

/// A row of 500 x 400 at 1 V/div: 50 pixels a division.
struct BareScreen : TestScreen {
    explicit BareScreen(const WAVE_DATA& shown) : TestScreen(shown) {
        UseBareRow(500, 400);
        panel.voltDiv.fill(1'000'000);
    }
};

TEST(AnalogTraces, LieAtTheirVoltsAboveTheOffset) {
    for (const auto& [volts, y] : {std::pair(0, 150), {1, 100}, {-1, 200}}) {
        BareScreen screen(Levels({static_cast<double>(volts)}));
        screen.panel.vertOffset[0] = 1;
        EXPECT_EQ(BoundsOf(Render(screen).rows[0].analog, kYellow), QRect(0, y, 500, 1));
    }
}

TEST(AnalogTraces, TheCurrentChannelIsOnTopAndRowMasksSelect) {
    BareScreen screen(Levels({0, 0}));
    EXPECT_EQ(Render(screen).rows[0].analog.pixel(10, 200), kYellow);
    screen.panel.currentChannel = 1;
    EXPECT_EQ(Render(screen).rows[0].analog.pixel(10, 200), kCyan);

    screen.panel.displayWordB = 2;
    screen.setting.areas[1] = screen.setting.areas[0];
    screen.panel.channelVisible[1] = 0b10;
    const ScreenPictures pictures = Render(screen);
    EXPECT_EQ(pictures.rows[0].analog.pixel(10, 200), kYellow);
    EXPECT_EQ(pictures.rows[1].analog.pixel(10, 200), kCyan);
}

TEST(AnalogTraces, OneSampleSpikesInTenMillionShowInTheirColumns) {
    constexpr int64_t kLength = 10'000'000;
    const auto codes = [](int64_t i) { return i == 0 || i == 6'543'210 || i == kLength - 1 ? 128 + 96 : 128; };
    BareScreen screen(FrameBuilder(kLength, kRate).Codes(0, codes, kExactRange).Build());
    screen.setting.areas[0][AreaElement::kZoomPicture] = QRect(0, 0, 1000, 80);
    screen.panel.SetDots(true);
    const ScreenPictures pictures = Render(screen);
    EXPECT_THAT(ColumnsWith(pictures.rows[0].analog, 50, kYellow), ElementsAre(0, 327, 499));
    EXPECT_EQ(RowsWith(pictures.rows[0].analog, 327, kYellow).size(), 151);
    EXPECT_THAT(ColumnsWith(pictures.zoom, 10, kYellow), ElementsAre(0, 654, 999));
}

TEST(AnalogTraces, SinXPassesThroughItsSamplesAtTheRecordsStartAndInTheZoomView) {
    const auto code = [](int64_t i) { return 128 + 32 * static_cast<int>(i * 7 % 5 - 2); };
    const auto rowOf = [&](int i) { return 200 - (code(i) - 128) / 32 * 50; };
    BareScreen screen(FrameBuilder(100, kRate).Codes(0, code, kExactRange).Build());
    screen.UseBareRow(700, 400);
    screen.setting.areas[0][AreaElement::kZoomPicture] = QRect(0, 0, 1000, 400);
    screen.panel.timeDiv = 7000;  // 70 samples, which divide no interpolation factor
    screen.panel.horzPosition = 15'000;
    const ScreenPictures pictures = Render(screen);
    for (int i = 0; i < 70; ++i) {
        ASSERT_THAT(RowsWith(pictures.rows[0].analog, i * 10, kYellow), Contains(rowOf(i))) << i;
        ASSERT_THAT(RowsWith(pictures.zoom, i * 10, kYellow), Contains(rowOf(i))) << i;
    }
    EXPECT_EQ(BoundsOf(pictures.zoom, QColor(Qt::lightGray).rgb()), QRect(700, 0, 300, 400));
}

TEST(AnalogTraces, AreInterpolatedUpToAHundredSamplesButNeverInRoll) {
    // Only sin(x)/x overshoots a step, here from row 200 to row 100.
    const auto overshoots = [](int64_t timeDiv, quint32 flags) {
        BareScreen screen(FrameBuilder(1000, kRate).Analog(0, sig::Square(1e7, 0, 2), kExactRange).Build());
        screen.panel.timeDiv = timeDiv;
        screen.panel.flags = flags;
        return BoundsOf(Render(screen).rows[0].analog, kYellow).top() < 100;
    };
    EXPECT_TRUE(overshoots(10'000, 0));
    EXPECT_FALSE(overshoots(10'100, 0));
    EXPECT_FALSE(overshoots(10'000, PanelFlag::kRoll));
}

TEST(AnalogTraces, DotsAreSinglePixelsExceptInTheSecondWindow) {
    BareScreen screen(Levels({1}, 125));
    screen.panel.SetDots(true);
    SecondWindowSetting& window = screen.setting.secondWindow;
    window = {.shown = true, .timeDiv = 12'000, .rects = screen.setting.areas[0]};
    window.voltDiv[0] = 500'000;
    const ScreenPictures pictures = Render(screen);
    EXPECT_EQ(ColumnsWith(pictures.rows[0].analog, 150, kYellow).size(), 125);
    EXPECT_EQ(ColumnsWith(pictures.secondWindow.analog, 100, kYellow).size(), 500);
}

TEST(TraceShape, ClipsLinesWithoutWrappingOrBending) {
    TraceShape shape({10, 10});
    shape.AddStroke(-1, 0, 9);
    shape.AddStroke(10, 0, 9);
    shape.AddLine({0, -100'000'000}, {1, -5});
    shape.AddLine({2, 0}, {4, 8});
    shape.AddLine({6, 3}, {100'000'000, 3});
    EXPECT_THAT(shape.Tops(), ElementsAre(10, 10, 0, 2, 6, 10, 3, 3, 3, 3));
    EXPECT_THAT(shape.Bottoms(), ElementsAre(-1, -1, 1, 5, 8, -1, 3, 3, 3, 3));
}

TEST(References, KeepTheirOwnRateScaleAndShift) {
    BareScreen screen(Levels({-3}));
    REF_CH_INFO reference{.flags = REF_CH_INFO::kLoaded, .color = Qt::cyan, .voltDiv = 500'000, .offset = -1};
    reference.horzPosition = 100'000;
    reference.frame = FrameBuilder(101, kRate / 2).Analog(0, sig::Dc(1), kExactRange).Build();
    screen.references = {reference};
    EXPECT_TRUE(Render(screen).rows[0].references.isNull());
    screen.references[0].flags |= REF_CH_INFO::kShown;
    EXPECT_EQ(BoundsOf(Render(screen).rows[0].references, kCyan), QRect(250, 150, 101, 1));
}

TEST(RefPoints, MarkTheirSamplesUnlessHiddenOrBothOnOneOuterSide) {
    BareScreen screen(Levels({0}));
    screen.panel.timeDiv = 50'000;
    RefPointPair pair{{.position1 = 100, .position2 = 400, .levelUv2 = 2e6, .shown = true}};
    screen.setting.refPoints = {pair};
    EXPECT_EQ(Render(screen).rows[0].refPoints.pixel(150, 100), kRed);
    screen.setting.refPoints[0].highlighted = true;
    EXPECT_EQ(Render(screen).rows[0].refPoints.pixel(150, 100), kWhite);
    screen.setting.refPoints[0].position2 = 249;
    EXPECT_TRUE(BoundsOf(Render(screen).rows[0].refPoints, kWhite).isNull());
}

TEST(MathTraces, UseTheirOwnScaleAndLeaveGapsForNonNumbers) {
    BareScreen screen(Levels({0}, 5000));
    screen.panel.mathSettings.items = {{.enabled = true, .voltDiv = 2'000'000, .offset = -1}};
    screen.math = {MathResult(5000, [](int i) { return i < 2500 ? 4.0 : i < 4000 ? NAN : -INFINITY; })};
    EXPECT_EQ(BoundsOf(Render(screen).rows[0].math, kRed), QRect(0, 150, 250, 1));
    screen.math[0].valid = false;
    EXPECT_TRUE(Render(screen).rows[0].math.isNull());
}

TEST(MathTraces, InterpolatedValuesStartOnTheFirstSampleInView) {
    BareScreen screen(Levels({0}));
    screen.panel.timeDiv = 5000;  // samples 474 to 526, eight values each
    screen.panel.mathSettings.items = {{.enabled = true}};
    screen.math = {MathResult(400, [](int i) { return i == (500 - 474) * 8 ? 2.0 : 0.0; })};
    screen.math[0].interpolated = true;
    EXPECT_THAT(ColumnsWith(Render(screen).rows[0].math, 100, kRed), ElementsAre(250));
}

TEST(MathTraces, XyGrowsRightwardFromTheCentre) {
    BareScreen screen(Levels({0}));
    screen.panel.mathSettings.items = {{.mathType = MathType::XY, .enabled = true}};
    screen.math = {MathResult(1000, [](int i) { return i / 999.0; })};
    screen.math[0].xValues = MathResult(1000, [](int i) { return 2 * i / 999.0; }).values;
    const QImage picture = Render(screen).rows[0].math;
    EXPECT_EQ(BoundsOf(picture, kRed), QRect(QPoint(250, 150), QPoint(350, 200)));
    EXPECT_EQ(picture.pixel(350, 150), kRed);
}

TEST(Spectrum, APeakLiesAtItsFrequencyAndLevel) {
    BareScreen screen(Levels({0}));
    screen.setting.spectrumRects = screen.setting.areas[0];
    _OneFFTSettings& item = screen.panel.fftSettings.items[0];
    item = {.scale = FftScale::DbvRms, .enabled = true, .startFreq = 100'000'000'000, .endFreq = 200'000'000'000};
    item.refLevel[1] = 0;
    // Bin 1024 of 4097 is 125 MHz, a quarter of the way.
    screen.spectra = {MathResult(4097, [](int bin) { return bin == 1024 ? -20.0 : -120.0; })};
    const QImage picture = ConvertFFTToPixmap({screen.frame, screen.setting}, screen.spectra);
    EXPECT_THAT(ColumnsWith(picture, 50, kRed), Contains(125));
    EXPECT_LE(ColumnsWith(picture, 50, kRed).size(), 2);
    EXPECT_EQ(BoundsOf(picture, kRed), QRect(0, 50, 500, 251));
}

TEST(HighUpdateRate, HitsGlowAtHalfBrightnessMoveWithThePositionAndDoNotWrap) {
    BareScreen screen(Levels({-3}, 1024));
    screen.panel.flags = PanelFlag::kHighUpdateRate;
    screen.panel.timeDiv = 50'000;  // a pixel a bin
    std::vector<uint16_t> counts(HurHistory::kMapSize);
    counts[513 * HurHistory::kCodes + 160] = 7;
    screen.frame.hurHistory = std::make_shared<HurHistory>();
    screen.frame.hurHistory->SetPersistence(HurHistory::kInfinite);
    screen.frame.hurHistory->AddFrame(0, 4, counts, 1);

    QImage picture = Render(screen).rows[0].analog;
    EXPECT_EQ(picture.pixel(250, 150), qRgb(127, 127, 0));
    EXPECT_EQ(picture.pixel(251, 150), qRgb(95, 95, 0));
    EXPECT_EQ(picture.pixel(100, 350), kYellow);

    screen.panel.horzPosition = 249'000;
    picture = Render(screen).rows[0].analog;
    EXPECT_EQ(picture.pixel(499, 150), qRgb(127, 127, 0));
    EXPECT_EQ(picture.pixel(0, 151), 0);
}

TEST(Cursors, ReadTheSampleUnderThemAlsoInRoll) {
    const auto code = [](int64_t i) { return i < 600 ? 96 : i < 900 ? 160 : 192; };
    for (const bool roll : {false, true}) {
        FrameBuilder builder(1000, kRate);
        BareScreen screen((roll ? builder.Roll() : builder).Codes(0, code, kExactRange).Build());
        screen.panel.timeCursor1[0] = roll ? -700'000 : -200'000;
        screen.panel.timeCursor2[0] = roll ? -300'000 : 200'000;
        const auto crossings = Render(screen).rows[0].cursors[0].crossings;
        EXPECT_EQ(crossings[0].text, "-1 V");
        EXPECT_EQ(crossings[1].text, "1 V");
    }
}

TEST(Cursors, TheValueBoxFollowsOnlyStepsOfMoreThanHalfADivision) {
    BareScreen screen(Levels({1}));
    CursorReadouts readouts;
    for (const auto& [offset, labelLevel] : {std::pair(0.0, 1.0), {0.49, 1.0}, {0.51, 1.51}}) {
        screen.panel.vertOffset[0] = offset;
        CalcCursorAndWaveIntcPosAndValue(screen.frame, screen.panel, 0, readouts);
        EXPECT_NEAR(readouts[0].crossings[0].labelLevel, labelLevel, 1e-9);
    }
}

TEST(HitTest, FindsTheNearestTraceWithinTheRadius) {
    BareScreen screen(FrameBuilder(1000, kRate).Analog(0, sig::Dc(0)).Analog(17, sig::Dc(1), kExactRange).Build());
    screen.display.UpdateThDraw();
    const QRect region(40, 20, 500, 400);
    const auto hit = [&](int y, bool skip = false) {
        return screen.display.AnalogChHitTest({100, 20 + y}, region, 0, skip, 10);
    };
    EXPECT_EQ(hit(209), 0);
    EXPECT_EQ(hit(210), -1);
    EXPECT_EQ(hit(148), 1);
    EXPECT_EQ(hit(200, true), -1);
}

}  // namespace
