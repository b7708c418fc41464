#include <gmock/gmock.h>

#include "tests/display/test_screen.h"
#include "tests/support/wait_until.h"

using testing::ElementsAre;

namespace {

constexpr int kDraw = HostState::kFramePresent | HostState::kRepaintRequested;

WAVE_DATA SineFrame() {
    return FrameBuilder(10'000, 1'000'000).Analog(0, sig::Sine(1000, 2)).Build();
}

TEST(DrawPass, TakesTheHostsLocksInOrderAndReportsAfterReleasingThem) {
    TestScreen screen(SineFrame());
    screen.UseBareRow(100, 100);
    std::vector<std::string> calls;
    bool hasWindow = true;
    const auto lock = [&](const std::string& name) {
        return [&, name](bool on) {
            calls.push_back((on ? "+" : "-") + name);
            return hasWindow;
        };
    };
    DisplayCallbacks callbacks = screen.callbacks;
    callbacks.lockFrame = lock("frame");
    callbacks.lockDecode = lock("decode");
    callbacks.lockMath = lock("math");
    callbacks.lockFft = lock("fft");
    callbacks.passFinished = [&] { calls.emplace_back("done"); };
    screen.display.SetCallBackFnp(callbacks);

    EXPECT_FALSE(BoundsOf(screen.Draw(), kYellow).isNull());
    EXPECT_THAT(std::exchange(calls, {}),
                ElementsAre("+frame", "+decode", "+math", "+fft", "-fft", "-math", "-decode", "-frame", "done"));
    EXPECT_FALSE(screen.display.GetDrawCtrlParam().IsChanged(screen.panel));

    hasWindow = false;
    EXPECT_FALSE(BoundsOf(screen.Draw(), kYellow).isNull());
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("+frame"));

    hasWindow = true;
    screen.frame.complete = false;
    EXPECT_TRUE(BoundsOf(screen.Draw(), kYellow).isNull());
    EXPECT_THAT(calls, ElementsAre("+frame", "-frame"));
}

struct DrawThreadTest : testing::Test {
    DrawThreadTest() {
        screen.UseBareRow(200, 100);
        DisplayCallbacks& callbacks = screen.callbacks;
        callbacks.stateWord = [this] {
            ++polls;
            return state.load();
        };
        callbacks.lockFrame = [this](bool on) {
            on ? hostMutex.lock() : hostMutex.unlock();
            return true;
        };
        callbacks.passFinished = [this] { ++passes; };
        screen.display.SetCallBackFnp(callbacks);
    }

    /// The passes that run during three whole polls.
    int PassesInThreePolls() {
        const int before = passes;
        const int start = polls;
        EXPECT_TRUE(WaitUntil([&] { return polls > start + 3; }));
        return passes - before;
    }

    std::atomic<int> state = 0;
    std::atomic<int> polls = 0;
    std::atomic<int> passes = 0;
    std::mutex hostMutex;
    TestScreen screen{SineFrame()};
    OsqDisplay& display = screen.display;
};

TEST_F(DrawThreadTest, DrawsOnRequestUnlessSuspendedAndEndsWhenTheHostCloses) {
    state = HostState::kFramePresent;
    display.StartThDraw();
    display.StartThDraw();
    EXPECT_EQ(PassesInThreePolls(), 0);
    state = kDraw;
    EXPECT_GE(PassesInThreePolls(), 3);

    for (const bool suspend : {true, true, true, false, false}) {
        display.SetSuspend(suspend);
    }
    EXPECT_EQ(PassesInThreePolls(), 0);
    display.SetSuspend(false);
    EXPECT_GE(PassesInThreePolls(), 3);

    state = kDraw | HostState::kClosing;
    EXPECT_TRUE(WaitUntil([&] { return !display.IsThDrawRunning(); }));
    state = kDraw;
    display.StartThDraw();
    EXPECT_GE(PassesInThreePolls(), 3);
    display.StopThDraw(true);
    EXPECT_FALSE(display.IsThDrawRunning());
}

// Worth most under a thread sanitizer. The display is destroyed while its thread is drawing.
TEST_F(DrawThreadTest, SurvivesChangesResizesAndExportsWhileDrawing) {
    state = kDraw;
    display.StartThDraw();
    for (int round = 0; round < 60 || passes < 30; ++round) {
        {
            const std::lock_guard lock(hostMutex);
            screen.panel.horzPosition = round / 4 * 1'000'000;
            screen.panel.hurWord = round / 8 % 2 * 500;
            screen.UseLiveLayout({300 + round / 3 % 50, 200});
            // A caller may hold its frame lock, for which the draw thread may be waiting.
            PAINT_SETTING setting = screen.setting;
            display.GetImage(300, 200, screen.frame, {}, setting);
        }
        display.ThDrawWakeup();
        screen.Paint();
        display.AnalogChHitTest({100, 100}, screen.setting.DrawingRegion(0), 0, false, 10);
        if (round % 5 == 0) {
            display.SetSuspend(true);
            display.UpdateThDraw();
            display.SetSuspend(false);
            EXPECT_TRUE(display.Load(display.Save()));
            display.ClearWaveform();
            display.ClearPersist();
        }
    }
    EXPECT_TRUE(display.IsThDrawRunning());
}

}  // namespace
