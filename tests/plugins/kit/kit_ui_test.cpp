#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>

#include "plugins/kit/ui/ov_field_color_picker.h"
#include "plugins/kit/ui/ov_spin_box.h"
#include "plugins/kit/ui/settings_dialog.h"
#include "tests/support/decode/dialog_driver.h"

using namespace kit;

namespace {

TEST(ChannelSpinBox, NamesChannelsAsTheHostAsksAndReadsThemBack) {
    const std::tuple<uint32_t, int, const char*> cases[] = {
        {0, 0, " CH 0"},
        {kOvFlagAnalog, 0, " OSQ 1"},
        {kOvFlagLetterNaming, 33, " B1"},
        {kOvFlagLetterNaming | kOvFlagSecondBank | kOvFlagAnalog, 33, " C1"},
        {kOvFlagPodNaming, 5, " PX-05"},
        {kOvFlagPodNaming | kOvFlagSecondBank, 37, " LA-05"},
        {kOvFlagPodNaming | kOvFlagAnalog | kOvFlagLetterNaming, 2, " OSQ 3"},
    };
    for (const auto& [flags, channel, text] : cases) {
        OvSpinBox box({.maxChannel = 64, .flags = flags});
        box.setValue(channel);
        box.interpretText();
        EXPECT_EQ(box.text(), text);
        EXPECT_EQ(box.value(), channel);
    }

    OvSpinBox box({.maxChannel = 4, .flags = kOvFlagAnalog});
    box.findChild<QLineEdit*>()->setText("3");
    box.interpretText();
    EXPECT_EQ(box.value(), 2);
}

TEST(ColourPicker, ShowsTheChosenColour) {
    OvFieldColorPicker picker;
    EXPECT_EQ(picker.styleSheet(), "QComboBox { color: #000000; background-color: #ff9930; }");
    picker.setCurrentIndex(14);
    EXPECT_EQ(picker.styleSheet(), "QComboBox { color: #ffffff; background-color: #e13333; }");
}

constexpr const char* kInputs[] = {"TX", "RX"};
constexpr const char* kParities[] = {"None", "Odd", "Even"};
constexpr SettingRow kRows[] = {
    {"Baud Rate", SettingRow::Editor::Number, {0, 0, 32}, {}, 50, 1'000'000},
    {"Parity", SettingRow::Editor::Choice, {1, 4, 2}, kParities},
    {"Inverted", SettingRow::Editor::Check, OptionBit(3)},
};
constexpr DecoderDescriptor kSerial{.name = "Serial",
                                    .inputNames = kInputs,
                                    .defaults =
                                        [](_PLUGINCFG& context) {
                                            context.pluginSettings[0] = 9600;
                                            context.pluginSettings[1] = 0xF;
                                        },
                                    .settings = kRows};

TEST(SettingsDialog, StartsFromTheDefaultsAndWritesOnlyOnOk) {
    _PLUGINCFG context{.maxChannel = 4};
    OnNextDialog([](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Serial Settings");
        EXPECT_EQ(Child<QSpinBox>(dialog, "Baud Rate").value(), 9600);
        Child<QSpinBox>(dialog, "RX").setValue(9);
        Child<QComboBox>(dialog, "Parity").setCurrentIndex(2);
        Click(dialog, "Inverted");
        Click(dialog, "m_bnOK");
    });
    RunSettingsDialog(context, kSerial);
    EXPECT_EQ(context.dialogResult, kOvDialogConfirmed);
    EXPECT_EQ(context.channelCount, 2);
    EXPECT_EQ(context.channelMap[1], 3);
    EXPECT_EQ(context.pluginSettings[0], 9600u);
    EXPECT_EQ(context.pluginSettings[1], 0x2Fu);
    EXPECT_EQ(context.optionFlags, 0b1001);

    OnNextDialog([](QWidget& dialog) {
        EXPECT_TRUE(Child<QCheckBox>(dialog, "Inverted").isChecked());
        Click(dialog, "m_bnDefault");
        EXPECT_FALSE(Child<QCheckBox>(dialog, "Inverted").isChecked());
        EXPECT_EQ(Child<QSpinBox>(dialog, "RX").value(), 1);
        Click(dialog, "m_bnCancel");
    });
    RunSettingsDialog(context, kSerial);
    EXPECT_EQ(context.dialogResult, kOvDialogCancelled);
    EXPECT_EQ(context.channelMap[1], 3);
}

}  // namespace
