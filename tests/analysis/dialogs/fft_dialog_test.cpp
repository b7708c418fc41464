#include <gtest/gtest.h>

#include "analysis/dialogs/fft_value_texts.h"
#include "analysis/dialogs/ov_fft_settings.h"
#include "tests/analysis/dialog_driver.h"
#include "tests/support/panel_builder.h"

namespace {

class FftDialog : public testing::Test {
protected:
    bool IsRed(const char* edit) const { return ui.Get(edit)->styleSheet().contains("255, 0, 0"); }
    std::string Reason(const char* edit) const { return ui.Get(edit)->toolTip().toStdString(); }

    _OneFFTSettings stored;
    int passes = 0;
    OvFFTSettings dialog{
        {}, MakePanel(), [this](const _FFT_SETTINGS& settings) { stored = settings.items[0]; }, [this] { ++passes; }};
    DialogDriver ui{&dialog};
};

TEST_F(FftDialog, AppliesEveryControl) {
    EXPECT_EQ(passes, 0);
    ui.Click("ckOnOff");
    ui.Select("cbWindow", 2);
    ui.Type("edEnd", "1.001 KHz");
    EXPECT_EQ(stored, (_OneFFTSettings{.source = 0,
                                       .window = FftWindow::Hann,
                                       .enabled = true,
                                       .endFreq = 1'001'000,
                                       .centerFreq = 0,
                                       .freqPerDiv = 100'000}));
}

TEST_F(FftDialog, AnInvalidTextIsRedKeepsItsValueAndSaysWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"edEnd", "5 GHz"}, {"edEnd", "1.2.3 Hz"}, {"edStart", "1 MHz"},  {"edStart", "-1 Hz"},
        {"edScale", "0 V"}, {"edScale", "-1 V"},   {"edRefLevel", "2 A"}, {"edRefLevel", "2 deg"}};
    for (const auto& [edit, text] : cases) {
        ui.Type(edit, text);
        EXPECT_TRUE(IsRed(edit)) << text;
        EXPECT_NE(Reason(edit), "") << text;
    }
    const std::tuple<const char*, const char*, const char*> reasons[] = {
        {"edEnd", "abc", "This is not a number."},
        {"edEnd", "20us", "\"us\" is no unit of this value, which is in Hz."},
        {"edEnd", "5 GHz", "The value is out of range (0.000 Hz to 4.000 GHz)."},
        {"edStart", "600k", "The start has to lie below the end, 500.000 kHz."},
        {"edEnd", "0", "The end has to lie above the start, 0.000 Hz."},
        {"edRefLevel", "1.5 A", "\"A\" is no unit of this value, which is in V."},
        {"edScale", "0", "The value is out of range (1.000 uV to 1.000 MV)."}};
    for (const auto& [edit, text, reason] : reasons) {
        ui.Type(edit, text);
        EXPECT_EQ(Reason(edit), reason) << text;
    }
    EXPECT_EQ(passes, 0);
    ui.Type("edStart", "10 khz");
    EXPECT_FALSE(IsRed("edStart"));
    EXPECT_EQ(Reason("edStart"), "");
    EXPECT_EQ(stored,
              (_OneFFTSettings{.source = 0, .startFreq = 10'000'000, .centerFreq = 0, .freqPerDiv = 49'000'000}));
}

int64_t Start(const _OneFFTSettings& item) {
    return item.startFreq;
}
int64_t End(const _OneFFTSettings& item) {
    return item.endFreq;
}
int64_t Scale(const _OneFFTSettings& item) {
    return item.scalePerDiv[0];
}
int64_t Level(const _OneFFTSettings& item) {
    return item.refLevel[0];
}

// A bare number is in the unit that the edit shows, and "," is a decimal sign; the box's own text reads back.
TEST_F(FftDialog, TakesPlainNumbersInTheUnitShown) {
    const struct {
        const char *edit, *text;
        int64_t (*field)(const _OneFFTSettings&);
        int64_t stored;                                   ///< millihertz or microvolts
    } cases[] = {{"edStart", "300", Start, 300'000'000},  // the start shows 0.000 kHz
                 {"edStart", "0.5", Start, 500'000},
                 {"edStart", "1,5", Start, 1'500'000},
                 {"edStart", "-0", Start, 0},
                 {"edStart", "1e-6", Start, 0},
                 {"edEnd", "1e-6 GHz", End, 1'000'000},
                 {"edEnd", "500k", End, 500'000'000},
                 {"edEnd", "2MHz", End, 2'000'000'000},
                 {"edEnd", "1,5", End, 1'500'000'000},       // in megahertz since
                 {"edRefLevel", "300", Level, 300'000'000},  // the level shows 1.500 V
                 {"edRefLevel", "1,5", Level, 1'500'000},
                 {"edRefLevel", "-0", Level, 0},
                 {"edRefLevel", "1.5 V", Level, 1'500'000},
                 {"edRefLevel", "1e-6", Level, 1},
                 {"edRefLevel", "500mV", Level, 500'000},
                 {"edScale", "0.5", Scale, 500}};  // the scale shows 250.000 mV
    for (const auto& [edit, text, field, value] : cases) {
        ui.Type(edit, text);
        EXPECT_EQ(Reason(edit), "") << text;
        EXPECT_EQ(field(stored), value) << text;
    }
    ui.Click("btnEnd_L");
    EXPECT_EQ(ui.Text("edEnd"), "3.000 MHz");
    ui.Type("edEnd", "4");
    EXPECT_EQ(stored.endFreq, 4'000'000'000);
}

TEST_F(FftDialog, Steps) {
    const struct {
        int scale;
        const char *edit, *from, *button, *to;
    } cases[] = {{0, "edScale", "995.000 mV", "bnScaleUp", "1.000 V"},
                 {0, "edScale", "1.000 V", "bnScaleDown", "1.000 V"},
                 {0, "edRefLevel", "1 V", "btnRefLevel_R", "-4.000 V"},
                 {2, "edRefLevel", "1 dBm", "btnRefLevel_Zero", "0.000 udBm"},
                 {3, "edScale", "90°", "bnScaleUp", "90.000 °"},
                 {3, "edScale", "5°", "bnScaleDown", "5°"},
                 {3, "edScale", "6°", "bnScaleDown", "1.000 °"},
                 {3, "edRefLevel", "270°", "btnRefLevel_L", "270.000 °"},
                 {3, "edRefLevel", "-88°", "btnRefLevel_R", "-90.000 °"},
                 {0, "edStart", "0 Hz", "btnStart_L", "2.000 Hz"},
                 {0, "edStart", "1 Hz", "btnStart_R", "0.000 Hz"},
                 {0, "edStart", "250 kHz", "btnStart_L", "250 kHz"},
                 {0, "edEnd", "500 kHz", "btnEnd_R", "500 kHz"},
                 {0, "edEnd", "3 GHz", "btnEnd_L", "3 GHz"}};
    for (const auto& [scale, edit, from, button, to] : cases) {
        ui.Select("cbScaleUnit", scale);
        ui.Type(edit, from);
        ui.Click(button);
        EXPECT_EQ(ui.Text(edit), to) << from;
    }
    ui.Wheel("edEnd", -15);
    EXPECT_EQ(stored.endFreq, 1'500'000'000'000);
    EXPECT_EQ(stored.scalePerDiv, (std::array<int64_t, 4>{1'000'000, 20'000'000, 20'000'000, 1}));
}

TEST(FftValueTexts, TheExactCaseTellsMegaFromMilli) {
    EXPECT_EQ(ParseLevel("1 MV", FftScale::LinearRms).typed->value, 1'000'000'000'000);
    EXPECT_EQ(ParseLevel("1 mv", FftScale::LinearRms).typed->value, 1000);
    EXPECT_EQ(ParseLevel("1dBMV", FftScale::DbvRms).typed->value, 1'000'000'000'000);
    EXPECT_EQ(ParseLevel("2,5 dBmV", FftScale::DbvRms).typed->value, 2500);
    EXPECT_EQ(ParseLevel("-.5 MdBm", FftScale::DbmRms).typed->value, -500'000'000'000);
    EXPECT_EQ(ParseLevel("45", FftScale::DegreePhase, 1).typed->value, 45);
    EXPECT_FALSE(ParseLevel("5k°", FftScale::DegreePhase).typed);
    EXPECT_EQ(ParseFreq("1.001 KHz").typed->value, 1001);
    EXPECT_EQ(ParseFreq("2 MHz").typed->unitSize, 1'000'000);
    EXPECT_EQ(FormatFreq(0), "0.000 kHz");
    EXPECT_EQ(FormatLevel(0, FftScale::DbmRms), "0.000 mdBm");
    EXPECT_EQ(FormatLevel(1000, FftScale::DegreePhase), "1000.000 °");
    EXPECT_EQ(FormatLevel(1'000'000'000'000'000, FftScale::LinearRms), "");
}

}  // namespace
