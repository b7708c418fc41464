#include "hwctrl/sdk/measure/meas_algorithms.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr double kLowRatio = 0.1;
constexpr double kHighRatio = 0.9;
constexpr double kPercent = 100;

enum Direction { kRising = 1, kFalling = -1 };

/// A channel in which the edges of one direction rise: for the falling ones, codes and levels are negated.
struct Upright {
    Upright(SdkMeasChannel& channel, Direction direction)
        : codes(channel.codes),
          sign(direction),
          top(direction == kRising ? channel.top : -channel.base),
          base(direction == kRising ? channel.base : -channel.top),
          low(sign * channel.Level(direction == kRising ? kLowRatio : kHighRatio)),
          high(sign * channel.Level(direction == kRising ? kHighRatio : kLowRatio)),
          edge(direction == kRising ? channel.rise : channel.fall),
          otherEdge(direction == kRising ? channel.fall : channel.rise),
          edgeTime(channel.raw[direction == kRising ? OSQ_SDK_RISE_TIME : OSQ_SDK_FALL_TIME]) {}

    int operator[](int index) const { return sign * codes[index]; }
    /// Where the line from the sample before `index` to that at `index` has the level.
    double Interpolate(int index, int level) const {
        const int before = (*this)[index - 1];
        return index - 1 + static_cast<double>(level - before) / ((*this)[index] - before);
    }
    double PercentOfAmplitude(int codeSpan) const { return kPercent * codeSpan / (top - base); }

    SdkCodes codes;
    int sign, top, base, low, high;
    SdkMeasRange& edge;
    const SdkMeasRange& otherEdge;
    std::optional<double>& edgeTime;
};

/// The crossing in the step that ends at `index`; `index` itself when there is none before it.
double InterpolateCrossing(const Upright& s, int index, int level) {
    if (index < 1) {
        return index;
    }
    if (s[index - 1] == level) {
        return index - 1;
    }
    const bool crosses = std::min(s[index - 1], s[index]) < level && level < std::max(s[index - 1], s[index]);
    return crosses ? s.Interpolate(index, level) : index;
}

double FindMidCrossing(const Upright& s) {
    const auto [start, end] = s.edge;
    const int level = (s[start] + s[end]) / 2;
    for (int i = start + 1; i <= end; ++i) {
        if (s[i - 1] < level && level <= s[i]) {
            return s.Interpolate(i, level);
        }
    }
    return start + (end - start) / 2;
}

void MeasFrequencyPeriod(SdkMeasChannel& channel) {
    if (!channel.cycle) {
        return;
    }
    // The cycle ends where the signal is back at the level of its first sample. Its state changes there, so it moves.
    const Upright s(channel, kRising);
    const double period = s.Interpolate(channel.cycle->end, s[channel.cycle->start]) - channel.cycle->start;
    channel.raw[OSQ_SDK_PERIOD] = period;
    channel.raw[OSQ_SDK_FREQUENCY] = channel.sampleRate / period;
}

/// Whether the channel has an edge in that direction.
bool MeasEdgeTime(SdkMeasChannel& channel, Direction direction) {
    const Upright s(channel, direction);
    std::optional<int> begin;
    int previous = INT_MAX;
    for (int i = channel.range.start; i < channel.range.end && !channel.flat && !s.edgeTime; previous = s[i++]) {
        const bool leavesLow = (previous < s.low && s[i] > s.low) || s[i] == s.low;
        if (leavesLow) {
            begin = s[i] >= s.high ? std::max(i - 1, 0) : i;
        }
        if (begin && s[i] >= s.high && (leavesLow || previous < s.high)) {
            const double from = InterpolateCrossing(s, *begin, s.low);
            const double to = InterpolateCrossing(s, i, s.high);
            s.edgeTime = (to < from ? i : to) - from;
            s.edge = {*begin, i};
        }
    }
    return s.edgeTime.has_value();
}

void MeasDutyWidth(SdkMeasChannel& channel) {
    const SdkMeasRange window = channel.cycle.value_or(channel.range);
    int high = 0;
    for (int i = window.start; i < window.end; ++i) {
        high += channel.codes[i] > channel.Middle();
    }
    const int low = window.Length() - high;
    if (channel.cycle) {
        channel.raw[OSQ_SDK_POSITIVE_DUTY] = kPercent * high / window.Length();
        channel.raw[OSQ_SDK_NEGATIVE_DUTY] = kPercent * low / window.Length();
    }
    if (channel.highPulseComplete) {
        channel.raw[OSQ_SDK_POSITIVE_WIDTH] = high;
    }
    if (channel.lowPulseComplete) {
        channel.raw[OSQ_SDK_NEGATIVE_WIDTH] = low;
    }
}

/// In volts, cut to whole millivolts.
double MeasRms(const SdkMeasChannel& channel, SdkMeasRange window) {
    constexpr double kMvPerVolt = 1000;
    const double ground = channel.source.GroundCode();
    double sumOfSquares = 0;
    for (int i = window.start; i < window.end; ++i) {
        sumOfSquares += (channel.codes[i] - ground) * (channel.codes[i] - ground);
    }
    return std::trunc(channel.source.SpanVolts(std::sqrt(sumOfSquares / window.Length()) * kMvPerVolt)) / kMvPerVolt;
}

std::optional<double> MeasOvershoot(SdkMeasChannel& channel, Direction direction) {
    const Upright s(channel, direction);
    if (channel.Amplitude() < SdkMeasChannel::kMinSwing) {
        return std::nullopt;
    }
    const int middle = direction * channel.mean;
    bool crossed = false;
    int previous = INT_MAX;
    int peak = INT_MIN;
    for (int i = channel.range.start; i < channel.range.end; previous = s[i++]) {
        if (s[i] == middle || (previous < middle && middle < s[i])) {
            crossed = true;
        } else if (crossed && previous >= s.top && s[i] <= s.top) {
            if (peak > s[i] + 1) {
                return s.PercentOfAmplitude(peak - s.top);
            }
        } else if (crossed && previous > middle && middle > s[i] && peak > middle + SdkMeasChannel::kMinSwing) {
            break;
        }
        peak = std::max(peak, s[i]);
    }
    return std::nullopt;
}

/// Walks back from the edge, at most halfway to an opposite edge before it.
std::optional<double> MeasPreshoot(SdkMeasChannel& channel, Direction direction) {
    const Upright s(channel, direction);
    if (channel.Amplitude() < SdkMeasChannel::kMinSwing) {
        return std::nullopt;
    }
    const int64_t earliest =
        s.otherEdge.start < s.edge.start ? (int64_t{s.otherEdge.end} + s.edge.start) / 2 : channel.range.start;
    int previous = INT_MIN;
    int dip = INT_MAX;
    for (int i = s.edge.start - 1; i >= earliest; previous = s[i--]) {
        if (previous <= s.base && s[i] >= s.base && dip < s.base - 1) {
            return s.PercentOfAmplitude(s.base - dip);
        }
        dip = std::min(dip, s[i]);
    }
    return std::nullopt;
}

std::optional<double> MeasDelay(SdkMeasChannel& channel, SdkMeasChannel* reference, Direction direction) {
    if (!reference || !MeasEdgeTime(*reference, direction) || !MeasEdgeTime(channel, direction)) {
        return std::nullopt;
    }
    return FindMidCrossing({channel, direction}) - FindMidCrossing({*reference, direction});
}

/// From the delay of whichever measured edge comes first.
std::optional<double> MeasPhase(SdkMeasChannel& channel, SdkMeasChannel* reference) {
    constexpr double kDegreesPerPeriod = 360;
    const std::optional<double> period = channel.raw[OSQ_SDK_PERIOD];
    const bool hasRise = channel.raw[OSQ_SDK_RISE_TIME].has_value();
    if (!period || (!hasRise && !channel.raw[OSQ_SDK_FALL_TIME])) {
        return std::nullopt;
    }
    const Direction direction = hasRise && channel.rise.start < channel.fall.start ? kRising : kFalling;
    const std::optional<double> delay = MeasDelay(channel, reference, direction);
    return delay ? std::optional(*delay * -kDegreesPerPeriod / *period) : std::nullopt;
}

std::optional<double> MeasAverageFrequency(const SdkMeasChannel& channel) {
    const int low = channel.Level(0.45);
    const int high = channel.Level(0.55);
    const bool startsHigh = channel.codes[channel.range.start] >= channel.Middle();
    bool isHigh = startsHigh;
    int marks = 0;
    SdkMeasRange marked;
    for (int i = channel.range.start; i < channel.range.end && !channel.flat; ++i) {
        if (isHigh ? channel.codes[i] <= low : channel.codes[i] >= high) {
            if (isHigh == startsHigh) {
                marked = {marks++ == 0 ? i : marked.start, i};
            }
            isHigh = !isHigh;
        }
    }
    return marks > 1 ? std::optional(channel.sampleRate / marked.Length() * (marks - 1)) : std::nullopt;
}

void MeasEdgeCounts(SdkMeasChannel& channel) {
    if (channel.flat) {
        return;
    }
    const int low = channel.Level(kLowRatio);
    const int high = channel.Level(kHighRatio);
    bool isHigh = channel.codes[channel.range.start] > channel.Middle();
    int rises = 0;
    int falls = 0;
    for (int i = channel.range.start; i < channel.range.end; ++i) {
        if (isHigh ? channel.codes[i] < low : channel.codes[i] > high) {
            ++(isHigh ? falls : rises);
            isHigh = !isHigh;
        }
    }
    channel.raw[OSQ_SDK_RISING_EDGES] = rises;
    channel.raw[OSQ_SDK_FALLING_EDGES] = falls;
    channel.raw[OSQ_SDK_EDGES] = rises + falls;
}

}  // namespace

void MeasureType(int type, SdkMeasChannel& channel, SdkMeasChannel* reference) {
    std::optional<double>& result = channel.raw[type];
    if (result) {
        return;
    }
    switch (type) {
    case OSQ_SDK_FREQUENCY:
    case OSQ_SDK_PERIOD: MeasFrequencyPeriod(channel); break;
    case OSQ_SDK_RMS: result = MeasRms(channel, channel.range); break;
    case OSQ_SDK_CYCLE_RMS: result = channel.cycle ? MeasRms(channel, *channel.cycle) : channel.raw[OSQ_SDK_RMS]; break;
    case OSQ_SDK_POSITIVE_DUTY:
    case OSQ_SDK_NEGATIVE_DUTY:
    case OSQ_SDK_POSITIVE_WIDTH:
    case OSQ_SDK_NEGATIVE_WIDTH: MeasDutyWidth(channel); break;
    case OSQ_SDK_RISE_TIME: MeasEdgeTime(channel, kRising); break;
    case OSQ_SDK_FALL_TIME: MeasEdgeTime(channel, kFalling); break;
    case OSQ_SDK_POSITIVE_OVERSHOOT: result = MeasOvershoot(channel, kRising); break;
    case OSQ_SDK_NEGATIVE_OVERSHOOT: result = MeasOvershoot(channel, kFalling); break;
    case OSQ_SDK_RISE_DELAY: result = MeasDelay(channel, reference, kRising); break;
    case OSQ_SDK_FALL_DELAY: result = MeasDelay(channel, reference, kFalling); break;
    case OSQ_SDK_RISE_PRESHOOT: result = MeasPreshoot(channel, kRising); break;
    case OSQ_SDK_FALL_PRESHOOT: result = MeasPreshoot(channel, kFalling); break;
    case OSQ_SDK_PHASE: result = MeasPhase(channel, reference); break;
    case OSQ_SDK_AVERAGE_FREQUENCY: result = MeasAverageFrequency(channel); break;
    case OSQ_SDK_RISING_EDGES:
    case OSQ_SDK_FALLING_EDGES:
    case OSQ_SDK_EDGES: MeasEdgeCounts(channel); break;
    default: break;  // the levels are all there is to these
    }
}
