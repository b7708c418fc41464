#include <gmock/gmock.h>

#include <algorithm>

#include "tests/e2e/support/running_program.h"
#include "tests/support/sim/sim_bench.h"

namespace {

TEST(SettingsDialogs, AnI2cDecodeOfTwoAnalogChannelsFillsItsReport) {
    const SimBench bench({simspec::Unit({QJsonObject{{"kind", "scl"}}, QJsonObject{{"kind", "sda"}}})});
    const VirtualScreen screen;
    RunningProgram osq(screen);
    osq.AwaitMainWindow();

    osq.Click("bnDecode");
    osq.Choose("bnAddDsDecode", {"I2C"});
    osq.Answer("I2C Settings", "OK");
    ASSERT_TRUE(WaitUntil([&] { return osq.Cells("tvDecodeSetup").value(0).value(0) == "Bus_I2C"; }));
    EXPECT_THAT(osq.Flaws(), testing::IsEmpty());
    osq.Answer("Additional Channel Settings", "OK");

    EXPECT_TRUE(WaitUntil([&] { return osq.Cells("tbDecode").value(1).value(1).startsWith("Address"); }));
    EXPECT_EQ(osq.Quit(), 0);
}

// A slow bus at 3.3 V, which the default timebase and decode threshold read: the broadcast header, then ENTDAA.
TEST(SettingsDialogs, AnI3cDecodeOfTwoAnalogChannelsFillsItsReport) {
    const QJsonObject slow{{"traffic", "S W7E 07 P"}, {"high", 3.3},           {"pushPullPeriod", 4e-6},
                           {"openDrainPeriod", 8e-6}, {"openDrainHigh", 3e-6}, {"openDrainRise", 0.3e-6},
                           {"dataDelay", 0.5e-6},     {"busFree", 10e-6},      {"pause", 50e-6}};
    QJsonObject scl = slow;
    QJsonObject sda = slow;
    scl["kind"] = "i3c-scl";
    sda["kind"] = "i3c-sda";
    const SimBench bench({simspec::Unit({scl, sda})});
    const VirtualScreen screen;
    RunningProgram osq(screen);
    osq.AwaitMainWindow();

    osq.Click("bnDecode");
    osq.Choose("bnAddDsDecode", {"I3C"});
    osq.Answer("I3C Settings", "OK");
    ASSERT_TRUE(WaitUntil([&] { return osq.Cells("tvDecodeSetup").value(0).value(0) == "Bus_I3C"; }));
    osq.Answer("Additional Channel Settings", "OK");

    const auto reads = [&](const QString& text) {
        return std::ranges::any_of(osq.Cells("tbDecode"), [&](const QStringList& row) { return row.value(1) == text; });
    };
    EXPECT_TRUE(WaitUntil([&] { return reads("Broadcast: 7E") && reads("CCC: 07"); }));
    EXPECT_THAT(osq.Flaws(), testing::IsEmpty());
    EXPECT_EQ(osq.Quit(), 0);
}

}  // namespace
