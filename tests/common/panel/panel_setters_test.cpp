#include <gtest/gtest.h>

#include <algorithm>

#include "common/trigger/trig_param_set.h"
#include "tests/support/panel_builder.h"

namespace {

constexpr qint64 kUs = 1'000'000;
constexpr qint64 kMega = 1'000'000;

ChangeMask Mask(quint32 bits) {
    return ChangeMask(bits);
}

CtrlPanelParam OneChannelPanel() {
    CtrlPanelParam panel = MakePanel();
    for (const int channel : {1, 2, 3}) {
        panel.SetChannelOn(channel, false);
    }
    return panel;
}

TEST(PanelRates, FollowTheChannelLoad) {
    CtrlPanelParam four = MakePanel();
    ASSERT_EQ(four.sampleRateTable.size(), 23);
    EXPECT_EQ(four.sampleRateTable.mid(20), (QList<qint64>{50 * kMega, 125 * kMega, 250 * kMega}));
    EXPECT_EQ(four.RecordLengthTable().last(), 128 * kMega);
    EXPECT_EQ(four.SetTimeDiv(kUs), Mask(0x80000003));
    EXPECT_EQ(four.sampleRate, 250 * kMega);
    EXPECT_EQ(four.laRate, 1000 * kMega);

    const CtrlPanelParam one = OneChannelPanel();
    EXPECT_EQ(one.sampleRateTable.last(), 1000 * kMega);
    EXPECT_EQ(one.RecordLengthTable().last(), 512 * kMega);
}

TEST(PanelRates, AreLoweredWhenTheTimeDivIsNotInTheTable) {
    CtrlPanelParam panel = OneChannelPanel();
    panel.SetRecordLength(5000);
    panel.SetSampleRate(1000 * kMega);
    ASSERT_EQ(panel.timeDiv, kUs / 2);

    CtrlPanelParam moreBits = panel;
    moreBits.SetAdcBits(14);
    EXPECT_EQ(moreBits.sampleRate, 100 * kMega);
    EXPECT_TRUE(NeedsReacquire(panel.SetChannelOn(1, true)));
    EXPECT_EQ(panel.sampleRate, 500 * kMega);
}

/// What a converter of `base` S/s offers, ascending: those of 10, 25, 50, 100, 250, ... that divide it, its half,
/// itself and the interleaved rates `above` it.
QList<qint64> ExpectedRates(qint64 base, const QList<qint64>& above = {}) {
    QList<qint64> rates{base, base / 2};
    for (qint64 decade = 10; decade < base; decade *= 10) {
        for (const qint64 rate : {decade, decade * 5 / 2, decade * 5}) {
            if (rate < base / 2 && base % rate == 0)
                rates.append(rate);
        }
    }
    rates << above;
    std::sort(rates.begin(), rates.end());
    return rates;
}

TEST(PanelRates, FollowTheConverterModeOfEveryLoad) {
    // Expected rates: the series below the base rate, the base, and what interleaving adds on top of it.
    // Memory: 2^32 bits a unit, 8 bits a sample at 8 bits and 16 above, shared by the channels of a unit.
    struct Case {
        int adcBits;
        int channelsOn;
        bool logicOn;
        qint64 baseRate;
        QList<qint64> above;
        qint64 topLogicRate;
        qint64 longestRecord;
    };
    const Case cases[] = {
        {8, 1, false, 250 * kMega, {500 * kMega, 1000 * kMega}, 2000 * kMega, 512 * kMega},
        {8, 2, false, 250 * kMega, {500 * kMega}, 2000 * kMega, 256 * kMega},
        {8, 3, false, 250 * kMega, {}, 2000 * kMega, 128 * kMega},
        {8, 2, true, 250 * kMega, {500 * kMega}, 2000 * kMega, 128 * kMega},
        // 12 bits below 125 MS/s keep all four channels in memory, whichever are on.
        {12, 1, false, 125 * kMega, {250 * kMega, 500 * kMega}, 2000 * kMega, 64 * kMega},
        {12, 4, false, 125 * kMega, {}, 2000 * kMega, 64 * kMega},
        {14, 1, false, 100 * kMega, {}, 200 * kMega, 64 * kMega},
        {16, 4, true, 100 * kMega, {}, 200 * kMega, 32 * kMega},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.adcBits << " bits, " << c.channelsOn << " on, logic " << c.logicOn);
        CtrlPanelParam panel = MakePanel();
        for (int channel = c.channelsOn; channel < 4; ++channel)
            panel.SetChannelOn(channel, false);
        panel.SetLaChannelsOn(c.logicOn);
        panel.SetAdcBits(c.adcBits);

        EXPECT_EQ(panel.sampleRateTable, ExpectedRates(c.baseRate, c.above));
        EXPECT_EQ(panel.laRateTable.last(), c.topLogicRate);
        ASSERT_LT(panel.sampleRate, 125 * kMega);
        EXPECT_EQ(panel.RecordLengthTable().last(), c.longestRecord);
    }
}

TEST(PanelRates, TwelveBitsAtFullSpeedShareMemoryByLoad) {
    CtrlPanelParam panel = OneChannelPanel();
    panel.SetAdcBits(12);
    panel.SetRecordLength(1000);
    ASSERT_NE(panel.SetSampleRate(250 * kMega), 0);
    // 2^32 bits / 16 bits a sample, one channel: 256 M points.
    EXPECT_EQ(panel.RecordLengthTable().last(), 256 * kMega);
    panel.SetChannelOn(1, true);
    panel.SetSampleRate(250 * kMega);
    EXPECT_EQ(panel.RecordLengthTable().last(), 128 * kMega);
}

TEST(PanelRates, RollOffersOnlyUpToOneMegasample) {
    CtrlPanelParam panel = MakePanel();
    panel.SetRollMode(true);
    EXPECT_EQ(panel.sampleRateTable, ExpectedRates(kMega));
    EXPECT_EQ(panel.laRateTable, ExpectedRates(kMega));
    EXPECT_EQ(panel.RecordLengthTable().last(), 10 * kMega);
}

TEST(PanelHorizontal, RecordLengthKeepsTimeDivOrRateByMode) {
    CtrlPanelParam panel = MakePanel();
    EXPECT_EQ(panel.SetSampleRate(123), 0);
    EXPECT_EQ(panel.SetRecordLength(1000), Mask(0x80000006));
    EXPECT_EQ(panel.sampleRate, kMega);
    EXPECT_EQ(panel.timeDiv, 100 * kUs);

    panel.horizontalMode = HorizontalMode::KeepSampleRate;
    panel.SetRecordLength(100'000);
    EXPECT_EQ(panel.sampleRate, kMega);
    EXPECT_EQ(panel.timeDiv, 10'000 * kUs);
    panel.SetRecordLength(999 * kMega);
    EXPECT_EQ(panel.recordLength, 128 * kMega);
}

TEST(PanelHorizontal, StepsMoveOneEntry) {
    CtrlPanelParam panel = MakePanel();
    panel.StepSampleRate(-1);
    EXPECT_EQ(panel.sampleRate, 25 * kMega);
    EXPECT_EQ(panel.timeDiv, 40 * kUs);
    panel.StepTimeDiv(-1);
    EXPECT_EQ(panel.timeDiv, 20 * kUs);

    // 10 µs/div would need 100 MS/s, which the converters do not offer.
    panel.StepHorzZoom(true);
    EXPECT_EQ(panel.sampleRate, 125 * kMega);
    EXPECT_EQ(panel.timeDiv, 8 * kUs);
    panel.SetTimeDivAtLeast(150 * kUs);
    EXPECT_EQ(panel.timeDiv, 200 * kUs);
}

TEST(PanelHorizontal, PositionIsLimitedByRunState) {
    CtrlPanelParam panel = MakePanel();
    panel.SetTimeDiv(1000);
    panel.SetStopWindow(-20'000, 30'000);
    EXPECT_EQ(panel.SetHorzPosition(6000, true), Mask(0x80002008));
    EXPECT_EQ(panel.horzPosition, 5000);
    EXPECT_EQ(panel.SetHorzPosition(-60'000'000'000'000, false), 0x2008);
    EXPECT_EQ(panel.horzPosition, -50'000'000'000'000);
    panel.runState = RunState::Stopped;
    EXPECT_EQ(panel.SetHorzPosition(90'000, true), 0x2008);
    EXPECT_EQ(panel.horzPosition, 30'000);
}

TEST(PanelModes, RollCapsRateAndLength) {
    CtrlPanelParam panel = OneChannelPanel();
    panel.SetRecordLength(128 * kMega);
    EXPECT_EQ(panel.SetRollMode(true), -1);
    EXPECT_EQ(panel.sampleRate, kMega);
    EXPECT_EQ(panel.recordLength, 10 * kMega);
    EXPECT_EQ(panel.timeDiv, 1'000'000 * kUs);
}

TEST(PanelModes, HighUpdateRateOverridesAndRestores) {
    const TrigParamSet triggers;
    CtrlPanelParam panel = MakePanel();
    panel.AdoptTrigParams(triggers.Codes(), triggers.Objects());
    panel.SetAdcBits(12);
    panel.SetLaChannelsOn(true);
    panel.SetTrigType(TrigType::Spi | kTrigFromLaPod);
    panel.SetHorzPosition(-900 * kUs, false);
    const auto state = [&] {
        return std::tuple(panel.adcBits, panel.recordLength, panel.trigType, panel.laTrigSource, panel.laOn,
                          panel.horzPosition);
    };
    const auto before = state();

    EXPECT_EQ(panel.SetHurMode(500, true) & Mask(0x80001284), Mask(0x80001284));
    EXPECT_EQ(state(), std::tuple(8, 1000, 0, false, false, -500 * kUs));
    EXPECT_EQ(panel.SetHurMode(-1, true), Mask(0x80001284));
    panel.SetHurMode(0, false);
    EXPECT_EQ(state(), before);
}

TEST(PanelModes, AutomationNeverAsksToReacquire) {
    CtrlPanelParam panel = MakePanel();
    EXPECT_EQ(panel.SetTrigType(TrigType::Runt), Mask(0x80001000));
    EXPECT_EQ(panel.SetApiRun(false), 0);
    EXPECT_EQ(panel.SetApiMode(ApiMode::PowerSequence), -0x70001);
    EXPECT_EQ(panel.SetTrigType(TrigType::Edge), 0x1000);
    panel.SetApiSingle(true);
    EXPECT_EQ(panel.ApiStateWord(), 1U);
    panel.SetApiMode(ApiMode::Off);
    EXPECT_EQ(panel.flags, 0U);
}

TEST(PanelTrigger, CopiesShareTheObjectsAndHoldoffSteps) {
    const TrigParamSet triggers;
    CtrlPanelParam panel(triggers.Codes(), triggers.Objects());
    CtrlPanelParam(panel).SetTrigLevel(0, 42);
    EXPECT_EQ(panel.CurrentTrigParam()->GetLevel(0), 42);
    EXPECT_EQ(CtrlPanelParam().SetTrigLevel(0, 42), 0);

    for (const auto& [direction, holdoff] : {std::pair(1, 10 * kUs), {1, 20 * kUs}, {-1, 10 * kUs}, {-1, 0}}) {
        panel.StepHoldoff(direction);
        EXPECT_EQ(panel.trigHoldoff, holdoff);
    }
}

TEST(PanelChannels, FractionalProbeRatioStillFindsItsStep) {
    CtrlPanelParam panel = MakePanel();
    EXPECT_EQ(panel.SetProbeRatio(0, ProbeKind::Current, 1000.0 / 30), 0x110);
    EXPECT_EQ(panel.voltDiv[0], 3'333'333);
    EXPECT_EQ(panel.ChannelVoltDivBase(0), 100'000);
    EXPECT_EQ(panel.StepVoltDiv(1, 0), Mask(0x80000010));
    EXPECT_EQ(panel.voltDiv[0], 1'666'667);
    EXPECT_EQ(FindVoltDivStep(panel.voltDiv[0], panel.probeRatio[0]), 7);
}

TEST(PanelChannels, OffsetStaysWithinTheRangeOfTheScale) {
    CtrlPanelParam panel = MakePanel();
    panel.SetVoltDivValue(0, 2'000'000);
    panel.SetVoltOffset(500.0, 0);
    EXPECT_EQ(panel.vertOffset[0], 75.0);
    EXPECT_EQ(panel.SetVoltDivValue(0, 1'000'000), Mask(0x80000030));
    EXPECT_EQ(panel.vertOffset[0], 15.0);

    panel.SetVoltOffset(0.05);
    panel.StepVoltOffset(-1);
    EXPECT_EQ(panel.vertOffset[0], -0.1);
    EXPECT_EQ(panel.SetVoltOffset(1.0, 256), 0);
}

TEST(PanelChannels, SwitchingReportsWhatItTouched) {
    CtrlPanelParam panel = MakePanel(2);
    EXPECT_EQ(panel.SetChannelOn(0, true), 0x100);
    panel.SetDataGenOn(true);
    EXPECT_EQ(panel.SetChannelOn(0, false), 0x907);
    EXPECT_EQ(panel.MaxChannelsPerAdc(), 4);
    EXPECT_EQ(panel.FirstOnChannel(), 1);
    EXPECT_EQ(panel.OnChannelList().size(), 7);
}

TEST(PanelDemoSignals, StepTheSecondDigit) {
    CtrlPanelParam panel;
    for (const auto& [from, direction, to] :
         {std::tuple(1'000'000, 1, 1'100'000), {5, -1, 4}, {0, -1, 0}, {99, 1, 100}}) {
        panel.SetGenAmplitude(from, 2);
        panel.StepGenAmplitude(direction);
        EXPECT_EQ(panel.demoGenList[2].amplitude, to);
    }
}

TEST(PanelCursors, TrackingTakesTheSecondAlong) {
    CtrlPanelParam panel;
    panel.cursorMode[1] = CursorBit::kTrack;
    panel.SetTimeCursor(1, 0, 0);
    panel.SetAmplitudeCursor(0, 0, 2.0F);
    EXPECT_EQ(panel.timeCursor2[1], 100 * kUs);
    EXPECT_EQ(panel.ampCursor2[0], 0.5F);
}

TEST(PanelSpectrum, ZoomAndPanStayInRange) {
    CtrlPanelParam panel;
    const auto range = [&] {
        const _OneFFTSettings& fft = panel.fftSettings.items[0];
        return std::tuple<qint64, qint64, qint64>(fft.startFreq, fft.endFreq, fft.freqPerDiv);
    };
    panel.ZoomFftRange(0.75, 0.25, true, 0);
    EXPECT_EQ(range(), std::tuple(62'500'000, 312'500'000, 25'000'000));
    panel.PanFftRange(-70'000'000, 0);
    panel.ZoomFftRange(0.5, 0.5, false, 0);
    EXPECT_EQ(range(), std::tuple(0, 437'500'000, 43'750'000));
    panel.MoveFftLevel(500'000, 0);
    EXPECT_EQ(panel.fftSettings.items[0].refLevel[0], 1'000'000);
}

}  // namespace
