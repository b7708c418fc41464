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
        {"edEnd", "5 GHz"}, {"edEnd", "1.2.3 Hz"}, {"edStart", "1 MHz"}, {"edStart", "-0 Hz"},
        {"edScale", "0 V"}, {"edScale", "-1 V"},   {"edRefLevel", "2"},  {"edRefLevel", "2 MV"}};
    for (const auto& [edit, text] : cases) {
        ui.Type(edit, text);
        EXPECT_TRUE(IsRed(edit)) << text;
        EXPECT_NE(Reason(edit), "") << text;
    }
    ui.Type("edEnd", "xyz");
    EXPECT_EQ(Reason("edEnd"), "This is not a number.");
    ui.Type("edEnd", "5 GHz");
    EXPECT_EQ(Reason("edEnd"), "The value is out of range.");
    EXPECT_EQ(passes, 0);
    ui.Type("edStart", "10 khz");
    EXPECT_FALSE(IsRed("edStart"));
    EXPECT_EQ(Reason("edStart"), "");
    EXPECT_EQ(stored,
              (_OneFFTSettings{.source = 0, .startFreq = 10'000'000, .centerFreq = 0, .freqPerDiv = 49'000'000}));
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
    EXPECT_EQ(ParseLevel("1 MV", FftScale::LinearRms)->value, 1'000'000'000'000);
    EXPECT_EQ(ParseLevel("1 mv", FftScale::LinearRms)->value, 1000);
    EXPECT_EQ(ParseLevel("1dBMV", FftScale::DbvRms)->value, 1'000'000'000'000);
    EXPECT_EQ(ParseLevel("-.5 MdBm", FftScale::DbmRms)->value, -500'000'000'000);
    EXPECT_EQ(FormatFreq(0), "0.000 kHz");
    EXPECT_EQ(FormatLevel(0, FftScale::DbmRms), "0.000 mdBm");
    EXPECT_EQ(FormatLevel(1000, FftScale::DegreePhase), "1000.000 °");
    EXPECT_EQ(FormatLevel(1'000'000'000'000'000, FftScale::LinearRms), "");
}

}  // namespace
