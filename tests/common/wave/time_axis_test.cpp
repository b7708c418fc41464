#include <gtest/gtest.h>

#include "common/wave/wave_factory.h"
#include "tests/support/frames/frame_builder.h"

namespace {

constexpr int64_t kRate = 1'000'000'000;  // 1000 ps a sample
const auto kNoLogic = [](int64_t) { return 0; };

TEST(TimeAxis, CountsFromTheTriggerAndClampsToTheRecord) {
    const WAVE_DATA frame = FrameBuilder(1000, kRate).HorzPosition(100'000).Analog(0, sig::Dc(0)).Build();
    const CtrlPanelParam panel = PanelFor(frame);
    const auto wave = CreateWave(frame, 0);
    EXPECT_DOUBLE_EQ(wave->TimeToIndex(1500), 601.5);
    EXPECT_DOUBLE_EQ(wave->IndexToTime(590), -10'000);
    EXPECT_DOUBLE_EQ(wave->TimeToIndex(-700'000), 0);
    EXPECT_DOUBLE_EQ(wave->TimeToIndex(400'000), 999);
    EXPECT_DOUBLE_EQ(wave->PixelToIndex(panel, 100, 0, 500), 200);
    EXPECT_DOUBLE_EQ(wave->IndexToPixel(panel, 600, 0, 500), 300);
    EXPECT_EQ(wave->VisibleRange({10'000, 0}), (IndexRange{549, 651}));
}

TEST(TimeAxis, TheExactCrossingShiftsOnlyTheFirstUnit) {
    WAVE_DATA frame = FrameBuilder(1000, kRate).Analog(0, sig::Dc(0)).Analog(4, sig::Dc(0)).Build();
    frame.trigFine[kTrigFineCrossingPs] = 250;
    const CtrlPanelParam panel = PanelFor(frame);
    EXPECT_DOUBLE_EQ(CreateWave(frame, 0)->PixelToIndex(panel, 1, 0, 2), 499.25);
    EXPECT_DOUBLE_EQ(CreateWave(frame, 4)->PixelToIndex(panel, 1, 0, 2), 500);
    EXPECT_DOUBLE_EQ(CreateWave(frame, 0)->IndexToTime(500), 250);
}

TEST(TimeAxis, LogicTimesAndPixelsAgreeOnTheTrigger) {
    const WAVE_DATA frame =
        FrameBuilder(1000, kRate).HorzPosition(100'000).Analog(0, sig::Dc(0)).Logic(kNoLogic, 2).Build();
    const auto line = createLaChWave(frame, 0);
    EXPECT_DOUBLE_EQ(line->TimeToIndex(0), 1200);
    EXPECT_DOUBLE_EQ(line->IndexToTime(1202), 1000);
    EXPECT_DOUBLE_EQ(line->IndexToPixel(PanelFor(frame), 1200, 0, 500), 300);
}

TEST(TimeAxis, RollPutsTheNewestSampleAtTheRightEdge) {
    const WAVE_DATA frame = FrameBuilder(3000, kRate).Roll().Analog(0, sig::Dc(0)).Logic(kNoLogic).Build();
    CtrlPanelParam panel = PanelFor(frame);
    panel.timeDiv = 100'000;
    panel.horzPosition = 200'000;
    const auto wave = CreateWave(frame, 0);
    EXPECT_DOUBLE_EQ(wave->PixelToIndex(panel, 500, 0, 500), 2800);
    EXPECT_DOUBLE_EQ(wave->PixelToIndex(panel, 0, 0, 500), 1800);
    EXPECT_DOUBLE_EQ(wave->IndexToPixel(panel, 3000, 0, 500), 600);
    EXPECT_DOUBLE_EQ(wave->Axis().CursorToIndex(-250'000), 2750);
    EXPECT_DOUBLE_EQ(createLaBusWave(frame, {0, 1})->IndexToPixel(panel, 2300, 0, 500), 250);
}

TEST(FFTWave, TheLastBinLiesAtHalfTheSampleRate) {
    const WAVE_DATA frame = FrameBuilder(8, 1000).Analog(0, sig::Dc(0)).Build();
    WAVE_CAL_DATA spectrum;
    std::fill_n(std::back_inserter(spectrum.values), 2049, 0.0);
    const auto wave = CreateResultWave(frame, 0, kDataTypeFft);
    wave->AppendResult(spectrum);
    CtrlPanelParam panel;
    panel.fftSettings.items[0].endFreq = 500'000;
    EXPECT_DOUBLE_EQ(wave->IndexToTime(2048), 500);
    EXPECT_DOUBLE_EQ(wave->TimeToIndex(250), 1024);
    EXPECT_DOUBLE_EQ(wave->IndexToPixel(panel, 0, 0, 800), 0);
    EXPECT_DOUBLE_EQ(wave->IndexToPixel(panel, 1024, 0, 800), 400);
    EXPECT_DOUBLE_EQ(wave->PixelToIndex(panel, 800, 0, 800), 2048);
}

TEST(SinX, FollowsASineBetweenItsSamples) {
    const Signal sine = sig::Sine(kRate / 10.0, 4);
    const WAVE_DATA frame = FrameBuilder(1000, kRate).Bits(12).Analog(0, sine).Build();
    const auto wave = CreateWave(frame, 0);
    wave->Interpolate(wave->Samples(), 450, 50);  // 8 points a sample; point 200 is sample 500, the trigger
    for (int j = 200; j < 600; ++j) {
        const double volts = frame.chScale[0].TipVolts(wave->GetPoint(j) / 1000.0);
        ASSERT_NEAR(volts, sine((j - 200) / 8.0 / kRate), 0.04) << j;
    }
}

TEST(SinX, TheScreenStartsOnTheFirstVisibleSampleWhateverTheFactor) {
    const WAVE_DATA frame = FrameBuilder(1000, kRate).Analog(0, sig::Noise(4)).Build();
    const auto wave = CreateWave(frame, 0);
    for (const TimeWindow window : {TimeWindow(7000, 0), TimeWindow(5000, 490'000)}) {
        const int factor = wave->InterpolateScreen(window);
        const int64_t first = wave->VisibleRange(window).first;
        for (int sample = 0; sample < 40; ++sample) {
            ASSERT_EQ(wave->GetPoint(200 + sample * factor), wave->GetSample(first + sample) * 1000);
        }
    }
}

}  // namespace
