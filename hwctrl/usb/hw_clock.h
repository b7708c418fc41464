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

/// A wait for a part of a real unit to settle: FPGA start-up, relays, the EEPROM. It is slept as `Sleep` does unless a
/// taker is set, which is then called in its place, on the thread that rests.
void Rest(Milliseconds time);

using RestTaker = void (*)(Milliseconds time);
/// Lets a test see each rest instead of waiting it out; null waits again. Returns the taker before.
RestTaker SetRestTaker(RestTaker taker);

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
