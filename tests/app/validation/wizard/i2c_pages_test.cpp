#include <QLineEdit>
#include <QTest>

#include "tests/app/validation/wizard/wizard_fixture.h"

namespace {

using I2cPages = Wizard;

EVI2C_GeneralBlock GeneralOf(const EV_SETTINGS& settings) {
    return ReadArea<EVI2C_GeneralBlock>(settings.generalArea);
}

TEST_F(I2cPages, GeneralStoresLinesVoltageAndSpeed) {
    EV_SETTINGS odd = Apply();
    odd.common.sampleRate = 1000;
    Open(odd);
    Choose("cbSCL", "OSQ Channel 3");
    Choose("cbProbe_SDA", "Direct-in");
    EXPECT_EQ(Text("lbSDAPic"), "Caution: 50ohm resistance is required");
    SetVoltage(2.01);
    EXPECT_FALSE(IsEnabled("spCustomSpeed") || IsEnabled("cbCB") || IsShown("spAddr"));
    Press("raCustom");
    // Typed in another prefix of the unit that the box shows.
    auto* speed = Usable<QSpinBox>("spCustomSpeed").findChild<QLineEdit*>();
    speed->selectAll();
    QTest::keyClicks(speed, "2.345 Mbit/s");
    EXPECT_EQ(Usable<QSpinBox>("spCustomSpeed").value(), 2345);

    const EV_SETTINGS applied = Apply();
    EXPECT_EQ(applied.channelItems[0], (EvPatternEntry{2, EvProbeType::Times10, 10, 0, 1'005'000, 50}));
    EXPECT_EQ(applied.channelItems[1], (EvPatternEntry{1, EvProbeType::Direct, 0, 0, 1'005'000, 50}));
    EXPECT_EQ(GeneralOf(applied).workingVoltage, 2'010'000);
    EXPECT_EQ(GeneralOf(applied).sclFrequency, 2'345'000);
    EXPECT_EQ(GeneralOf(applied).modeSampleRate, 250'000'000);
    EXPECT_EQ(applied.common.clockPeriod, 426'439);
    EXPECT_EQ(applied.common.sampleRate, 500'000'000);
    EXPECT_EQ(applied.common.verticalPosition, -3.5);

    Open(applied);
    EXPECT_EQ(Text("spCustomSpeed"), "2345 Kbit/s");
    Press("btnDefault");
    EXPECT_EQ(Text("spCustomSpeed") + Text("cbSCL") + Text("cbProbe_SDA"), "100 Kbit/sOSQ Channel 1x10");
    EXPECT_EQ(Apply().common.clockPeriod, 10'000'000);
}

TEST_F(I2cPages, TheHighSpeedStartCodeIsTheUsersOnlyWhenCustom) {
    Press("raHSMode");
    EXPECT_FALSE(IsEnabled("edHSCustom"));
    Choose("cbStartSelectMode", "Custom");
    auto& edit = Usable<QLineEdit>("edHSCustom");
    edit.selectAll();
    QTest::keyClicks(&edit, "1X20");
    const EV_SETTINGS custom = Apply();
    EXPECT_EQ(BytesAt(custom.generalArea, 30, 3), Hex("01 04 05"));

    Open(custom);
    EXPECT_EQ(Text("edHSCustom"), "XXXXX1X0");
    Choose("cbStartSelectMode", "Default (0000 1XXX)");
    EXPECT_EQ(BytesAt(Apply().generalArea, 30, 3), Hex("00 08 F8"));
}

TEST_F(I2cPages, TheTriggerSurvivesSteppingBackAndReopening) {
    Press("btnNext", 2);
    Type("edAddress", "50h");
    Choose("cbWR", "Read");
    Choose("cbAddrACK", "NACK");
    Type("edValue_1", "3Xh");
    Choose("cbDataACK_2", "NACK");
    Choose("cbDataACK_4", "ACK");
    Press("bnDataEqual");
    EXPECT_FALSE(IsEnabled("spOfs"));
    Press("raFixedOfs");
    Usable<QSpinBox>("spOfs").setValue(9);
    Press("btnNext");
    Press("btnPrev", 3);

    const QByteArray expected = Hex("01 A10000 FF0000 30000000 F0000000 0000 09 01 01 04 05 05 04 05");
    const EV_SETTINGS applied = Apply();
    EXPECT_EQ(BytesAt(applied.triggerArea, 0, 25), expected);
    Open(applied);
    EXPECT_EQ(BytesAt(Apply().triggerArea, 0, 25), expected);

    Open(applied);
    Press("btnNext", 2);
    Press("btnDefault");
    EXPECT_EQ(BytesAt(Apply().triggerArea, 0, 25), Hex("01") + QByteArray(21, 0) + Hex("06 00 00"));
}

TEST_F(I2cPages, TheAddressIsCheckedAtTheWidthOfItsMode) {
    Press("btnNext", 2);
    Type("edAddress", "80h");
    EXPECT_EQ(Find("edAddress").palette().color(QPalette::Text), Qt::red);
    EXPECT_FALSE(IsEnabled("btnNext"));
    // Both say why.
    Type("edAddress", "ZZ");
    EXPECT_EQ(Find("edAddress").toolTip(),
              "This is no value of 7 bits.\nType it in binary with a \"b\" (1010b), in hexadecimal with an \"h\" "
              "(Ah), with X for bits of any value (10X1b, Xh), or as a decimal number from 0 to 127.");
    EXPECT_NE(Find("btnNext").toolTip(), "");
    Press("btnPrev");
    Press("ra10bitMode");
    Press("btnNext");
    EXPECT_EQ(Text("edAddress"), "XXXh");
    Type("edAddress", "2A5h");
    Choose("cbWR", "Write");
    EXPECT_EQ(Find("edAddress").palette().color(QPalette::Text), Qt::black);
    EXPECT_EQ(Find("edAddress").toolTip(), "");
    EXPECT_EQ(Find("btnNext").toolTip(), "");
    const EV_SETTINGS applied = Apply();
    EXPECT_EQ(BytesAt(applied.triggerArea, 0, 6), Hex("02 F4 A5 00 FF FF"));

    Open(applied);
    Press("btnNext", 2);
    EXPECT_EQ(Text("edAddress"), "2A5h");
    Press("btnPrev");
    Press("btnDefault");
    Press("btnNext");
    EXPECT_EQ(Text("edAddress"), "XXh");
}

TEST_F(I2cPages, TheFilterAndASingleTargetFixTheAddress) {
    const struct {
        const char* mode;
        const char* filter;
        bool singleTarget;
        const char* shown;
        const char* bytes;
    } cases[] = {
        {"ra7bitMode", "Write Only", false, "XXh", "01 000000 010000"},
        {"ra7bitMode", "Read Only", true, "48h", "01 910000 FF0000"},
        {"ra8bitMode", "Read Only", false, "XXXXXXX1b", "01 010000 010000"},
        {"ra8bitMode", "Read Only", true, "91h", "01 910000 FF0000"},
        {"ra8bitMode", "Write & Read", true, "1001000Xb", "01 900000 FE0000"},
        {"ra10bitMode", "Write & Read", false, "XXXh", "02 F00000 F80000"},
        {"ra10bitMode", "Write Only", true, "048h", "02 F04800 FFFF00"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        Open(EV_SETTINGS());
        Choose("cbFrameFilter", test.filter);
        if (test.singleTarget) {
            Choose("cbAnalysisMode", "Single Target");
            Usable<QSpinBox>("spAddr").setValue(0x48);
        }
        Press("btnNext");
        Press(test.mode);
        Press("btnNext");
        EXPECT_EQ(Text("edAddress"), test.shown);
        Press("btnDefault");
        EXPECT_EQ(Text("edAddress"), test.shown);
        EXPECT_EQ(IsShown("cbWR"), QString(test.mode) != "ra8bitMode");
        EXPECT_EQ(IsEnabled("cbWR"), QString(test.filter) == "Write & Read");
        EXPECT_EQ(BytesAt(Apply().triggerArea, 0, 7), Hex(test.bytes));
    }

    Open(wizard->Settings());
    Choose("cbFrameFilter", "Write & Read");
    Press("btnNext", 2);
    EXPECT_EQ(Text("cbWR"), "---");
}

TEST_F(I2cPages, LinesOnAStackedUnitHaveNoPacketTrigger) {
    Open(EV_SETTINGS(), 8);
    for (const auto& [input, reaches] : {std::pair{"OSQ Channel 5", false}, {"OSQ Channel 4", true}}) {
        Choose("cbSDA", input);
        Press("btnNext", 2);
        EXPECT_EQ(IsShown("lbTriggerOff"), !reaches);
        EXPECT_EQ(IsEnabled("edAddress") || IsEnabled("edValue_1"), reaches);
        EXPECT_TRUE(IsEnabled("btnNext"));
        Press("btnPrev", 2);
    }
}

}  // namespace
