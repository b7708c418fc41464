#pragma once

#include <atomic>
#include <chrono>

/// Every wait and time-out of the hardware library goes through this clock.
///
/// With the environment variable OSQ_HW_CLOCK_SPEED set to n, a wait lasts an n-th of its time and counts in full.
/// Time that passes outside a wait counts as it is, so a busy machine does not make a time-out come early.
namespace hwclock {

using Milliseconds = std::chrono::milliseconds;

/// Reads the speed from the environment.
void Configure();

void Sleep(Milliseconds time);

/// Measures the time of a polling loop on one thread.
class Stopwatch {
public:
    void Sleep(Milliseconds time);
    Milliseconds Elapsed() const;

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

/// Tells any thread whether another has shown a sign of life lately. It counts the waits of all threads.
class Watchdog {
public:
    Watchdog() { Restart(); }

    void Restart();
    Milliseconds Elapsed() const;

private:
    std::atomic<std::chrono::steady_clock::time_point> m_start;
};

}  // namespace hwclock
