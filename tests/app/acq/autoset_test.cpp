#include "app/acq/autoset.h"

#include <gtest/gtest.h>

#include "app/acq/acq_engine.h"
#include "common/trigger/trig_param_set.h"
#include "tests/support/panel_builder.h"
#include "tests/support/sim/sim_acquire.h"
#include "tests/support/wait_until.h"

namespace {

using namespace std::chrono_literals;

constexpr AutosetPace kQuickPace{.poll = 1ms, .settle = 1ms, .betweenReads = 1ms};

TEST(JudgeScale, NeedsTheWholeSwingOnScreenAndMoreThanADivision) {
    struct Case {
        qint64 maximumUv, minimumUv, voltDivUv;
        double offsetDiv;
        ScaleFit fit;
    };
    // x10 probe: the smallest swing that counts is 40 mV at the tip.
    const Case cases[] = {
        {1'000'000, -1'000'000, 500'000, 0, ScaleFit::Found},
        {1'000'000, -1'000'000, 200'000, 0, ScaleFit::Overflows},  // 4 divisions are 0.8 V
        {1'000'000, -1'000'000, 500'000, 2, ScaleFit::Overflows},  // the top is 2 divisions up
        {1'000'000, -1'000'000, 1'000'000, 0, ScaleFit::Found},
        {1'000'000, -1'000'000, 2'000'000, 0, ScaleFit::TooSmall},  // exactly one division is not more
        {1'000'000, -1'000'000, 5'000'000, 0, ScaleFit::TooSmall},
        {10'000, -10'000, 20'000, 0, ScaleFit::TooSmall},  // a division high, but below 40 mV
        {30'000, -30'000, 20'000, 0, ScaleFit::Found},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JudgeScale(c.maximumUv, c.minimumUv, c.voltDivUv, c.offsetDiv, 10), c.fit)
            << c.maximumUv << " at " << c.voltDivUv;
    }
}

TEST(AutosetTimeDiv, IsTheFirstStepThatHoldsAPeriod) {
    const QList<qint64> table = {1'000'000, 2'000'000, 4'000'000, 10'000'000, 100'000'000, 1'000'000'000};
    EXPECT_EQ(AutosetTimeDiv(table, 800e3), 2'000'000);  // 1.25 µs
    EXPECT_EQ(AutosetTimeDiv(table, 1e6), 1'000'000);
    EXPECT_EQ(AutosetTimeDiv(table, 1e9), 1'000'000);
    // Slower than the table can show: 100 µs/div, the longest step below it.
    EXPECT_EQ(AutosetTimeDiv({1'000'000, 10'000'000}, 1), 10'000'000);
    EXPECT_EQ(AutosetTimeDiv(table, 0), 100'000'000);
}

class Autoset : public testing::Test {
protected:
    void Open(const QJsonArray& inputs) {
        bench.emplace(QList<QJsonObject>{simspec::Unit(inputs)});
        hardware.emplace();
        ASSERT_EQ(OpenAllUnits(*hardware, *bench), 1);
        panel.AdoptTrigParams(triggers.Codes(), triggers.Objects());
        panel.sampleRateTable = {100'000'000, 250'000'000, 1'000'000'000};
        panel.SetTimeDiv(1'000'000'000);
    }

    std::optional<SimBench> bench;
    std::optional<OsqHwCtrl> hardware;
    TrigParamSet triggers;
    CtrlPanelParam panel = MakePanel();
    AbortFlag abort = false;
};

TEST_F(Autoset, FindsTheScaleLevelAndTimeBaseOfASine) {
    // 2 Vpp at the tip of the x10 probe on the first channel.
    Open({simspec::Sine(800e3, 1.0)});
    const std::optional<AutosetResult> result = RunAutoset(*hardware, panel, abort, kQuickPace);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->voltDivUv[0], 500'000);
    EXPECT_EQ(result->timeDivPs, 2'000'000);
    ASSERT_TRUE(result->triggerLevelUv);
    EXPECT_NEAR(double(*result->triggerLevelUv), 0, 50'000);

    CtrlPanelParam applied = panel;
    ApplyAutoset(applied, *result);
    EXPECT_EQ(applied.voltDiv[0], 500'000);
    EXPECT_EQ(applied.timeDiv, 2'000'000);
    EXPECT_EQ(applied.trigSweep, panel.trigSweep);
}

TEST_F(Autoset, ASecondChannelTakesTheScaleOfTheFirstAndAFlatOneKeepsTheFinest) {
    Open({simspec::Sine(800e3, 1.0), simspec::Sine(1e6, 0.9), simspec::Dc(0)});
    panel.SetChannelOn(3, false);
    const std::optional<AutosetResult> result = RunAutoset(*hardware, panel, abort, kQuickPace);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->foundChannels, 2);
    EXPECT_EQ(result->voltDivUv[1], 500'000);
    // Not found, but given the scale of the signals that were.
    EXPECT_EQ(result->voltDivUv[2], 500'000);
    EXPECT_EQ(result->voltDivUv[3], 0);
}

TEST(AutosetTask, FindsTheSinesOfTheDemoUnit) {
    OsqHwCtrl hardware;
    ASSERT_EQ(hardware.OpenDevices({hardware.ScanDemoDevices().first().serial}), 1);
    TrigParamSet triggers;
    CtrlPanelParam panel = MakePanel();
    panel.AdoptTrigParams(triggers.Codes(), triggers.Objects());
    panel.trigSweep = TrigSweep::Normal;
    panel.SetDataGenOn(true);
    AcqEngine engine(&hardware, nullptr, nullptr);
    engine.SetCallbacks({.settings = [&] { return panel; }});
    engine.SetAutosetPace(kQuickPace);

    // Four sines of 1 kHz and 1 V peak: 2 V from peak to peak is 4 divisions of 0.5 V, and a period fits 1 ms.
    engine.StartAutoset();
    ASSERT_TRUE(WaitUntil([&] { return engine.IsAutosetIdle(); }));
    EXPECT_TRUE(engine.AutosetSucceeded());
    const std::optional<AutosetResult> result = engine.GetAutosetParam();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->foundChannels, 4);
    EXPECT_EQ(result->voltDivUv[0], 500'000);
    ASSERT_TRUE(result->triggerLevelUv);
    EXPECT_NEAR(double(*result->triggerLevelUv), 0, 50'000);
    EXPECT_EQ(result->timeDivPs, AutosetTimeDiv(panel.timeDivTable, 1000));
}

TEST(AutosetTask, AnAbortEndsItWithoutAResult) {
    SimBench bench({simspec::Unit({simspec::Sine(800e3, 1.0)})});
    OsqHwCtrl hardware;
    ASSERT_EQ(OpenAllUnits(hardware, bench), 1);
    TrigParamSet triggers;
    CtrlPanelParam panel = MakePanel();
    panel.AdoptTrigParams(triggers.Codes(), triggers.Objects());
    AcqEngine engine(&hardware, nullptr, nullptr);
    engine.SetCallbacks({.settings = [&] { return panel; }});

    engine.StartAutoset();
    engine.AbortAutoset(true);
    EXPECT_TRUE(engine.IsAutosetIdle());
    EXPECT_FALSE(engine.AutosetSucceeded());
}

TEST(CalibrationTask, ReportsWhatTheHardwareAnswered) {
    // The demo unit cannot be calibrated.
    OsqHwCtrl hardware;
    ASSERT_EQ(hardware.OpenDevices({hardware.ScanDemoDevices().first().serial}), 1);
    AcqEngine engine(&hardware, nullptr, nullptr);
    engine.SetCallbacks({.settings = [] { return MakePanel(); }});
    engine.StartCalibration(AcqEngine::CalibrationKind::SignalPath);
    ASSERT_TRUE(WaitUntil([&] { return engine.IsCalibrationIdle(); }));
    EXPECT_FALSE(engine.CalibrationSucceeded());
}

}  // namespace
