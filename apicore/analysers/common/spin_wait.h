#pragma once

#include <chrono>
#include <thread>

namespace ev {

/// How long a thread that hands work to another, or waits for it back, looks for it before it sleeps. Work comes back
/// to back in a validation run, where waking a sleeping thread costs more than most of the pieces it is woken for; an
/// idle program spins this long once and then sleeps.
inline constexpr std::chrono::microseconds kHandOffSpin{500};

/// Lets the core's other work, or a sibling thread of the same core, run while a thread spins.
inline void SpinPause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

/// Spins until `ready` holds or `deadline` has passed: whether it holds. It gives way every few pauses, so that a
/// thread that waits for a core, the one that it waits for among them, runs first when there are more threads than
/// cores.
template <typename Ready>
bool SpinUntil(Ready&& ready, std::chrono::steady_clock::time_point deadline) {
    constexpr int kPausesAYield = 64;
    while (true) {
        for (int pause = 0; pause < kPausesAYield; ++pause) {
            if (ready()) {
                return true;
            }
            SpinPause();
        }
        std::this_thread::yield();
        if (std::chrono::steady_clock::now() >= deadline) {
            return ready();
        }
    }
}

/// Spins until `ready` holds, for up to `kHandOffSpin`: whether it holds.
template <typename Ready>
bool SpinBriefly(Ready&& ready) {
    return SpinUntil(ready, std::chrono::steady_clock::now() + kHandOffSpin);
}

}  // namespace ev
