#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

namespace bench {

/// The shortest of several runs of `work`, in milliseconds. A first run, which warms the caches, is not counted.
template <typename Work>
double BestMs(Work&& work, int runs = 5) {
    work();
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        best = std::min(best, taken.count());
    }
    return best;
}

/// The shortest runs of two pieces of work, in milliseconds, taken in turns after one of each that is not counted. For
/// work that waits on something shared, such as the disk, so that a spell of someone else's use falls on both alike.
template <typename First, typename Second>
std::pair<double, double> BestMsInTurns(First&& first, Second&& second, int runs = 5) {
    const auto timed = [](auto& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    first();
    second();
    std::pair best{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    for (int run = 0; run < runs; ++run) {
        best.first = std::min(best.first, timed(first));
        best.second = std::min(best.second, timed(second));
    }
    return best;
}

/// The time of one call of `work` in a steady run: the shortest of several runs of `count` calls in a row, each run
/// ending with `finish`, divided by `count`. For work that leaves the end of each call to another thread, which
/// overlaps with the next call and which `finish` waits for, so that every call is paid for in full.
constexpr int kSteadyCalls = 4;
constexpr int kSteadyRuns = 3;
/// That `BestMsEach` makes, the first run that warms the caches included.
constexpr int kSteadyCallsInAll = kSteadyCalls * (kSteadyRuns + 1);

template <typename Work, typename Finish>
double BestMsEach(Work&& work, Finish&& finish, int count = kSteadyCalls, int runs = kSteadyRuns) {
    return BestMs(
               [&] {
                   for (int call = 0; call < count; ++call) {
                       work();
                   }
                   finish();
               },
               runs) /
           count;
}

/// The median time of one call over several runs of `count` calls in a row, each run ending with `finish`. For
/// comparing two moments of one long run where a call's time has two modes (when another thread gets its turn), of
/// which the shortest run would pick either by chance.
template <typename Work, typename Finish>
double MedianMsEach(Work&& work, Finish&& finish, int count, int runs) {
    std::vector<double> each;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        for (int call = 0; call < count; ++call) {
            work();
        }
        finish();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        each.push_back(taken.count() / count);
    }
    const auto middle = each.begin() + runs / 2;
    std::nth_element(each.begin(), middle, each.end());
    return *middle;
}

/// Keeps the compiler from dropping the computation of a value that nothing reads.
template <typename T>
void Keep(const T& value) {
    asm volatile("" : : "g"(&value) : "memory");
}

inline void PrintRow(const char* name, double oursMs, double baselineMs) {
    std::printf("%s %.3f %.3f %.2f\n", name, oursMs, baselineMs, oursMs / baselineMs);
}

}  // namespace bench
