#include <gmock/gmock.h>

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

}  // namespace
