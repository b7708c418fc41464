#include <future>

#include "app/context/host_callbacks.h"
#include "tests/app/controls/scope_fixture.h"

namespace {

using FrameHandOver = ScopeFixture;

TEST_F(FrameHandOver, ADrawPassGetsAFrameWithItsOwnResults) {
    const ScopeContext::SuspendGuard suspended(context);
    WfmSubWnd& tab = *context.CurrentWfmSubWnd();
    const DisplayCallbacks host = MakeDisplayCallbacks(context);
    std::promise<void> started;
    std::promise<void> overtaken;

    std::unique_lock handOver = LockFrameHandOver();
    auto resultsDrawn = std::async(std::launch::async, [&] {
        host.lockFrame(true);
        started.set_value();
        overtaken.get_future().wait();
        const int count = host.mathResults().size();
        host.lockFrame(false);
        return count;
    });
    tab.SetMathResults({WAVE_CAL_DATA()});
    handOver.unlock();

    started.get_future().wait();
    tab.SetMathResults({WAVE_CAL_DATA(), WAVE_CAL_DATA()});
    overtaken.set_value();
    EXPECT_EQ(resultsDrawn.get(), 1);
}

}  // namespace
