#include "hwctrl/usb/hw_clock.h"

#include <algorithm>
#include <thread>

#include <QtGlobal>

namespace hwclock {
namespace {

using Clock = std::chrono::steady_clock;

std::atomic<int> speed = 1;
/// Shorter sleeps last this long all the same, so they only yield.
constexpr std::chrono::microseconds kTimerSlack{50};
std::atomic<Clock::rep> skippedByAllThreads = 0;
std::atomic<RestTaker> restTaker = nullptr;

/// Returns the part of `time` that was not really waited.
Clock::duration SleepShortened(Clock::duration time) {
    const Clock::duration waited = time / speed.load();
    if (waited < kTimerSlack) {
        std::this_thread::yield();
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
