#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include "analysis/dialogs/ov_math_settings.h"
#include "tests/analysis/dialog_driver.h"
#include "tests/support/panel_builder.h"

namespace {

class MathDialog : public testing::Test {
protected:
    DialogDriver Open() {
        dialog = std::make_unique<OvMathSettings>(
            QFont(), panel, [this](const _MATH_SETTINGS& settings) { stored = settings.items[0]; },
            [this] { ++passes; });
        return DialogDriver(dialog.get());
    }

    CtrlPanelParam panel = MakePanel();
    _OneMathSettings stored;
    int passes = 0;
    std::unique_ptr<OvMathSettings> dialog;
};

TEST_F(MathDialog, AppliesEveryChangeButNotTheLoading) {
    panel.channelWord[3] |= ChannelBit::kOff;
    const DialogDriver ui = Open();
    EXPECT_EQ(passes, 0);
    EXPECT_FALSE(ui.Get<QComboBox>("cbSource_1")->model()->index(3, 0).flags() & Qt::ItemIsEnabled);

    ui.Click("ckOnOff");
    ui.Type("edDisplayName", "Ripple");
    ui.Select("ItemList", 5);
    EXPECT_EQ(passes, 3);
    EXPECT_TRUE(ui.Get("gbSource_2")->isHidden());
    EXPECT_EQ(stored, (_OneMathSettings{"Ripple", 0, 1, MathType::Absolute, true}));

    for (int row = 0; row < std::ssize(MathOperators()); ++row) {
        ui.Select("ItemList", row);
        EXPECT_FALSE(ui.Get<QLabel>("lbPic")->pixmap(Qt::ReturnByValue).isNull()) << row;
    }
}

TEST_F(MathDialog, ScaleTextsFollowTheOperatorAndTheProbe) {
    const DialogDriver ui = Open();
    ui.Click("bnVDivL");
    EXPECT_EQ(stored.voltDiv, 500'000);
    EXPECT_EQ(ui.MenuTexts("bnVoltOfs").mid(0, 2), (QStringList{"+4 Div (+2 V)", "+3 Div (+1.5 V)"}));
    ui.Choose("bnVoltOfs", "-4 Div (-2 V)");
    EXPECT_EQ(ui.Text("bnVoltOfs"), "-4.00 Div\n-2 V");

    ui.Select("ItemList", 2);
    EXPECT_EQ(ui.Text("bnVoltDiv"), "500 mV²");
    panel.probeCode[0] = ProbeKind::Current;
    dialog->UpdateCtrlParam(panel);
    EXPECT_TRUE(ui.MenuTexts("bnVoltOfs").contains("+0 Div (+0 A²)"));
}

TEST_F(MathDialog, ThePositionMovesInTenthsAndWithinTheLimitsOfItsScale) {
    for (const auto& [from, delta, to] : {std::tuple{0.05, -120, -0.1}, {0.05, 120, 0.1}, {0.25, 120, 0.3}}) {
        panel.mathSettings.items[0].offset = from;
        Open().Wheel("bnVoltOfs", delta);
        EXPECT_DOUBLE_EQ(stored.offset, to);
    }
    panel.offsetMaxTable[panel.voltDivTable.indexOf(500'000)] = 3'000'000;
    const DialogDriver ui = Open();
    OnNextDialog([](const DialogDriver& input) {
        input.Type("edInput", "100");
        input.Click("bnOK");
    });
    ui.Choose("bnVoltOfs", "Customize...");
    EXPECT_EQ(stored.offset, 100);
    ui.Choose("bnVoltDiv", "500 mV");
    EXPECT_EQ(stored.offset, 6);
}

TEST(WheelStepper, SumsQuickSmallDeltas) {
    WheelStepper wheel;
    EXPECT_EQ(wheel.Step(-120, 1000), -1);
    EXPECT_EQ(wheel.Step(50, 1010), 0);
    EXPECT_EQ(wheel.Step(50, 1020), 0);
    EXPECT_EQ(wheel.Step(-5, 1030), 1);
    EXPECT_EQ(wheel.Step(120, 1040), 0);
    EXPECT_EQ(wheel.Step(10, 2000), 0);
}

}  // namespace
