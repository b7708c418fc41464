#include "hwctrl/sdk/measure/level_analysis.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace {

constexpr int kMin12BitCode = -2048;
constexpr int kMax12BitCode = 2047;
/// A code that more than this share of the samples have is a plateau.
constexpr double kPlateauShare = 0.05;
/// The search ends when more than this many codes beyond a plateau were rarer than it.
constexpr int kPlateauLookAhead = 5;
/// A cycle's states change at 30 % and 70 % of the amplitude.
constexpr double kCycleHysteresis = 0.2;

struct Bin {
    int code;
    int count;
};

/// The codes that occur, ascending.
std::vector<Bin> Histogram(const SdkMeasChannel& channel, int minimum, int maximum) {
    std::vector<int> counts(maximum - minimum + 1);
    for (int i = channel.range.start; i < channel.range.end; ++i) {
        ++counts[channel.codes[i] - minimum];
    }
    std::vector<Bin> bins;
    for (int code = minimum; code <= maximum; ++code) {
        if (const int count = counts[code - minimum]) {
            bins.push_back({code, count});
        }
    }
    return bins;
}

/// The level on one side of the mean: the outermost plateau, or without one the outermost peak of the histogram.
/// `bins` run from that side (`side` is 1 above the mean and -1 below) to the other. `clipCode` is never a peak.
int SettledLevel(const std::vector<Bin>& bins, int side, int mean, int plateauCount, int clipCode) {
    Bin best{mean, 0};
    std::optional<int> firstPeak;
    int seen = 0;
    // The mean lies within the bins, so a bin on this side of it is never the last.
    for (int rarer = 0; side * bins[seen].code > side * mean && rarer <= kPlateauLookAhead; ++seen) {
        const Bin& bin = bins[seen];
        if (bin.count > best.count) {
            best = bin;
            rarer = 0;
        } else if (best.count > plateauCount) {
            ++rarer;
        }
        if (!firstPeak && bin.count > bins[seen + 1].count && bin.code != clipCode) {
            firstPeak = bin.code;
        }
    }
    return best.count < plateauCount && seen > kPlateauLookAhead ? firstPeak.value_or(best.code) : best.code;
}

bool HistogramLevels(SdkMeasChannel& channel, int minimum, int maximum) {
    const bool narrow = !channel.codes.IsUnsigned() && maximum <= kMax12BitCode;
    if (narrow && minimum < kMin12BitCode) {
        return false;
    }
    const int clipCode = narrow ? kMax12BitCode : channel.codes.IsUnsigned() ? UINT16_MAX : INT16_MAX;
    const auto plateauCount = static_cast<int>(channel.range.Length() * kPlateauShare);
    std::vector<Bin> bins = Histogram(channel, minimum, maximum);
    channel.base = SettledLevel(bins, -1, channel.mean, plateauCount, clipCode);
    std::ranges::reverse(bins);
    channel.top = SettledLevel(bins, 1, channel.mean, plateauCount, clipCode);
    channel.raw[OSQ_SDK_PEAK_TO_PEAK] = maximum - minimum;
    channel.raw[OSQ_SDK_AMPLITUDE] = channel.Amplitude();
    return true;
}

void FindCycle(SdkMeasChannel& channel) {
    constexpr size_t kChangesOfCycle = 3;
    const double middle = (channel.top + channel.base) / 2.0;
    const auto low = static_cast<int>(middle - kCycleHysteresis * channel.Amplitude());
    const auto high = static_cast<int>(middle + kCycleHysteresis * channel.Amplitude());

    std::vector<int> changes;
    int state = 0;  // 1 high, -1 low, 0 not known yet
    for (int i = channel.range.start; i < channel.range.end && changes.size() < kChangesOfCycle; ++i) {
        const int next = channel.codes[i] > high ? 1 : channel.codes[i] < low ? -1 : state;
        if (state != 0 && next != state) {
            changes.push_back(i);
        }
        state = next;
    }
    if (changes.size() == kChangesOfCycle) {
        channel.cycle = {changes.front(), changes.back()};
        channel.raw[OSQ_SDK_CYCLE_MEAN] = channel.mean;
    }
    const bool onePulse = changes.size() == 2;
    channel.highPulseComplete = channel.cycle || (onePulse && state < 0);
    channel.lowPulseComplete = channel.cycle || (onePulse && state > 0);
}

}  // namespace

bool AnalyseLevels(SdkMeasChannel& channel) {
    const SdkCodes codes = channel.codes;
    int minimum = codes[channel.range.start];
    int maximum = minimum;
    int64_t sum = 0;
    for (int i = channel.range.start; i < channel.range.end; ++i) {
        minimum = std::min(minimum, codes[i]);
        maximum = std::max(maximum, codes[i]);
        sum += codes[i];
    }
    channel.mean = static_cast<int>(sum / channel.range.Length());
    channel.flat = maximum - minimum < SdkMeasChannel::kMinSwing;
    if (channel.flat) {
        channel.top = maximum;
        channel.base = minimum;
    } else if (HistogramLevels(channel, minimum, maximum)) {
        FindCycle(channel);
    } else {
        return false;
    }
    channel.raw[OSQ_SDK_MAXIMUM] = maximum;
    channel.raw[OSQ_SDK_MINIMUM] = minimum;
    channel.raw[OSQ_SDK_MEAN] = channel.mean;
    channel.raw[OSQ_SDK_TOP] = channel.top;
    channel.raw[OSQ_SDK_BASE] = channel.base;
    // Halfway between two histogram levels is rounded down, also below zero.
    channel.raw[OSQ_SDK_MIDDLE] = channel.flat ? channel.Middle() : channel.base + channel.Amplitude() / 2;
    return true;
}
