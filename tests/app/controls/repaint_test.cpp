#include <QSignalSpy>

#include "tests/app/controls/scope_fixture.h"

namespace {

/// Counts the paint events of the widgets that it watches.
struct PaintCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
    int paints = 0;
};

using Repaint = ScopeFixture;

TEST_F(Repaint, AStoppedScreenIsPaintedOnlyWhenSomethingThatItShowsChanges) {
    window.resize(1280, 800);
    window.show();
    WfmSubWnd& tab = *context.CurrentWfmSubWnd();
    ASSERT_TRUE(WaitUntil([&] { return context.HasStateFlag(ScopeState::kFramePresent); }));
    context.Edit([](CtrlPanelParam& p) {
        p.runState = RunState::Stopped;
        return Change::kReacquire;
    });

    PaintCounter counter;
    tab.findChild<QWidget*>("wdWave")->installEventFilter(&counter);
    QTimer* clock = run.findChild<QTimer*>();
    ASSERT_NE(clock, nullptr);
    QSignalSpy ticks(clock, &QTimer::timeout);
    // Quiet: the clock has ticked ten times since the last paint.
    const auto quiet = [&] {
        int seen = counter.paints;
        qsizetype since = ticks.count();
        return [&counter, &ticks, seen, since]() mutable {
            if (counter.paints != seen) {
                seen = counter.paints;
                since = ticks.count();
            }
            return ticks.count() - since >= 10;
        };
    };
    ASSERT_TRUE(WaitUntil(quiet())) << "painted at every tick of the clock";
    const int painted = counter.paints;

    // An edit that asks for no new pass: only the clock's comparison can notice it.
    tab.EditCtrlParam([](CtrlPanelParam& p) {
        p.cursorMode[0] ^= CursorBit::kTime;
        return Change::kNone;
    });
    EXPECT_TRUE(WaitUntil([&] { return counter.paints > painted; }));
    EXPECT_TRUE(WaitUntil(quiet()));
}

}  // namespace
