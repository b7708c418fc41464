#include <algorithm>
#include <cmath>

#include "apicore/base/value_texts.h"
#include "apicore/powerseq/analog_measurements.h"

namespace {

/// From the centre of one rule's band to the other's; from 10 % to 90 % when neither side has a rule.
TransitionLevels LevelsBetweenBands(const AnalogInput& a, const AnalogInput& b) {
    if (a.side.ruleCode == PsRuleCode::Default && b.side.ruleCode == PsRuleCode::Default) {
        const ANALOG_LEVEL_STATS& stats = a.Stats();
        return {stats.AtFraction(0.1), stats.AtFraction(0.9), stats.AtFraction(0.05), stats.AtFraction(0.95)};
    }
    MidBand lower = a.GetMidBand();
    MidBand upper = b.GetMidBand();
    if (lower.centre < upper.centre) {
        std::swap(lower, upper);
    }
    return {lower.centre, upper.centre, lower.baseSide, upper.topSide};
}

std::optional<Transition> TransitionAfterPassing(const AnalogInput& input, EdgeDirection edge,
                                                 TransitionLevels levels) {
    const auto transitions = FindTransitions(input.trace.Codes(), input.window, edge, levels);
    const int index = input.side.passCount;
    return index >= 0 && index < std::ssize(transitions) ? std::optional(transitions[index]) : std::nullopt;
}

/// Side A at the transition's low voltage, side B at its high one.
void LocateTransition(const AnalogInput& input, EdgeDirection edge, const Transition& transition,
                      LA_RUNTIME_MEAS_VAR& record) {
    input.Locate(record.a, edge == EdgeDirection::Rising ? transition.start : transition.end);
    input.Locate(record.b, edge == EdgeDirection::Rising ? transition.end : transition.start);
}

/// Follows the signal along one plateau and keeps its furthest excursion beyond it.
class ExcursionScan {
public:
    /// The scan ends where the signal has gone over to the other plateau's threshold.
    ExcursionScan(const AnalogInput& input, bool topPlateau, double otherThreshold)
        : m_codes(input.trace.Codes()),
          m_outward(topPlateau ? -1 : 1),
          m_plateau(topPlateau ? input.Stats().top : input.Stats().base),
          m_span(input.Stats().Span()),
          m_gone(m_outward * (otherThreshold - m_plateau)) {}

    /// Scans from `first` up to, not including, `limit`, in either direction; adds the excursion, if the plateau was
    /// reached, as a fraction of the span. Returns where it stopped.
    int64_t Run(int64_t first, int64_t limit, Statistics& excursions) const {
        int furthest = 0;
        std::optional<int64_t> furthestAt;
        int64_t i = first;
        for (; i != limit; i += limit > first ? 1 : -1) {
            const int beyond = m_outward * (m_codes[i] - m_plateau);
            if (beyond >= furthest) {
                furthest = beyond;
                furthestAt = i;
            } else if ((furthest > 0 && beyond < 0) || beyond <= m_gone) {
                break;
            }
        }
        if (furthestAt) {
            excursions.Add(static_cast<double>(furthest) / m_span, *furthestAt);
        }
        return i;
    }

private:
    LevelCodes m_codes;
    int m_outward;
    int m_plateau;
    int m_span;
    double m_gone;
};

/// The upper threshold comes from rule A, the lower one from rule B.
std::optional<EdgeLevels> ShootLevels(const AnalogInput& a, const AnalogInput& b) {
    if (!a.HasLevels() || !b.HasLevels() || a.Stats().Span() == 0) {
        return std::nullopt;
    }
    const double topSide = a.GetThresholdPair().topSide;
    const double baseSide = b.GetThresholdPair().baseSide;
    return EdgeLevels{topSide, baseSide, (topSide + baseSide) / 2};
}

ExcursionScan ScanOf(const AnalogInput& input, bool topPlateau, const EdgeLevels& levels) {
    return {input, topPlateau, topPlateau ? levels.threshold2 : levels.threshold1};
}

}  // namespace

bool MeasTransitionDuration(const AnalogInput& a, const AnalogInput& b, LA_RUNTIME_MEAS_VAR& record) {
    if (!a.HasLevels() || !b.HasLevels()) {
        return false;
    }
    const EdgeDirection edge =
        record.measurementId == MeasId::RiseDuration ? EdgeDirection::Rising : EdgeDirection::Falling;
    const TransitionLevels levels = LevelsBetweenBands(a, b);
    record.a.levelText = a.trace.FormatLevel(levels.baseSide);
    record.b.levelText = a.trace.FormatLevel(levels.topSide);
    const auto transition = TransitionAfterPassing(a, edge, levels);
    if (!transition) {
        return false;
    }
    const double durationPs = a.Picoseconds(transition->duration);
    record.SetResult(durationPs, FormatMeasTime(durationPs));
    LocateTransition(a, edge, *transition, record);
    record.levelsPresent = true;
    record.a.thresholdUv = a.trace.CodeToMicrovolts(levels.baseSide);
    record.b.thresholdUv = a.trace.CodeToMicrovolts(levels.topSide);
    return true;
}

bool MeasMeanTransitionTime(const AnalogInput& a, const AnalogInput& b, LA_RUNTIME_MEAS_VAR& record) {
    if (!a.HasLevels() || !b.HasLevels()) {
        return false;
    }
    const EdgeDirection edge =
        record.measurementId == MeasId::MeanRiseTime ? EdgeDirection::Rising : EdgeDirection::Falling;
    Statistics durations;
    for (const Transition& transition : FindTransitions(a.trace.Codes(), a.window, edge, LevelsBetweenBands(a, b))) {
        durations.Add(transition.duration,
                      static_cast<int64_t>(static_cast<double>(transition.end) - transition.duration));
    }
    return ReportTimes(durations, a, a, record);
}

bool MeasSlewRate(const AnalogInput& a, const AnalogInput& b, LA_RUNTIME_MEAS_VAR& record) {
    if (!a.HasLevels() || !b.HasLevels()) {
        return false;
    }
    // The edge runs from the levels of rule A to those of rule B.
    const ThresholdPair from = a.GetThresholdPair();
    const ThresholdPair to = b.GetThresholdPair();
    const EdgeDirection edge =
        to.topSide + to.baseSide > from.topSide + from.baseSide ? EdgeDirection::Falling : EdgeDirection::Rising;
    TransitionLevels levels = LevelsBetweenBands(a, b);
    levels.baseSide = std::max({from.topSide, from.baseSide, to.topSide, to.baseSide});
    levels.topSide = std::min({from.topSide, from.baseSide, to.topSide, to.baseSide});
    const auto transition = TransitionAfterPassing(a, edge, levels);
    if (!transition) {
        return false;
    }
    const double microseconds = a.Picoseconds(transition->duration) / 1e6;
    const double millivolts = a.trace.DifferenceToMicrovolts(levels.topSide - levels.baseSide) / 1e3;
    const double rate = microseconds != 0 ? std::abs(millivolts / microseconds) : 0;
    record.SetResult(rate, FormatSlewRate(rate));
    LocateTransition(a, edge, *transition, record);
    record.a.levelText = a.trace.FormatLevel(edge == EdgeDirection::Rising ? levels.baseSide : levels.topSide);
    record.b.levelText = a.trace.FormatLevel(edge == EdgeDirection::Rising ? levels.topSide : levels.baseSide);
    return true;
}

bool MeasOvershoot(const AnalogInput& a, const AnalogInput& b, LA_RUNTIME_MEAS_VAR& record) {
    const auto levels = ShootLevels(a, b);
    if (!levels) {
        return false;
    }
    const bool rising = record.measurementId == MeasId::Overshoot;
    const ExcursionScan scan = ScanOf(a, rising, *levels);
    Statistics excursions;
    SampleWindow rest = a.window;
    while (const auto hit =
               FindEdge(a.trace.Codes(), rest, rising ? EdgeDirection::Rising : EdgeDirection::Falling, *levels)) {
        rest.first = scan.Run(std::max(hit->markIndex, hit->baseSideIndex), rest.end, excursions);
    }
    return ReportRatios(excursions, 2, a, record);
}

bool MeasPreshoot(const AnalogInput& a, const AnalogInput& b, LA_RUNTIME_MEAS_VAR& record) {
    const auto levels = ShootLevels(a, b);
    if (!levels) {
        return false;
    }
    const bool rising = record.measurementId == MeasId::RisePreshoot;
    const ExcursionScan scan = ScanOf(a, !rising, *levels);
    Statistics excursions;
    SampleWindow rest = a.window;
    while (const auto hit =
               FindEdge(a.trace.Codes(), rest, rising ? EdgeDirection::Rising : EdgeDirection::Falling, *levels)) {
        // Look back from the edge's foot for half the time that the edge took to be recognised.
        const int64_t foot = rising ? hit->baseSideIndex : hit->topSideIndex;
        const int64_t recognised = std::max(hit->markIndex, hit->baseSideIndex);
        if (foot > rest.first) {
            scan.Run(foot, std::max(rest.first, foot - (recognised - foot) / 2), excursions);
        }
        rest.first = recognised;
    }
    return ReportRatios(excursions, 2, a, record);
}
