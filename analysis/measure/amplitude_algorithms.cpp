#include <climits>
#include <cmath>

#include "analysis/measure/algorithms.h"

namespace {

double VoltsOfSpan(double codes, const CH_SCALE& scale) {
    return codes * scale.gain * scale.probeRatio;
}

double LevelVolts(MeasType type, const MeasureLevelData& levels, const CH_SCALE& scale) {
    switch (type) {
    case MeasType::VMax: return scale.TipVolts(levels.maximum);
    case MeasType::VMin: return scale.TipVolts(levels.minimum);
    case MeasType::VHigh: return scale.TipVolts(levels.top);
    case MeasType::VLow: return scale.TipVolts(levels.base);
    case MeasType::VMid: return scale.TipVolts(levels.middle);
    case MeasType::Vpp: return VoltsOfSpan(levels.Range(), scale);
    case MeasType::VAmplitude: return VoltsOfSpan(levels.Amplitude(), scale);
    default: return scale.TipVolts(levels.Mean());
    }
}

double RmsVolts(const MeasureLevelData& levels, const CH_SCALE& scale) {
    return std::hypot(scale.TipVolts(levels.exactMean), VoltsOfSpan(std::sqrt(levels.variance), scale));
}

/// Looks at the top of a signal or, with the codes negated, at its base, so that one scan serves both.
struct Side {
    Side(const MeasureLevelData& levels, bool isTop)
        : sign(isTop ? 1 : -1),
          settled(isTop ? levels.top : -levels.base),
          mean(sign * levels.Mean()),
          minSwing(levels.MinSwing()),
          codeStep(levels.codeStep) {}

    int sign;
    int settled;
    int mean;
    int minSwing;
    int codeStep;
};

/// The furthest point of a shoot, as its Side sees it.
struct Peak {
    int64_t point = 0;
    int height = INT_MIN;

    void Raise(int64_t at, int to) {
        if (to > height) {
            *this = {at, to};
        }
    }
};

/// The peak between passing the mean and coming back to the settled level.
std::optional<Peak> ScanOvershoot(const ChannelTrace& trace, PointRange range, Side side) {
    Peak peak;
    int64_t point = range.first;
    int previous = INT_MAX;
    bool passedMean = false;
    bool settled = false;
    TraceCursor(trace, range, ScanDirection::Forward).Find([&](int code) {
        const int height = side.sign * code;
        if (height == side.mean || (height > side.mean && previous < side.mean)) {
            passedMean = true;
        } else if (passedMean) {
            settled = previous >= side.settled && side.settled >= height;
            const bool fellBack = previous > side.mean && side.mean > height && peak.height > side.mean + side.minSwing;
            if (settled || fellBack) {
                return true;
            }
        }
        peak.Raise(point++, height);
        previous = height;
        return false;
    });
    return settled ? std::optional(peak) : std::nullopt;
}

/// Going back from the range's end, the first excursion of more than one code of the resolution in use beyond the
/// settled level.
std::optional<Peak> ScanPreshoot(const ChannelTrace& trace, PointRange range, Side side) {
    Peak peak;
    int64_t point = range.end - 1;
    int later = INT_MAX;
    const auto began = TraceCursor(trace, range, ScanDirection::Backward).Find([&](int code) {
        const int height = side.sign * code;
        if (later >= side.settled && height <= side.settled && peak.height > side.settled + side.codeStep) {
            return true;
        }
        peak.Raise(point--, height);
        later = height;
        return false;
    });
    return began ? std::optional(peak) : std::nullopt;
}

/// `scan` takes an edge and its reach, and gives the edge's peak.
template <typename Scan>
Measurement MeasureShoots(const MeasContext& context, MeasEdge kind, Side side, Scan scan) {
    const MeasureLevelData& levels = context.source.levels;
    Measurement result;
    if (levels.Amplitude() < levels.MinSwing() || context.Cycle().edges.empty()) {
        return result;
    }
    context.ForEachEdge(kind, [&](const Edge& edge, PointRange reach) {
        if (const std::optional<Peak> peak = scan(edge, reach)) {
            result.AddInstance(100.0 * (peak->height - side.settled) / levels.Amplitude(), context.MarkAt(edge),
                               TraceMark::At(context.source.trace, peak->point));
        }
    });
    return result;
}

}  // namespace

Measurement CalLevel(const MeasContext& context) {
    Measurement result;
    result.AddInstance(LevelVolts(context.item.type, context.source.levels, context.source.trace.Scale()));
    return result;
}

Measurement CalRMS(const MeasContext& context) {
    Measurement result;
    result.AddInstance(RmsVolts(context.source.levels, context.source.trace.Scale()));
    return result;
}

Measurement CalCycleLevel(const MeasContext& context) {
    const MeasureCycleData& cycle = context.Cycle();
    Measurement result;
    if (!cycle.IsFull()) {
        return result;
    }
    const ChannelTrace& trace = context.source.trace;
    const Edge& first = cycle.edges.front();
    const Edge& last = cycle.edges.back();
    const MeasureLevelData& levels = context.frame.Levels(trace, {first.Middle(), last.Middle()});
    const double volts = context.item.type == MeasType::CycleVrms ? RmsVolts(levels, trace.Scale())
                                                                  : trace.Scale().TipVolts(levels.exactMean);
    result.AddInstance(volts, TraceMark::At(trace, first.start), TraceMark::At(trace, last.end));
    return result;
}

Measurement CalOverShoot(const MeasContext& context) {
    const bool rising = context.item.type == MeasType::PositiveOvershoot;
    const Side side(context.source.levels, rising);
    return MeasureShoots(context, rising ? MeasEdge::Rising : MeasEdge::Falling, side,
                         [&](const Edge& edge, PointRange reach) {
                             return ScanOvershoot(context.source.trace, {edge.Middle(), reach.end}, side);
                         });
}

Measurement CalPreShoot(const MeasContext& context) {
    const bool rising = context.item.type == MeasType::RisePreshoot;
    const Side side(context.source.levels, !rising);
    std::optional<Peak> latest;
    return MeasureShoots(context, rising ? MeasEdge::Rising : MeasEdge::Falling, side,
                         [&](const Edge& edge, PointRange reach) {
                             // Beyond its reach the scan would only find again what the edge before has found.
                             const PointRange before{reach.first, edge.Middle() + 1};
                             if (const std::optional<Peak> peak = ScanPreshoot(context.source.trace, before, side)) {
                                 latest = peak;
                             }
                             return latest;
                         });
}
