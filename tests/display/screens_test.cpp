// Whole screens through the facade. See the README of display/ for how to look at them.

#include <gtest/gtest.h>

#include <numbers>

#include <QPainter>

#include "common/frame/hur_history.h"
#include "display/screen_painter.h"
#include "tests/display/test_screen.h"

namespace {

constexpr QSize kWindow(1200, 720);
constexpr int64_t kLength = 10'000;
constexpr int64_t kRate = 2'500'000;

FrameBuilder FourChannels(uint64_t seed = 1) {
    FrameBuilder builder(kLength, kRate);
    builder.Analog(0, sig::Sum(sig::Sine(1000, 1.2, 0, static_cast<double>(seed - 1)), sig::Noise(0.04, seed)))
        .Analog(1, sig::Square(2000, 0, 1.5))
        .Analog(2, sig::Triangle(500, -0.4, 0.4), 0.5)
        .Analog(3, sig::Sine(200'000, 0.3));
    return builder;
}

/// Has something of everything that a pass draws.
struct BusyScreen : TestScreen {
    BusyScreen() : TestScreen(FourChannels().Logic([](int64_t i) { return static_cast<int>(i / 125); }).Build()) {
        panel.vertOffset = {0.3, -1.8, -1.8, 2.2};
        panel.SetChannelLabel(1, "SCL");
        panel.SetChannelLabel(2, "Ramp µ");
        panel.channelWord[1] |= 0x11;
        panel.channelWord[2] |= 0x10;
        panel.probeCode[3] = ProbeKind::Current;
        panel.laChannelList = {LA_CH_SETTING::ForInput(0), LA_CH_SETTING::ForInput(1), BusLane({1, 2, 3, 4, 5})};
        panel.laBlockPos = -2.6;
        panel.mathSettings.items = {{.name = "CH1 x CH2", .enabled = true, .voltDiv = 2'000'000, .offset = 3.2}};
        math = {MathResult(kLength, [](int i) { return std::sin(i * 0.005); })};
        panel.cursorMode[0] = CursorBit::kTime | CursorBit::kAmplitude;
        panel.timeCursor1[0] = -700'000'000;
        panel.timeCursor2[0] = 1'100'000'000;
        setting.cursorLines[0] = {{1, Qt::yellow, "Δt = 1.8 ms"}, {1, Qt::yellow, "ΔV = 1 V"}};
        setting.refPoints = {
            {{.position1 = 5625, .position2 = 6875, .levelUv1 = 1.2e6, .levelUv2 = -1.2e6, .shown = true}}};
        references = {{.flags = REF_CH_INFO::kLoaded | REF_CH_INFO::kShown, .label = "golden", .offset = 1.5}};
        references[0].frame = FrameBuilder(1500, kRate / 4).Analog(0, sig::Sine(3000, 0.3)).Build();
        setting.acqTime = QDateTime({2026, 3, 14}, {9, 26, 53}).toMSecsSinceEpoch();
        setting.showAcqTime = true;
        setting.statusWord = 0x304;
    }
};

QImage Painted(QSize size, const std::function<void(const QRect&, QPainter*)>& paint) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter painter(&image);
    paint(image.rect(), &painter);
    painter.end();
    return image;
}

/// The share of a region's columns that hold the pixel value.
double Coverage(const QImage& image, const QRect& region, QRgb pixel) {
    const QImage part = image.copy(region);
    int covered = 0;
    for (int x = 0; x < part.width(); ++x) {
        covered += !RowsWith(part, x, pixel).empty();
    }
    return static_cast<double>(covered) / region.width();
}

TEST(Screens, TheLiveScreenShowsEveryLayerAndTheZoomView) {
    BusyScreen screen;
    screen.scaleLabels = true;
    screen.panel.timeDiv = 320'000'000;
    screen.UseLiveLayout(kWindow);
    const QImage image = screen.Draw();
    KeepPicture(image, "live");
    for (const QRgb color : {kYellow, kCyan, kRed}) {
        EXPECT_GT(Coverage(image, screen.setting.DrawingRegion(0), color), 0.8);
    }
    EXPECT_GT(Coverage(image, screen.setting.DrawingRegion(0), screen.references[0].color.rgb()), 0.6);
    EXPECT_GT(Coverage(image, screen.setting.Rect(0, AreaElement::kZoomPicture), kYellow), 0.9);

    screen.display.ClearWaveform();
    EXPECT_LT(Coverage(screen.Paint(), screen.setting.DrawingRegion(0), kCyan), 0.1);
}

TEST(Screens, EachRowShowsItsOwnChannel) {
    TestScreen screen(FourChannels().Build());
    screen.panel.SetLayout(DisplayLayout::Grid2x2);
    screen.panel.channelVisible = {1, 2, 4, 8};
    screen.panel.zoomViewMode = ZoomView::Bottom;
    screen.panel.trigType = TrigType::SerialFlash;
    screen.panel.horzPosition = -123'456'000;
    screen.setting.statusWord = 0x204;
    screen.setting.transferProgress = 0.4;
    screen.setting.caption = "Compensating Signal Path...Please wait...\nOr press stop button to stop compensation.";
    screen.setting.markedRect = QRect(600, 300, 120, 90);
    screen.scaleLabels = true;
    screen.UseLiveLayout({860, 520});
    const QImage image = screen.Draw();
    KeepPicture(image, "rows");
    EXPECT_GT(Coverage(image, screen.setting.DrawingRegion(1), kCyan), 0.7);
    EXPECT_EQ(Coverage(image, screen.setting.DrawingRegion(2), kCyan), 0);
}

TEST(Screens, AnOffScreenPictureHasItsOwnOptionsAndLeavesTheLiveOneAlone) {
    BusyScreen screen;
    screen.UseLiveLayout(kWindow);
    const QImage live = screen.Draw();

    PAINT_SETTING setting = screen.setting;
    setting.pictureOptions = PictureOption::kRelayout | PictureOption::kEverything;
    setting.whiteBackground = true;
    setting.fileReview = true;
    setting.refPoints.clear();
    screen.scaleLabels = true;
    const QImage print = screen.display.GetImage(1000, 640, screen.frame, screen.references, setting);
    KeepPicture(print, "print");
    EXPECT_EQ(print.pixel(0, 0), kWhite);
    EXPECT_GT(Coverage(print, setting.DrawingRegion(0), kRed), 0.8);

    setting.pictureOptions = PictureOption::kRelayout;
    setting.settings.laOn = false;
    EXPECT_LT(Coverage(screen.display.GetImage(640, 480, screen.frame, {}, setting), setting.DrawingRegion(0), kRed),
              0.1);
    QImage transparent(64, 48, QImage::Format_ARGB32_Premultiplied);
    transparent.fill(0);
    EXPECT_EQ(screen.display.GetImage(64, 48, WAVE_DATA(), {}, setting), transparent);

    screen.scaleLabels = false;
    EXPECT_EQ(screen.Paint(), live);
}

TEST(Screens, APictureShowsTheStateThatTheScreenShows) {
    BusyScreen screen;
    screen.UseLiveLayout(kWindow);
    screen.setting.statusWord = 0x304;
    screen.Draw();
    // Settings made for a picture carry no status of the engine; alone they would read as stopped.
    PAINT_SETTING setting = screen.setting;
    setting.pictureOptions = PictureOption::kRelayout | PictureOption::kEverything;
    const QImage running = screen.display.GetImage(1000, 640, screen.frame, screen.references, setting);
    setting.statusWord = 0;
    EXPECT_EQ(screen.display.GetImage(1000, 640, screen.frame, screen.references, setting), running);

    screen.setting.statusWord = 0x400;
    screen.Draw();
    EXPECT_NE(screen.display.GetImage(1000, 640, screen.frame, screen.references, setting), running);
}

TEST(Screens, APaintStaysCurrentUntilSomethingThatItShowsChanges) {
    struct Change {
        const char* what;
        std::function<void(BusyScreen&)> make;
    };
    const std::vector<Change> changes = {
        {"a new frame drawn",
         [](BusyScreen& s) {
             s.frame = FourChannels(2).Build();
             s.display.UpdateThDraw();
         }},
        {"a cursor", [](BusyScreen& s) { s.panel.timeCursor1[0] += 400'000'000; }},
        {"a cursor readout", [](BusyScreen& s) { s.setting.cursorLines[0][1].text = "ΔV = 2 V"; }},
        {"a marker", [](BusyScreen& s) { s.setting.refPoints[0].position1 += 500; }},
        {"the trigger level", [](BusyScreen& s) { s.panel.CurrentTrigParam()->SetLevel(0, 700'000); }},
        {"the status", [](BusyScreen& s) { s.setting.statusWord = 0x304; }},
        {"the caption", [](BusyScreen& s) { s.setting.caption = "Saved"; }},
        {"a mark being dragged", [](BusyScreen& s) { s.setting.markedRect = QRect(200, 100, 300, 200); }},
        {"a reference label", [](BusyScreen& s) { s.references[0].label = "silver"; }},
        {"the channel list", [](BusyScreen& s) { s.panel.channelVisible[3] = false; }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        BusyScreen screen;
        screen.UseLiveLayout(kWindow);
        screen.setting.statusWord = PAINT_SETTING::kStatusStopped;
        screen.display.UpdateThDraw();
        EXPECT_FALSE(screen.display.IsPaintCurrent(screen.references));

        const QImage before = screen.Paint();
        EXPECT_TRUE(screen.display.IsPaintCurrent(screen.references));
        EXPECT_TRUE(screen.display.IsPaintCurrent(screen.references));
        EXPECT_EQ(screen.Paint(), before);

        // Whether the overlays or the next pass show the change, the clock's next paint must not be left out.
        change.make(screen);
        EXPECT_FALSE(screen.display.IsPaintCurrent(screen.references));
        EXPECT_NE(screen.Draw(), before);
        EXPECT_TRUE(screen.display.IsPaintCurrent(screen.references));
    }
}

TEST(Screens, TheAcquisitionTimeCoversNoLane) {
    BusyScreen screen;
    screen.scaleLabels = true;
    screen.UseLiveLayout(kWindow);
    PAINT_SETTING setting = screen.setting;
    setting.pictureOptions = PictureOption::kRelayout | PictureOption::kEverything;
    // Time labels of three lines push the time up to where the lanes at the bottom lie.
    setting.fileReview = true;
    const auto picture = [&](bool withTime) {
        setting.showAcqTime = withTime;
        return screen.display.GetImage(1000, 640, screen.frame, screen.references, setting);
    };
    const QImage with = picture(true), without = picture(false);
    QRect time;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y)) {
                time |= QRect(x, y, 1, 1);
            }
        }
    }
    const QRect lanes = setting.Rect(0, AreaElement::kLogicLabels);
    ASSERT_TRUE(lanes.isValid());
    EXPECT_GT(time.width(), 50);
    EXPECT_LT(time.bottom(), lanes.top());
}

TEST(Screens, PersistenceSpreadsAJitteringTrace) {
    TestScreen screen(FourChannels().Build());
    screen.panel.hurWord = kPersistenceInfinite;
    screen.panel.vertOffset = {1, -2, -2, 3};
    screen.UseLiveLayout(kWindow);
    for (uint64_t seed = 1; seed < 40; seed += 3) {
        screen.frame = FourChannels(seed).Build();
        screen.display.UpdateThDraw();
    }
    const QImage image = screen.Paint();
    KeepPicture(image, "persistence");
    EXPECT_GT(Coverage(image, screen.setting.DrawingRegion(0), qRgb(90, 90, 0)), 0.8);
}

TEST(Screens, HighUpdateRateWithPersistenceShowsItsTraceOnAndOffScreen) {
    constexpr double kHertz = 3e6;
    TestScreen screen(FrameBuilder(1024, 1'000'000'000).Analog(0, sig::Sine(kHertz, 2.5)).Build());
    std::vector<uint16_t> counts(HurHistory::kMapSize);
    for (int shot = 0; shot < 12; ++shot) {
        const Signal sine = sig::Sine(kHertz, 2.5 - shot % 4 * 0.2, 0, shot / 4 * 9);
        for (int bin = 0; bin < HurHistory::kTimeBins; ++bin) {
            ++counts[bin * HurHistory::kCodes + static_cast<int>(128 + 25.6 * sine((bin - 513) * 1e-9))];
        }
    }
    screen.frame.hurHistory = std::make_shared<HurHistory>();
    screen.frame.hurHistory->SetPersistence(HurHistory::kInfinite);
    screen.frame.hurHistory->AddFrame(0, 4, counts, 1);
    screen.panel.flags = PanelFlag::kHighUpdateRate;
    screen.panel.hurWord = kPersistenceInfinite;
    screen.UseLiveLayout(kWindow);
    const QImage live = screen.Draw();
    KeepPicture(live, "high-update-rate");
    for (const QImage& image : {live, screen.display.GetImage(1200, 720, screen.frame, {}, screen.setting)}) {
        EXPECT_GT(Coverage(image, screen.setting.DrawingRegion(0), kYellow), 0.9);
        EXPECT_GT(Coverage(image, screen.setting.DrawingRegion(0), qRgb(127, 127, 0)), 0.8);
    }
}

TEST(Screens, TheSecondWindowAndTheSpectrumHaveTheirOwnScales) {
    BusyScreen screen;
    SecondWindowSetting& window = screen.setting.secondWindow;
    window = {.shown = true, .timeDiv = 1'000'000, .voltDiv = screen.panel.voltDiv};
    window.voltDiv[3] = 100'000;
    window.rects = LayOutSecondWindow(screen.panel, window, {900, 400}, screen.setting.font);
    screen.setting.spectrumRects = LayOutSpectrum({900, 300}, screen.setting.font);
    screen.panel.fftSettings.items = {{.name = "FFT 1", .scale = FftScale::DbvRms, .enabled = true, .peakOn = true}};
    screen.spectra = {
        MathResult(4097, [](int bin) { return bin % 600 == 300 ? -3 - bin / 40.0 : -110 + sig::Noise(12)(bin); })};
    screen.spectra[0].peakIndexes = {300, 900, 1500, 2100};
    screen.spectra[0].peakValues.resize(4);
    screen.UseLiveLayout(kWindow);
    OsqDisplay& display = screen.display;
    display.UpdateThDraw();

    const QImage second = Painted({900, 400}, [&](auto area, auto p) { display.Paint_SecDisplayWnd(area, p); });
    KeepPicture(second, "second-window");
    const QRect region = window.rects[AreaElement::kDrawing];
    EXPECT_NEAR(BoundsOf(second.copy(region), qRgb(255, 0, 255)).height(), region.height() * 6 / 8, 30);

    const auto spectrum = [&](const WAVE_CAL_DATA& result) {
        return Painted({900, 300}, [&](auto area, auto p) { display.Paint_FFT(0, area, result, p); });
    };
    KeepPicture(spectrum(screen.spectra[0]), "spectrum");
    const QRect plot = screen.setting.spectrumRects[SpectrumElement::kDrawing];
    EXPECT_GT(Coverage(spectrum(screen.spectra[0]), plot, kRed), 0.95);
    EXPECT_LT(Coverage(spectrum({}), plot, kRed), 0.1);

    const QImage plain = Painted(kWindow, [&](auto area, auto p) { display.Paint_WaveDisplay(area, p); });
    EXPECT_GT(Coverage(plain, screen.setting.DrawingRegion(0), kYellow), 0.9);
    EXPECT_TRUE(BoundsOf(plain, kRed).isNull());
}

TEST(Screens, DecodeRowsLieBesideTheirLabelsUnderAnXyFigure) {
    TestScreen screen(FrameBuilder(kLength, kRate).Analog(0, sig::Square(2000, 0, 1)).Build());
    screen.panel.vertOffset[0] = -1.8;
    screen.panel.mathSettings.items = {{.mathType = MathType::XY, .enabled = true}};
    screen.math = {MathResult(kLength, [](int i) { return 1.5 + 2 * std::sin(i * 4 * std::numbers::pi / kLength); })};
    screen.math[0].xValues =
        MathResult(kLength, [](int i) { return 2 * std::sin(i * 6 * std::numbers::pi / kLength); }).values;
    DecodedLanes lanes;
    for (const char* name : {"I2C", "A very long report name", "SPI"}) {
        _BUS_DECODE_CFG config{.colourIndex = static_cast<int8_t>(lanes.size()), .analogSource = 1};
        config.SetReportName(name);
        config.SetDecoderName("UART");
        screen.panel.decodeList << config;
        auto lane = std::make_unique<ListedLane>();
        lane->lastPs = 3'999'000'000;
        lane->busy = lanes.size() == 1;
        if (lanes.empty()) {
            lane->items = {{240'000'000, "S", Qt::darkGreen},
                           {250'000'000, "Address 3C"},
                           {750'000'000, "Write A5"},
                           {850'000'000},
                           {1'500'000'000, "Data 55", Qt::darkMagenta},
                           {2'000'000'000}};
        }
        lanes.push_back(std::move(lane));
    }
    screen.UseLiveLayout(kWindow);
    RenderJob job(screen.frame, screen.setting);
    const auto pictures = std::make_shared<ScreenPictures>();
    RenderRows(job, {}, *pictures);
    RenderMathRows(job, screen.math, *pictures);
    RenderDecodeRows(job, lanes, *pictures);
    const QImage image = Painted(kWindow, [&](auto area, auto p) {
        ScreenPainter(*p, area, screen.setting, {.pictures = pictures}).PaintScreen();
    });
    KeepPicture(image, "decode-xy");
    const QRect labels = screen.setting.Rect(0, AreaElement::kDecodeLabels);
    EXPECT_EQ(BoundsOf(image, qRgb(0, 138, 198)).top(), labels.top() + labels.height() / 3);
}

TEST(Screens, AnySizeAndAnyScaleIsDrawnToTheEnd) {
    const struct {
        int64_t timeDiv, position, voltDiv;
        double offset;
    } scales[] = {{400'000'000, 0, 1'000'000, 0},
                  {0, 0, 0, NAN},
                  {1, 0, 1, 1e300},
                  {INT64_MAX, INT64_MAX, INT64_MAX, -1e9},
                  {-5, INT64_MIN, -5, INFINITY}};
    BusyScreen screen;
    screen.scaleLabels = true;
    for (const QSize size : {QSize(1, 1), QSize(61, 75), QSize(3000, 90), QSize(70, 900), QSize(320, 240)}) {
        for (const auto& scale : scales) {
            for (const int persistence : {0, 500}) {
                screen.panel.timeDiv = scale.timeDiv;
                screen.panel.horzPosition = scale.position;
                screen.panel.voltDiv.fill(scale.voltDiv);
                screen.panel.vertOffset.fill(scale.offset);
                screen.panel.hurWord = persistence;
                screen.UseLiveLayout(size);
                screen.Draw();
                PAINT_SETTING setting = screen.setting;
                setting.pictureOptions |= PictureOption::kRelayout;
                for (const WAVE_DATA& frame : {screen.frame, WAVE_DATA{.complete = true}}) {
                    const QImage image = screen.display.GetImage(size.width(), size.height(), frame, {}, setting);
                    ASSERT_EQ(image.size(), size);
                    ASSERT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
                }
            }
        }
    }
}

}  // namespace
