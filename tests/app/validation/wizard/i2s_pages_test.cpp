#include "common/validation/models/ev_i2s_struct.h"
#include "tests/app/validation/wizard/wizard_fixture.h"

namespace {

using General = EVI2S_GeneralBlock;
using Trigger = EVI2S_TriggerBlock;

class I2sPages : public Wizard {
protected:
    void SetUp() override { Open(DefaultEvSettings(EvProtocolId::I2s)); }

    void SetRate(double mhz) { Usable<QDoubleSpinBox>("spDataRate").setValue(mhz); }
};

// The rows of the time table as the page lists them, without the duty cycles.
enum ListedTime { kHighClock, kLowClock, kRise, kFall, kDelayWs, kDelayData, kSetupWs, kHoldWs, kSetupData };

}  // namespace

TEST_F(I2sPages, FreshLimitsAreTheStandardsAndApplyingKeepsThem) {
    EXPECT_EQ(Text("lbSCK") + Text("lbWS") + Text("lbSD"), "SCK:WS:SD:");
    GoToLimits();
    EXPECT_EQ(RowCounts(), QList<int>({1, 10, 2}));
    EXPECT_EQ(Range("Freq", 0), "2.25 MHz..2.75 MHz");
    EXPECT_EQ(Range("Time", kSetupWs), "80 ns..X");
    EXPECT_EQ(Range("Time", kSetupData), "80 ns..X");
    EXPECT_EQ(Range("Volt", 1), "2.4 V..X");

    const EV_SETTINGS applied = Apply();
    const EV_SETTINGS fresh = DefaultEvSettings(EvProtocolId::I2s);
    EXPECT_EQ(applied.protocolId, EvProtocolId::I2s);
    EXPECT_EQ(applied.lineCount, 3u);
    EXPECT_EQ(applied.generalArea, fresh.generalArea);
    EXPECT_EQ(applied.triggerArea, fresh.triggerArea);
    EXPECT_EQ(BytesAt(applied.limitArea, 0, 216), BytesAt(fresh.limitArea, 0, 216));
    // The unlisted duty cycles keep their values, disabled, and lose their no-limit bits.
    EXPECT_EQ(BytesAt(applied.limitArea, 216, 12), Hex("3C000000 830D0000 BF0D0000"));
    EXPECT_EQ(std::tuple(applied.common.clockPeriod, applied.common.sampleRate, applied.channelItems[2].level),
              std::tuple(400'000, 250'000'000, 1'650'000));

    // Opened again, nothing changes by Apply.
    Open(applied);
    EXPECT_EQ(Apply().limitArea, applied.limitArea);
}

TEST_F(I2sPages, TheClockSetsTheDefaultsAndMustBePositive) {
    // The box keeps 10 kHz steps.
    SetRate(3.072);
    GoToLimits();
    EXPECT_EQ(Range("Freq", 0), "2.76 MHz..3.38 MHz");
    EXPECT_EQ(Range("Time", kHighClock), "114 ns..X");
    EXPECT_EQ(Range("Time", kFall), "X..48.9 ns");
    EXPECT_EQ(Range("Time", kDelayData), "X..261 ns");
    EXPECT_EQ(Range("Time", kSetupWs), "65.1 ns..X");
    const EV_SETTINGS applied = Apply();
    EXPECT_EQ(ReadArea<General>(applied.generalArea).dataRate, 3'070'000);
    EXPECT_EQ(applied.common.clockPeriod, 325'732);

    Open(DefaultEvSettings(EvProtocolId::I2s));
    SetRate(0);
    EXPECT_FALSE(IsEnabled("btnNext"));
    SetRate(0.8);
    EXPECT_TRUE(IsEnabled("btnNext"));
    GoToLimits();
    EXPECT_EQ(Range("Time", kDelayWs), "X..1 us");
}

TEST_F(I2sPages, ModeAndRateOutliveDefault) {
    Choose("cbMode", "TDM");
    SetRate(10);
    SetVoltage(1.8);
    Press("btnDefault");
    EXPECT_EQ(Text("cbMode"), "TDM");
    EXPECT_EQ(Find<QDoubleSpinBox>("spDataRate").value(), 10);
    EXPECT_EQ(Find<QDoubleSpinBox>("spWorkVoltage").value(), 3.3);
    Choose("cbMode", "PCM");
    const General general = ReadArea<General>(Apply().generalArea);
    EXPECT_EQ(std::tuple(general.mode, general.formatFlags), std::tuple(I2sMode::Pcm, General::kPcmOrTdm));
}

TEST_F(I2sPages, TheTriggerPatternsAreAsWideAsTheWords) {
    Press("btnNext");
    Choose("cbBitOrder", "LSB First");
    Usable<QSpinBox>("spDataBits").setValue(24);
    Press("btnNext");
    EXPECT_EQ(Text("lePtnLow"), "XXXXXXh");
    EXPECT_FALSE(IsShown("lePtnHigh"));

    Choose("cbMatch", "In Range");
    EXPECT_TRUE(IsShown("lbInRange") && !IsShown("lbOutRangeLow"));
    Type("lePtnLow", "XXXXA5h");
    Type("lePtnHigh", "12G");
    EXPECT_FALSE(IsEnabled("btnNext"));
    // A bound that the comparison does not use holds nothing up.
    Choose("cbMatch", "=");
    EXPECT_TRUE(IsEnabled("btnNext"));
    Choose("cbMatch", "Out Range");
    Type("lePtnHigh", "");
    Choose("cbCh", "Right");
    Usable<QSpinBox>("spDuration").setValue(65536);

    const EV_SETTINGS applied = Apply();
    const Trigger trigger = ReadArea<Trigger>(applied.triggerArea);
    EXPECT_EQ(std::tuple(trigger.Method(), trigger.Channel(), trigger.Compare(), trigger.durationLess1),
              std::tuple(I2sTriggerMethod::DataMatch, I2sAudioChannel::Right, I2sCompare::OutRange, uint16_t{65535}));
    // An empty bound is all don't care.
    EXPECT_EQ(std::tuple(trigger.value, trigger.mask, trigger.upperMask), std::tuple(0xA5u, 0xFFu, 0u));
    const General general = ReadArea<General>(applied.generalArea);
    EXPECT_EQ(std::tuple(general.DataBits(), general.formatFlags), std::tuple(24, General::kLsbFirst));
}

TEST_F(I2sPages, ShowingTheTriggerMakesItADataMatch) {
    EV_SETTINGS glitch = DefaultEvSettings(EvProtocolId::I2s);
    glitch.triggerArea[0] = 0x13;
    glitch.isDefault = 0;
    Open(glitch);
    Press("btnNext", 2);
    EXPECT_EQ(Text("cbCh"), "Both");
    EXPECT_EQ(ReadArea<Trigger>(Apply().triggerArea).condition, 0x10);
}
