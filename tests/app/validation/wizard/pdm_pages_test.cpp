#include <QRadioButton>
#include <QStandardItemModel>

#include "common/validation/models/ev_pdm_struct.h"
#include "tests/app/validation/wizard/wizard_fixture.h"

namespace {

using General = EVPDM_GeneralBlock;

class PdmPages : public Wizard {
protected:
    void SetUp() override { Open(DefaultEvSettings(EvProtocolId::Pdm)); }

    static General GeneralOf(const EV_SETTINGS& settings) { return ReadArea<General>(settings.generalArea); }
    static EvLimit Limit(EV_SETTINGS& settings, int group, int row) {
        return LimitBlock(settings.limitArea, PdmLimitLayout()).Get(group, row);
    }
    void ChooseMode(const QString& mode) {
        Press("btnNext");
        Choose("cbLRSel", mode);
    }
    QStringList TimeSymbols() {
        QStringList symbols;
        for (int row = 0; row < Table("Time").RowCount(); ++row) {
            symbols << Symbol("Time", row);
        }
        return symbols;
    }
};

}  // namespace

TEST_F(PdmPages, FreshLimitsFollowTheGeneralSettingsAndApplyStoresThem) {
    EXPECT_EQ(Text("lbSCL") + Text("lbSDA"), "CLK:DATA:");
    EXPECT_EQ(Text("label_6") + Text("label_5"), "Rise/Fall Time Thresholds:Setup/Hold Reference Thresholds:");
    EXPECT_EQ(Text("cbPDMSampleRate"), "3072");
    GoToLimits();
    EXPECT_EQ(RowCounts(), QList<int>({1, 12, 4}));
    EXPECT_EQ(Range("Freq", 0), "0 kHz..3.072 MHz");
    EXPECT_EQ(Range("Time", PdmTiming::LowClock), "130.208 ns..195.312 ns");
    EXPECT_EQ(Range("Time", PdmTiming::SetupRise), "11.6 ns..X");
    EXPECT_EQ(Range("Volt", PdmVoltage::ClockLow), "-0.5 V..0.66 V");
    EXPECT_EQ(Range("Volt", PdmVoltage::DataHigh), "2.64 V..3.8 V");

    EV_SETTINGS applied = Apply();
    EXPECT_EQ(std::tuple(applied.protocolId, applied.lineCount), std::tuple(EvProtocolId::Pdm, 2u));
    EXPECT_EQ(BytesAt(applied.generalArea, 8, 25), BytesAt(DefaultEvSettings(EvProtocolId::Pdm).generalArea, 8, 25));
    EXPECT_EQ(std::tuple(applied.common.clockPeriod, applied.common.sampleRate, applied.channelItems[1].level,
                         applied.common.verticalPosition),
              std::tuple(325'520, 500'000'000, 1'650'000, -3.5));
    EXPECT_EQ(Limit(applied, EvGroup::Voltage, PdmVoltage::ClockHigh),
              (EvLimit{true, true, true, 2'640'000, 3'800'000}));
    Open(applied);
    EXPECT_EQ(Apply().limitArea, applied.limitArea);
}

TEST_F(PdmPages, ASlowClockGivesPeriodsThatParse) {
    Choose("cbPDMSampleRate", "512");
    GoToLimits();
    EXPECT_EQ(Range("Time", PdmTiming::HighClock), "781.25 ns..1.172 us");
    EV_SETTINGS applied = Apply();
    EXPECT_EQ(Limit(applied, EvGroup::Timing, PdmTiming::LowClock), (EvLimit{true, true, true, 781'250, 1'172'000}));
    EXPECT_EQ(GeneralOf(applied).clockSpeed, 512'000);

    // "876" stands before "768", and comes back.
    Open(applied);
    Choose("cbPDMSampleRate", "876");
    applied = Apply();
    EXPECT_EQ(GeneralOf(applied).clockSpeed, 876'000);
    Open(applied);
    EXPECT_EQ(Text("cbPDMSampleRate"), "876");
}

TEST_F(PdmPages, ALowSupplyLengthensTheSetupTimes) {
    SetVoltage(1.8);
    GoToLimits();
    EXPECT_EQ(Range("Volt", PdmVoltage::DataLow), "-0.5 V..0.36 V");
    EXPECT_EQ(Range("Volt", PdmVoltage::ClockHigh), "1.44 V..2.3 V");
    EXPECT_EQ(Range("Time", PdmTiming::SetupRise), "15.8 ns..X");
    EXPECT_EQ(Range("Time", PdmTiming::SetupFall), "15.1 ns..X");
}

TEST_F(PdmPages, AMonoModeListsItsEdgesRowsAndStoresTheOthersWithoutLimits) {
    ChooseMode("Latch On Rise Only");
    GoToLimits();
    EXPECT_EQ(TimeSymbols().join(' '),
              "t<sub>LOW</sub> t<sub>HIGH</sub> t<sub>rCL</sub> t<sub>fCL</sub> t<sub>rDD</sub> t<sub>rDV</sub> "
              "t<sub>SU,rCL</sub> t<sub>HD,rCL</sub>");
    EV_SETTINGS applied = Apply();
    EXPECT_EQ(GeneralOf(applied).mode, PdmMode::RiseOnly);
    for (const int row : {PdmTiming::FallDriven, PdmTiming::FallValid, PdmTiming::SetupFall, PdmTiming::HoldFall}) {
        EXPECT_EQ(Limit(applied, EvGroup::Timing, row), EvLimit{}) << row;
    }
    EXPECT_EQ(Limit(applied, EvGroup::Timing, PdmTiming::RiseValid), (EvLimit{true, false, true, 0, 100'000}));

    Open(DefaultEvSettings(EvProtocolId::Pdm));
    ChooseMode("Latch On Fall Only");
    GoToLimits();
    EXPECT_EQ(TimeSymbols().mid(4).join(' '), "t<sub>fDD</sub> t<sub>fDV</sub> t<sub>SU,fCL</sub> t<sub>HD,fCL</sub>");
}

TEST_F(PdmPages, TheDecodeStepTakesTheDecimationOrAWholeAudioRate) {
    Press("btnNext");
    EXPECT_TRUE(Find<QRadioButton>("raDecimation").isChecked());
    EXPECT_EQ(Text("cbDecimation"), "x64");
    EXPECT_FALSE(IsEnabled("cbAudioFreq"));
    EXPECT_EQ(Text("cbAudioFreq"), "48");
    EXPECT_EQ(Text("cbLRSel"), "Stereo");
    Press("raAudioFreq");
    EXPECT_TRUE(IsEnabled("cbAudioFreq") && !IsEnabled("cbDecimation"));
    QStringList off;
    const auto& entries = *static_cast<QStandardItemModel*>(Find<QComboBox>("cbAudioFreq").model());
    for (int row = 0; row < entries.rowCount(); ++row) {
        if (!entries.item(row)->isEnabled()) {
            off << entries.item(row)->text();
        }
    }
    EXPECT_EQ(off, QStringList({"44.1", "88.2", "384", "768"}));
    Choose("cbAudioFreq", "96");
    const General general = GeneralOf(Apply());
    EXPECT_EQ(std::tuple(general.useAudioFrequency, general.audioKhz, general.decimationIndex),
              std::tuple(uint8_t{1}, uint8_t{96}, uint8_t{4}));
}

TEST_F(PdmPages, TheClockTheModeAndTheThresholdsCallTheLimitsIntoQuestion) {
    const EV_SETTINGS applied = Apply();
    const std::vector<std::function<void()>> edits = {[this] { Choose("cbPDMSampleRate", "2048"); },
                                                      [this] { ChooseMode("Latch On Fall Only"); },
                                                      [this] { Usable<QSpinBox>("spThresHigh").setValue(70); }};
    for (const auto& edit : edits) {
        Open(applied);
        edit();
        // The Decode step saves as well, and leaves the question standing.
        GoToLimits();
        EXPECT_TRUE(IsShown("wdOverwrite"));
    }
    // Default puts the texts back and leaves the question.
    Press("btnDefault");
    EXPECT_TRUE(IsShown("wdOverwrite"));
    Open(applied);
    GoToLimits();
    EXPECT_FALSE(IsShown("wdOverwrite"));
}

TEST_F(PdmPages, StoredValuesWithoutAnEntryAreSavedAsANewModelsAndVoltsIn10MillivoltSteps) {
    EV_SETTINGS stored = DefaultEvSettings(EvProtocolId::Pdm);
    General general = GeneralOf(stored);
    general.clockSpeed = 300'000;
    general.audioKhz = 0;
    general.decimationIndex = 13;
    WriteArea(stored.generalArea, general);
    stored.isDefault = 0;
    Open(stored);
    EXPECT_EQ(Text("cbPDMSampleRate"), "3072");
    SetVoltage(2.01);
    // The decoder reads a rate past the list as x64, and so does the Decode step.
    Press("btnNext");
    EXPECT_EQ(Text("cbDecimation"), "x64");
    const EV_SETTINGS applied = Apply();
    EXPECT_EQ(GeneralOf(applied).decimationIndex, 4);
    EXPECT_EQ(std::tuple(GeneralOf(applied).clockSpeed, GeneralOf(applied).audioKhz, GeneralOf(applied).workingVoltage,
                         applied.channelItems[0].level),
              std::tuple(int64_t{3'072'000}, uint8_t{48}, int64_t{2'010'000}, int64_t{1'005'000}));
}
