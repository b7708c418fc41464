#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/validation/models/ev_spi_struct.h"
#include "tests/app/validation/wizard/wizard_fixture.h"

namespace {

using General = EVSPI_GeneralBlock;
using Trigger = EVSPI_TriggerBlock;

class SpiPages : public Wizard {
protected:
    void SetUp() override { Open(DefaultEvSettings(EvProtocolId::Spi)); }

    void SetClockKhz(int khz) { Usable<QSpinBox>("spSpeed").setValue(khz); }
};

}  // namespace

TEST_F(SpiPages, AThreeWireBusListsElevenTimesWithDefaultsFromItsClockAndVoltage) {
    Choose("cbType", "3-wire SPI");
    EXPECT_EQ(Text("lbSDI"), "SDA:");
    EXPECT_FALSE(IsShown("cbSDO"));
    SetClockKhz(1000);
    SetVoltage(1.8);
    GoToLimits();
    EXPECT_EQ(RowCounts(), QList<int>({1, 11, 2}));
    EXPECT_EQ(Range("Freq", 0), "0 Hz..1.05 MHz");
    EXPECT_EQ(Symbol("Time", 0), "t<sub>SU,SDA</sub>");
    EXPECT_EQ(Range("Time", 0), "500 ns..X");
    EXPECT_EQ(Range("Time", 1), "1 us..X");
    EXPECT_EQ(Range("Volt", 0), "-0.3 V..0.54 V");
    EXPECT_EQ(Range("Volt", 1), "1.26 V..2.1 V");

    const EV_SETTINGS applied = Apply();
    const General general = ReadArea<General>(applied.generalArea);
    EXPECT_EQ(std::tuple(general.spiType, general.clockSpeed, general.workingVoltage),
              std::tuple(SpiType::ThreeWire, 1'000'000, 1'800'000));
    EXPECT_EQ(std::tuple(applied.common.clockPeriod, applied.common.sampleRate, applied.channelItems[1].level),
              std::tuple(1'000'000, 250'000'000, 900'000));
    // The SDO rows keep their values and are not tested.
    LimitBlock limits(const_cast<EV_SETTINGS&>(applied).limitArea, SpiLimitLayout());
    EXPECT_FALSE(limits.Get(EvGroup::Timing, SpiTiming::SetupOut).enabled);
    EXPECT_EQ(limits.Get(EvGroup::Timing, SpiTiming::SetupOut).min, 5'000);
    EXPECT_EQ(limits.Get(EvGroup::Timing, SpiTiming::SetupIn).min, 500'000);
}

/// Types as a user would, over the whole text, and then leaves the box.
void TypeInto(QAbstractSpinBox& spin, const QString& text) {
    auto* edit = spin.findChild<QLineEdit*>();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&spin, &leave);
}

TEST_F(SpiPages, AClockOrVoltageBeyondItsRangeStaysAsTypedRedAndHoldsTheWizardUp) {
    auto& clock = Usable<QSpinBox>("spSpeed");
    // These became "9999 kHz" and "5 kHz", and a working voltage of 0.1 V went back to 3.30 V, all without a word.
    for (const auto& [typed, shown] : {std::pair("99999999", "99999999 kHz"), {"-5", "-5 kHz"}}) {
        TypeInto(clock, typed);
        EXPECT_EQ(clock.text(), shown);
        EXPECT_EQ(clock.toolTip(), "The value is out of range (1 to 50000 kHz).") << typed;
        EXPECT_EQ(clock.findChild<QLineEdit*>()->palette().text().color(), Qt::red);
        EXPECT_FALSE(IsEnabled("btnNext")) << typed;
    }
    TypeInto(clock, "2500");
    EXPECT_EQ(clock.value(), 2500);
    EXPECT_TRUE(clock.toolTip().isEmpty());
    EXPECT_TRUE(IsEnabled("btnNext"));

    auto& voltage = Usable<QDoubleSpinBox>("spWorkVoltage");
    TypeInto(voltage, "0.1");
    EXPECT_EQ(voltage.text(), "0.1 V");
    EXPECT_EQ(voltage.toolTip(), "The value is out of range (0.50 to 24.00 V).");
    EXPECT_FALSE(IsEnabled("btnNext"));
    TypeInto(voltage, "1.8");
    EXPECT_TRUE(IsEnabled("btnNext"));
    const General general = ReadArea<General>(Apply().generalArea);
    EXPECT_EQ(std::tuple(general.clockSpeed, general.workingVoltage), std::tuple(2'500'000, 1'800'000));
}

// "5mV" was taken as 5.00 V and "500mV" as 500 V: the box dropped the "m" and the "V".
TEST_F(SpiPages, TheGeneralStepReadsTheUnitsTypedWithAClockOrAVoltage) {
    auto& voltage = Usable<QDoubleSpinBox>("spWorkVoltage");
    TypeInto(voltage, "5mV");
    EXPECT_EQ(voltage.text(), "5mV");
    EXPECT_EQ(voltage.toolTip(), "The value is out of range (0.50 to 24.00 V).");
    EXPECT_FALSE(IsEnabled("btnNext"));
    for (const char* typed : {"500mV", "0.5 V"}) {
        TypeInto(voltage, typed);
        EXPECT_DOUBLE_EQ(voltage.value(), 0.5) << typed;
        EXPECT_TRUE(IsEnabled("btnNext")) << typed;
    }
    auto& clock = Usable<QSpinBox>("spSpeed");
    TypeInto(clock, "2.5 MHz");
    EXPECT_EQ(clock.value(), 2500);
    const General general = ReadArea<General>(Apply().generalArea);
    EXPECT_EQ(std::tuple(general.clockSpeed, general.workingVoltage), std::tuple(2'500'000, 500'000));
}

TEST_F(SpiPages, AHiddenInvalidLineHoldsNothingUpAndDefaultKeepsTheClock) {
    EV_SETTINGS stored = DefaultEvSettings(EvProtocolId::Spi);
    stored.channelItems[SpiLine::Out].sourceIndex = 9;
    stored.isDefault = 0;
    Open(stored);
    EXPECT_FALSE(IsEnabled("btnNext"));
    Choose("cbType", "3-wire SPI");
    EXPECT_TRUE(IsEnabled("btnNext"));
    Choose("cbType", "4-wire SPI");
    EXPECT_FALSE(IsEnabled("btnNext"));

    Open(DefaultEvSettings(EvProtocolId::Spi));
    SetClockKhz(2500);
    Usable<QSpinBox>("spEdgeThresHigh").setValue(90);
    Choose("cbType", "3-wire SPI");
    Press("btnDefault");
    EXPECT_EQ(Text("cbType"), "4-wire SPI");
    EXPECT_EQ(Find<QSpinBox>("spSpeed").value(), 2500);
    EXPECT_EQ(Find<QSpinBox>("spEdgeThresHigh").value(), 80);
}

TEST_F(SpiPages, TheDecodeAndTriggerStepsFollowTheWiringAndTheWordSize) {
    Choose("cbType", "3-wire SPI");
    Press("btnNext");
    EXPECT_EQ(Find<QGroupBox>("gbEdgeType").title(), "3-wire SPI");
    EXPECT_EQ(Text("lbSDIEdge"), "SDA Edge");
    EXPECT_FALSE(IsShown("wdSDO") || IsShown("wdFrameGuardTime"));
    Choose("cbCSEdge", "Active High");
    Choose("cbSDIEdge", "Falling");
    Usable<QSpinBox>("spWordSize").setValue(20);
    Press("btnNext");
    EXPECT_EQ(Find<QComboBox>("cbTrigType").count(), 1);
    EXPECT_TRUE(IsEnabled("leData6"));
    EXPECT_FALSE(IsEnabled("leData7"));
    Type("leData1", "A5XXXh");
    Type("leData2", "");
    Find<QLineEdit>("leData7").setText("junk");
    EXPECT_TRUE(IsEnabled("btnNext")) << "a disabled field holds nothing up";
    Type("leData3", "junk");
    EXPECT_FALSE(IsEnabled("btnNext"));
    Type("leData3", "1X0Xb");
    Usable<QCheckBox>("ckOffset").setChecked(true);
    Usable<QSpinBox>("spOffset").setValue(7);
    // Default leaves the data words alone.
    Press("btnDefault");
    EXPECT_EQ(Text("leData1"), "A5XXXh");
    EXPECT_FALSE(Find<QCheckBox>("ckOffset").isChecked());
    Usable<QCheckBox>("ckOffset").setChecked(true);
    Usable<QSpinBox>("spOffset").setValue(3);

    const EV_SETTINGS applied = Apply();
    const General general = ReadArea<General>(applied.generalArea);
    EXPECT_EQ(std::tuple(general.decodeFlags, general.wordSize), std::tuple(General::kInFalling, 20));
    const Trigger trigger = ReadArea<Trigger>(applied.triggerArea);
    EXPECT_EQ(std::tuple(trigger.dataValue[0], trigger.dataMask[0]), std::tuple(0xA5000u, 0xFF000u));
    EXPECT_EQ(trigger.dataMask[1], 0u) << "an empty field is all don't care";
    EXPECT_EQ(std::tuple(trigger.dataValue[2], trigger.dataMask[2]), std::tuple(0x8u, 0xFFFFAu));
    EXPECT_EQ(std::tuple(trigger.DataPin(), trigger.HasFixedOffset(), trigger.Offset()),
              std::tuple(SpiDataPin::In, true, 3));
}

// "5 mV" was taken as 5 ms, and "abc" as 0 s.
TEST_F(SpiPages, TheFrameGuardTimeReadsTheUnitTypedAndKeepsItsTimeForAText) {
    // Only a bus without a select has a guard time; the wizard offers none, but stored settings may hold one.
    EV_SETTINGS stored = DefaultEvSettings(EvProtocolId::Spi);
    General general = ReadArea<General>(stored.generalArea);
    general.spiType = SpiType::TwoWireNoCs;
    general.frameGuardTime = 10'000;
    WriteArea(stored.generalArea, general);
    stored.isDefault = 0;
    for (const auto& [typed, shown] : {std::pair("20us", "20 μs"),
                                       {"1.5 µs", "1.500 μs"},
                                       {"2 μs", "2 μs"},
                                       {"0,25 ms", "250 μs"},
                                       {"7n", "7 ns"},
                                       {"5 mV", "10 ns"},
                                       {"abc", "10 ns"},
                                       {"-3 ns", "10 ns"}}) {
        Open(stored);
        Press("btnNext");
        auto& button = Find<QPushButton>("btnFrameGuardTime");
        button.click();
        auto* edit = button.findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->setText(typed);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(button.text(), shown) << typed;
        // A refused text stays in the editor with its reason.
        const bool refused = QString(shown) == "10 ns" && QString(typed) != "10 ns";
        EXPECT_EQ(button.findChild<QLineEdit*>() != nullptr && !edit->toolTip().isEmpty(), refused) << typed;
    }
}
