#include <gmock/gmock.h>

#include "tests/e2e/support/running_program.h"

namespace {

class AnalysisDialogs : public testing::Test {
protected:
    void SetUp() override {
        osq.EnterDemoMode();
        osq.Click("Measure");
    }

    void Close() {
        EXPECT_THAT(osq.Flaws(), testing::IsEmpty());
        osq.Click("btnClose");
        ASSERT_TRUE(WaitUntil([this] { return osq.DialogText().isEmpty(); }));
    }

    VirtualScreen screen;
    RunningProgram osq{screen};
};

TEST_F(AnalysisDialogs, AnAddedMeasurementRunsWhileThePickerIsOpenAndOutlivesCancel) {
    const auto shownLabel = [this] { return osq.Cells("tbMeasurement").value(0).value(0); };
    osq.Click("btnMeasure");
    osq.Click("Vp-p");
    osq.Click("btnAdd");
    ASSERT_TRUE(WaitUntil([this] { return osq.Cells("tbMeasurement").value(0).value(1).endsWith("V"); }));
    Close();
    EXPECT_EQ(shownLabel(), "Vp-p(CH1)");
}

TEST_F(AnalysisDialogs, MathAndFftOpenFromTheRibbonAndThePanelWithWhatWasSet) {
    for (const auto& [ribbonButton, panelButton] : {std::pair{"btnMath", "bnMath"}, {"btnFFT", "bnFFT"}}) {
        osq.Click(ribbonButton);
        osq.Click("ckOnOff");
        osq.Type("edDisplayName", panelButton);
        ASSERT_TRUE(osq.Shows("edDisplayName", panelButton));
        Close();

        osq.Click(panelButton);
        EXPECT_TRUE(osq.Shows("edDisplayName", panelButton));
        EXPECT_TRUE(osq.Property("ckOnOff", "checked").toBool());
        Close();
    }
    EXPECT_EQ(osq.Quit(), 0);
}

}  // namespace
