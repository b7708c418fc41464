#include "app/acq/acq_engine.h"

#include <gtest/gtest.h>

#include "analysis/osq_analysis.h"
#include "common/trigger/trig_param_set.h"
#include "common/wave/frame_samples.h"
#include "tests/support/panel_builder.h"
#include "tests/support/sim/sim_acquire.h"
#include "tests/support/wait_until.h"

namespace {

/// An engine on a simulated unit with flat inputs, with the test in the place of the GUI.
class Engine : public testing::Test {
protected:
    Engine() {
        OpenAllUnits(hardware, bench);
        panel.AdoptTrigParams(triggers.Codes(), triggers.Objects());
        engine.SetCallbacks({.settings = [this] { return Settings(); }, .frameReady = [this] { ++frames; }});
    }

    CtrlPanelParam Settings() {
        const std::scoped_lock lock(mutex);
        CtrlPanelParam copy = panel;
        ++passes;
        if (const auto change = std::exchange(afterNextRead, {}))
            change();
        return copy;
    }

    void Change(const std::function<void()>& change) {
        const std::scoped_lock lock(mutex);
        change();
        engine.NotifyParamChanged();
    }

    bool Reaches(quint32 status) {
        return WaitUntil([&] { return engine.GetStatus() == status; });
    }
    bool IsArmed() const { return (engine.GetStatus() & AcqStatus::kPhaseMask) == AcqStatus::kArmed; }
    WAVE_DATA AwaitFrame(int number) {
        EXPECT_TRUE(WaitUntil([&] { return frames >= number && engine.PendingFrame(); }));
        return engine.PendingFrame().value_or(WAVE_DATA());
    }
    /// Gives the engine the chance to do what it must not.
    static void Linger() { std::this_thread::sleep_for(3 * AcqControl::kWaitSlice); }

    SimBench bench{{simspec::With(simspec::Unit(), "rollCounter", true)}};
    OsqHwCtrl hardware;
    TrigParamSet triggers;
    std::mutex mutex;
    CtrlPanelParam panel = MakePanel();
    std::function<void()> afterNextRead;
    std::atomic_int frames = 0;
    std::atomic_int passes = 0;
    AcqEngine engine{&hardware, nullptr, nullptr};
};

TEST_F(Engine, NormalSweepWaitsAndForceGivesOneFrame) {
    panel.trigSweep = TrigSweep::Normal;
    engine.Start();
    ASSERT_TRUE(WaitUntil([&] { return IsArmed(); }));
    Linger();
    EXPECT_TRUE(IsArmed());
    EXPECT_EQ(frames, 0);

    engine.RequestForceTrigger();
    EXPECT_TRUE(AwaitFrame(1).complete);
    engine.ReleaseFrame();
    ASSERT_TRUE(WaitUntil([&] { return IsArmed(); }));
    Linger();
    EXPECT_EQ(frames, 1);
}

TEST_F(Engine, MathAndSpectrumSwitchedOnWhileArmedApplyToThatShot) {
    OsqAnalysis analysis{AnalysisHost()};
    AcqEngine analysing{&hardware, nullptr, &analysis};
    analysing.SetCallbacks({.settings = [this] { return Settings(); }});
    panel.trigSweep = TrigSweep::Normal;
    analysing.Start();
    ASSERT_TRUE(WaitUntil([&] { return passes > 0; }));
    {
        const std::scoped_lock lock(mutex);
        panel.mathSettings.items = {{.source1 = 0, .source2 = 1, .enabled = true}};
        panel.fftSettings.items[0].source = 0;
        panel.fftSettings.items[0].enabled = true;
    }
    ASSERT_TRUE(WaitUntil([&] { return analysing.RequestForceTrigger() && analysing.PendingFrame(); }));
    EXPECT_TRUE(analysis.GetMathWaveResult().value(0).valid);
    EXPECT_TRUE(analysis.GetFFTWaveResult().value(0).valid);
}

TEST_F(Engine, AutoSweepDeliversOneFrameForEachReleaseUntilStopped) {
    engine.Start();
    AwaitFrame(1);
    Linger();
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(engine.GetStatus(), 0x305U);

    engine.ReleaseFrame();
    AwaitFrame(2);
    Change([&] { panel.runState = RunState::Stopped; });
    EXPECT_TRUE(Reaches(0x400));
    EXPECT_FALSE(engine.PendingFrame());
}

TEST_F(Engine, AFrameOutlivesTheRearmThatWithdrawsIt) {
    engine.Start();
    const WAVE_DATA held = AwaitFrame(1);
    const std::vector<uint8_t> bytes(held.UnitBytes(0).begin(), held.UnitBytes(0).end());
    Change([&] { panel.SetVoltOffset(-3, 0); });
    EXPECT_FALSE(std::ranges::equal(AwaitFrame(2).UnitBytes(0), bytes));
    EXPECT_TRUE(std::ranges::equal(held.UnitBytes(0), bytes));
}

TEST_F(Engine, AChangeRightAfterTheSettingsWereReadIsNotLost) {
    panel.trigSweep = TrigSweep::Normal;
    afterNextRead = [&] {
        panel.trigSweep = TrigSweep::Auto;
        engine.NotifyParamChanged();
    };
    engine.Start();
    EXPECT_TRUE(AwaitFrame(1).complete);
}

TEST_F(Engine, SuspendsNestAndKeepTheEngineFromTheHost) {
    panel.trigSweep = TrigSweep::Normal;
    engine.Suspend(true);
    engine.Suspend(false);
    engine.Start();
    ASSERT_TRUE(WaitUntil([&] { return IsArmed(); }));
    engine.Suspend(true);
    engine.Suspend(true);
    const int passesBefore = passes;
    Change([&] { panel.trigSweep = TrigSweep::Auto; });
    engine.Suspend(false);
    Linger();
    EXPECT_EQ(passes, passesBefore);
    EXPECT_EQ(engine.GetStatus(), 0x400U);
    engine.Suspend(false);
    EXPECT_TRUE(AwaitFrame(1).complete);
}

TEST_F(Engine, FramesResumeAfterTheUnitWasUnplugged) {
    for (const bool roll : {false, true}) {
        const int atStart = frames;
        Change([&] { panel.SetRollMode(roll); });
        engine.Start();
        AwaitFrame(atStart + 1);
        bench.Unplug();
        ASSERT_TRUE(WaitUntil([&] {
            engine.ReleaseFrame();
            return !engine.IsDeviceAlive();
        }));

        bench.Replug();
        engine.Suspend(true);
        EXPECT_TRUE(hardware.ReconnectDevice());
        const int before = frames;
        engine.NotifyParamChanged();
        engine.Suspend(false);
        EXPECT_EQ(AwaitFrame(before + 1).IsRoll(), roll);
    }
}

TEST_F(Engine, RollGrowsOneWindowAndEndsWithItsMode) {
    panel.SetRollMode(true);
    engine.Start();
    const WAVE_DATA first = AwaitFrame(1);
    EXPECT_TRUE(first.IsRoll() && engine.IsStreamingArmed());
    EXPECT_EQ(engine.GetStatus(), 0x500U);

    engine.Suspend(true);
    engine.ReleaseFrame();
    engine.Suspend(false);
    const WAVE_DATA second = AwaitFrame(2);
    ASSERT_GT(second.UnitBytes(0).size(), first.UnitBytes(0).size());
    // The unit sends the number of each sample, so one that is lost or doubled shows.
    const SampleView samples = AnalogSamples(second, 3);
    for (qint64 index = 0; index < samples.Count(); ++index)
        ASSERT_EQ(samples.At(index), index & 0xFF) << index;

    Change([&] { panel.SetRollMode(false); });
    EXPECT_TRUE(WaitUntil([&] { return engine.PendingFrame() && !engine.PendingFrame().value_or(first).IsRoll(); }));
    EXPECT_FALSE(engine.IsStreamingArmed());
}

}  // namespace
