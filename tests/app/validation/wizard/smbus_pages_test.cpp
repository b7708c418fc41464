#include "app/validation/buses/smbus_pages.h"

#include "tests/app/validation/wizard/wizard_fixture.h"

namespace {

class SmbusPages : public Wizard {
protected:
    void SetUp() override { Open(DefaultEvSettings(EvProtocolId::Smbus)); }
};

TEST_F(SmbusPages, FreshLimitsAreThoseOfTheMeasuredRows) {
    EXPECT_FALSE(IsShown("raHSMode"));
    GoToLimits();
    EXPECT_EQ(RowCounts(), QList<int>({1, 12, 2}));
    EXPECT_EQ(Range("Freq", 0), "10 kHz..100 kHz");
    EXPECT_EQ(Range("Volt", 0), "X..0.8 V");
    EXPECT_EQ(Range("Volt", 1), "1.35 V..3.3 V");

    const EV_SETTINGS applied = Apply();
    EXPECT_EQ(applied.protocolId, EvProtocolId::Smbus);
    EXPECT_EQ(applied.common.autoClockCount, 500);
    EXPECT_EQ(NumberAt<qint64>(applied.limitArea, 32), 4'000'000);
    EXPECT_EQ(BytesAt(applied.limitArea, 288, 6), Hex("80F7 3FF8 FF0F"));
    EXPECT_EQ(BytesAt(applied.limitArea, 360, 3), Hex("0D 0C 03"));
}

TEST_F(SmbusPages, Version2HasNoFastModesAndItsOwnLimits) {
    Press("raFastMode");
    Choose("cbSpecVersion", "SMBus 2.0");
    EXPECT_FALSE(IsEnabled("raFastMode") || IsEnabled("raFastModePlus"));
    SetVoltage(5);
    GoToLimits();
    EXPECT_EQ(Range("Freq", 0), "10 kHz..100 kHz");
    EXPECT_EQ(Range("Time", I2cTiming::HoldData), "300 ns..X");
    EXPECT_EQ(Range("Volt", 1), "2.1 V..5 V");

    Press("btnPrev", 2);
    Press("raCustom");
    Usable<QSpinBox>("spCustomSpeed").setValue(123);
    GoToLimits();
    EXPECT_EQ(Range("Volt", 0), "-0.5 V..1.5 V");
    EXPECT_EQ(Range("Volt", 1), "3.5 V..5.5 V");
    const EV_SETTINGS applied = Apply();
    EXPECT_EQ(applied.common.clockPeriod, 8'130'081);

    Open(applied);
    Press("btnDefault");
    EXPECT_EQ(Text("cbSpecVersion"), "SMBus 3.3 / 3.3.1");
    EXPECT_TRUE(IsEnabled("raFastMode") && !IsEnabled("spCustomSpeed"));
}

TEST_F(SmbusPages, DecodeOptionsShareAByteWithABitOfAnothers) {
    constexpr int kOptions = offsetof(EVSMBUS_GeneralBlock, options);
    EV_SETTINGS stored = Apply();
    stored.generalArea[kOptions] = 0x05;
    Open(stored);
    Press("btnNext");
    for (const char* button : {"ra8bitMode", "ckPEC", "ckMCTP", "ckSPD"}) {
        Press(button);
    }
    Choose("cbSPD", "SPD SDRAM");
    const EV_SETTINGS applied = Apply();
    EXPECT_EQ(applied.generalArea[kOptions], 0x93);
    EXPECT_EQ(ReadArea<EVSMBUS_GeneralBlock>(applied.generalArea).addressMode, I2cAddressMode::Bits8);
}

// The wizard never shows this page, so it is loaded here by hand.
TEST(SmbusTriggerPage, ShowsWhetherThePacketTriggerSeesTheLinesAndTheAddressWidth) {
    EVSMBUS_Struct model;
    model.SetDefaults();
    EVSMBUS_Trigger page(&model);
    const auto shows = [&](const char* name) { return page.findChild<QWidget*>(name)->isVisibleTo(&page); };
    const auto addressLabel = [&] { return page.findChild<QLabel*>("lbAddress")->text(); };
    EXPECT_EQ(addressLabel(), "7-bit Address:");

    const struct {
        int16_t clock, data;
        I2cAddressMode mode;
        bool triggerable;
        const char* label;
    } cases[] = {
        {0, 3, I2cAddressMode::Bits8, true, "8-bit Address(Include R/W)"},
        {4, 1, I2cAddressMode::Bits7, false, "7-bit Address"},
        {-1, -1, I2cAddressMode::Bits10, true, "7-bit Address"},
        {2, 5, I2cAddressMode::Bits8, false, "8-bit Address(Include R/W)"},
        {3, -1, I2cAddressMode(7), true, "8-bit Address(Include R/W)"},
    };
    for (const auto& test : cases) {
        model.lines[0].sourceIndex = test.clock;
        model.lines[1].sourceIndex = test.data;
        model.general.addressMode = test.mode;
        page.loadFromModel(&model);
        EXPECT_EQ(shows("lbTriggerOff"), !test.triggerable) << &test - cases;
        EXPECT_EQ(page.isEnabled(), test.triggerable) << &test - cases;
        EXPECT_EQ(addressLabel(), test.label) << &test - cases;
    }
}

}  // namespace
