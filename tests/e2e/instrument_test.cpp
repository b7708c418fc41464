#include "tests/e2e/support/running_program.h"
#include "tests/support/sim/sim_bench.h"

namespace {

/// The program on a simulated unit whose first input is a sine through the default trigger level.
class Instrument : public testing::Test {
protected:
    void SetUp() override {
        osq.AwaitMainWindow();
        osq.Click("Measure");
        osq.Click("btnMeasList");
        osq.Click("  Vertical Meas  ");
        osq.DoubleClick("V Max");
        ASSERT_TRUE(ComesToRead(2.0));
    }

    bool Reads(double volts) {
        const QString text = osq.Cells("tbMeasurement").value(0).value(1);
        return text.endsWith(" V") && std::abs(text.chopped(2).toDouble() - volts) < 0.1;
    }

    bool ComesToRead(double volts) {
        return WaitUntil([&] { return Reads(volts); });
    }

    SimBench bench{{simspec::Unit({simspec::Sine(5000, 2.0)})}};
    VirtualScreen screen;
    RunningProgram osq{screen};
};

TEST_F(Instrument, ResumesAfterBeingUnpluggedAndEndsCleanly) {
    EXPECT_EQ(osq.Property("MainWindow", "windowTitle").toString(), "Orvek OSQ (ver2.2.9)");
    EXPECT_FALSE(osq.IsVisible("Demo"));

    bench.Unplug();
    bench.SetInput(0, simspec::Sine(5000, 2.5));
    bench.Replug();
    EXPECT_TRUE(ComesToRead(2.5));
    EXPECT_EQ(osq.Quit(), 0);
}

TEST_F(Instrument, EndsCleanlyWhileItsUnitIsGone) {
    bench.Unplug();
    EXPECT_EQ(osq.Quit(), 0);
}

TEST_F(Instrument, ForceGivesAFrameWhenNothingTriggers) {
    osq.Choose("bnTrigWaitMode", {"Normal"});
    ASSERT_TRUE(osq.Shows("bnTrigWaitMode", "Normal"));
    osq.Click("bnRunStop");
    ASSERT_TRUE(WaitUntil([this] { return osq.Property("bnRunStop", "state") == "stopped"; }));
    bench.SetInput(0, simspec::Dc(1.2));
    osq.Click("bnRunStop");
    // A force counts only for the acquisition that is under way, and that takes a moment to start.
    EXPECT_TRUE(WaitUntil([this] {
        osq.Click("bnForceTrig");
        return Reads(1.2);
    }));
}

TEST(InstrumentStartup, WarnsOfASlowPortAndDamagedCalibrationAndGoesOn) {
    SimBench bench;
    bench.Set("usbType", 2);
    bench.SetFaults({"badGain"});
    const VirtualScreen screen;
    RunningProgram osq(screen);
    osq.Answer("please use a USB 3.0 cable", "OK");
    osq.Answer("Calibration data corrupted", "OK");
    osq.AwaitMainWindow();
}

}  // namespace
