#include <gtest/gtest.h>

#include "app/dialogs/instrument/dvm_dlg.h"
#include "app/dialogs/instrument/ov_about.h"
#include "app/dialogs/instrument/seven_segment.h"
#include "tests/analysis/dialog_driver.h"
#include "tests/support/panel_builder.h"
#include "tests/support/sim/sim_acquire.h"
#include "tests/support/wait_until.h"

namespace {

TEST(Voltmeter, DigitsAreCut) {
    for (const auto& [volts, digits] :
         {std::pair(1.23456, "1.234"), {-0.5, "-0.50"}, {0, "0.000"}, {0.99999, "1.000"}, {123.456, "123.4"}}) {
        EXPECT_EQ(VoltmeterDigits(volts).toStdString(), digits);
    }
}

TEST(Voltmeter, TheAverageKeepsMovingWhenTheCountIsFull) {
    DvmStatistics statistics;
    for (int i = 0; i < 2 * DvmStatistics::kMaxCount; ++i) {
        statistics.Add(i < DvmStatistics::kMaxCount ? 1 : 2);
    }
    EXPECT_EQ(statistics.count, 1'000'000);
    EXPECT_NEAR(statistics.Average(), 2 - std::exp(-1), 1e-3);
}

TEST(Voltmeter, ReadsAChannelOfTheSecondUnitWithoutCountingTheEmptyBlocksOfTheSwitch) {
    using namespace simspec;
    const SimBench bench({Unit({Dc(1.0)}), Unit({Dc(0), Dc(2.0)}, "SIM0002")});
    OsqHwCtrl hardware;
    ASSERT_EQ(OpenAllUnits(hardware, bench), 2);
    ASSERT_TRUE(hardware.ApplySettings(MakePanel(2)) && hardware.Run() && hardware.Stop());
    EXPECT_TRUE(OvAbout::DescribeUnits(hardware).contains("\n--------\nSIM0002("));

    DvmStatistics statistics;
    DvmDlg dialog(&hardware, &statistics);
    for (const auto& [channel, volts] : {std::pair(0, 1.0), {5, 2.0}}) {
        DialogDriver(&dialog).Select("cbChannel", channel);
        ASSERT_TRUE(WaitUntil([&] { return statistics.count >= 2; }));
        EXPECT_NEAR(statistics.minimum, volts, 0.1);
        EXPECT_NEAR(statistics.maximum, volts, 0.1);
    }
    DialogDriver(&dialog).Click("bnRefresh");
    EXPECT_EQ(statistics.count, 1);
}

}  // namespace
