#include "hwctrl/usb/hw_clock.h"

#include <sys/prctl.h>

#include <algorithm>
#include <thread>

#include <QtGlobal>

namespace hwclock {
namespace {

using Clock = std::chrono::steady_clock;

std::atomic<int> speed = 1;
/// The system lets a sleep of a thread run late by this much, so that it can wake several at once.
constexpr std::chrono::microseconds kTimerSlack{50};
std::atomic<Clock::rep> skippedByAllThreads = 0;
std::atomic<RestTaker> restTaker = nullptr;

/// Sleeps a wait that is shorter than the timer slack with a slack of its own size. A yield in its place returns at
/// once on an idle machine, but on a busy one lasts until every other thread on the processor has had its turn,
/// milliseconds each time.
void SleepShort(Clock::duration time) {
    const auto slack = static_cast<unsigned long>(prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0));
    prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(std::max<Clock::rep>(1, time.count())), 0, 0, 0);
    std::this_thread::sleep_for(std::max<Clock::duration>(time, std::chrono::nanoseconds(1)));
    prctl(PR_SET_TIMERSLACK, slack, 0, 0, 0);
}

/// Returns the part of `time` that was not really waited.
Clock::duration SleepShortened(Clock::duration time) {
    const Clock::duration waited = time / speed.load();
    if (waited < kTimerSlack) {
        SleepShort(waited);
    } else {
        std::this_thread::sleep_for(waited);
    }
    skippedByAllThreads += (time - waited).count();
    return time - waited;
}

Clock::time_point SharedNow() {
    return Clock::now() + Clock::duration(skippedByAllThreads.load());
}

}  // namespace

void Configure() {
    speed = std::max(1, qEnvironmentVariableIntValue("OSQ_HW_CLOCK_SPEED"));
}

void Sleep(Milliseconds time) {
    SleepShortened(time);
}

void Rest(Milliseconds time) {
    if (const RestTaker taker = restTaker.load()) {
        taker(time);
    } else {
        SleepShortened(time);
    }
}

RestTaker SetRestTaker(RestTaker taker) {
    return restTaker.exchange(taker);
}

void Stopwatch::Sleep(Milliseconds time) {
    m_start -= SleepShortened(time);
}

Milliseconds Stopwatch::Elapsed() const {
    return std::chrono::duration_cast<Milliseconds>(Clock::now() - m_start);
}

void Watchdog::Restart() {
    m_start = SharedNow();
}

Milliseconds Watchdog::Elapsed() const {
    return std::chrono::duration_cast<Milliseconds>(SharedNow() - m_start.load());
}

}  // namespace hwclock
