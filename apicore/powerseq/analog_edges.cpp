#include <algorithm>
#include <cmath>

#include "apicore/powerseq/analog_measurements.h"

namespace {

/// The edges that leave or reach the low plateau, timed at `threshold`.
std::vector<double> PlateauEdges(const AnalogInput& input, EdgeDirection edge, double threshold) {
    const EdgeLevels levels{input.Stats().AtFraction(0.9), input.Stats().AtFraction(0.1), threshold};
    return FindCrossings(input.trace.Codes(), input.window, edge, levels, threshold);
}

EdgeLevels MarkedHalfway(double threshold1, double threshold2) {
    return {threshold1, threshold2, (threshold1 + threshold2) / 2};
}

/// The edges through the rule's band that remain after its pass count.
std::vector<double> BandEdges(const AnalogInput& input, EdgeDirection edge) {
    const MidBand band = input.GetMidBand();
    auto edges =
        FindCrossings(input.trace.Codes(), input.window, edge, MarkedHalfway(band.topSide, band.baseSide), band.centre);
    edges.erase(edges.begin(), edges.begin() + std::clamp<int64_t>(input.side.passCount, 0, std::ssize(edges)));
    return edges;
}

std::vector<double> RisingEdgesBetweenThresholds(const AnalogInput& input) {
    const ThresholdPair pair = input.GetThresholdPair();
    const EdgeLevels levels = MarkedHalfway(pair.topSide, pair.baseSide);
    return FindCrossings(input.trace.Codes(), input.window, EdgeDirection::Rising, levels, levels.mark);
}

int64_t CountEdges(const AnalogInput& input, EdgeDirection edge, EdgeLevels levels) {
    int64_t count = 0;
    SampleWindow rest = input.window;
    while (const auto hit = FindEdge(input.trace.Codes(), rest, edge, levels)) {
        ++count;
        rest.first = hit->markIndex;
    }
    return count;
}

}  // namespace

bool MeasEdgeToEdge(const AnalogInput& a, const AnalogInput& b, LA_RUNTIME_MEAS_VAR& record) {
    if (!a.HasLevels() || !b.HasLevels()) {
        return false;
    }
    const EdgeCheck check = *EdgeCheckOf(record.measurementId);
    const double thresholdA = a.GetThresholdPair().topSide;
    const double thresholdB = b.GetThresholdPair().topSide;
    record.a.levelText = a.trace.FormatLevel(thresholdA);
    record.b.levelText = b.trace.FormatLevel(thresholdB);

    const auto timeA = EdgeAfterPassing(PlateauEdges(a, check.edgeA, thresholdA), a.side.passCount);
    if (!timeA) {
        return false;
    }
    auto timeB = FindPartnerEdge(PlateauEdges(b, check.edgeB, thresholdB), *timeA, check.partner, b.side.passCount);
    if (!timeB) {
        return false;
    }
    // The farthest edge is kept as the sample before its crossing, not the crossing itself.
    timeB = check.partner == Partner::Farthest ? std::trunc(*timeB) : *timeB;
    const double delayPs = a.Picoseconds(*timeB - *timeA);
    record.SetResult(delayPs, FormatMeasTime(delayPs));
    a.Locate(record.a, std::llround(*timeA));
    b.Locate(record.b, std::llround(*timeB));
    record.levelsPresent = true;
    record.a.thresholdUv = a.trace.CodeToMicrovolts(thresholdA);
    record.b.thresholdUv = b.trace.CodeToMicrovolts(thresholdB);
    return true;
}

bool MeasMeanDelay(const AnalogInput& a, const AnalogInput& b, LA_RUNTIME_MEAS_VAR& record) {
    const EdgeCheck check = *EdgeCheckOf(record.measurementId);
    return a.HasLevels() && b.HasLevels() &&
           ReportTimes(PairDelays(BandEdges(a, check.edgeA), BandEdges(b, check.edgeB)), a, b, record);
}

bool MeasPhase(const AnalogInput& a, const AnalogInput& b, LA_RUNTIME_MEAS_VAR& record) {
    LA_RUNTIME_MEAS_VAR period = record;
    period.measurementId = MeasId::Period;
    if (!MeasPeriod(a, a, period) || !b.HasLevels()) {
        return false;
    }
    const Statistics delays = PairDelays(RisingEdgesBetweenThresholds(a), RisingEdgesBetweenThresholds(b));
    if (!ReportTimes(delays, a, b, record)) {
        return false;
    }
    const auto ratio = [&](double samples) { return a.Picoseconds(samples) / period.value; };
    record.SetResult(ratio(delays.Mean()), PercentText(ratio(delays.Mean()), 'g', 6),
                     PercentText(ratio(delays.largest), 'f', 2), PercentText(ratio(delays.smallest), 'f', 2));
    return true;
}

bool MeasStrapLevel(const AnalogInput& a, const AnalogInput& b, LA_RUNTIME_MEAS_VAR& record) {
    // The strap pin itself may be flat.
    if (!b.HasLevels()) {
        return false;
    }
    const double thresholdA = a.GetThresholdPair().topSide;
    const double thresholdB = b.GetThresholdPair().topSide;
    record.a.levelText = a.trace.FormatLevel(thresholdA);
    record.b.levelText = b.trace.FormatLevel(thresholdB);

    // The edge is followed from the middle to the threshold, or from its plateau when the threshold comes first.
    const bool rising = record.measurementId == MeasId::StrapRising;
    const double middle = b.Stats().AtFraction(0.5);
    double second = middle;
    if (rising && thresholdB > middle) {
        second = std::max<double>(thresholdB, b.Stats().base);
    } else if (!rising && thresholdB < middle) {
        second = std::min<double>(thresholdB, b.Stats().top);
    }

    SampleWindow rest = b.window;
    int toPass = b.side.passCount;
    while (const auto hit = FindEdge(b.trace.Codes(), rest, rising ? EdgeDirection::Rising : EdgeDirection::Falling,
                                     MarkedHalfway(thresholdB, second))) {
        const int64_t event = rising ? hit->markIndex : hit->baseSideIndex;
        if (toPass <= 0) {
            const int level = a.trace.Codes()[event] <= thresholdA ? 1 : 0;
            record.SetResult(level, QString::number(level));
            a.Locate(record.a, event);
            a.Locate(record.b, event);
            return true;
        }
        --toPass;
        rest.first = event + 1;
    }
    return false;
}

bool MeasEdgeCount(const AnalogInput& a, const AnalogInput& b, LA_RUNTIME_MEAS_VAR& record) {
    if (!a.HasLevels() || !b.HasLevels()) {
        return false;
    }
    const EdgeLevels levels = MarkedHalfway(a.GetThresholdPair().topSide, b.GetThresholdPair().baseSide);
    int64_t total = 0;
    for (const auto& [edge, otherKindAlone] :
         {std::pair(EdgeDirection::Rising, MeasId::BandFallCount), {EdgeDirection::Falling, MeasId::BandRiseCount}}) {
        if (record.measurementId == otherKindAlone) {
            continue;
        }
        const int64_t count = CountEdges(a, edge, levels);
        if (count == 0) {
            return false;
        }
        total += count;
    }
    record.SetResult(static_cast<double>(total), QString::number(total), kNoValueText, kNoValueText);
    return true;
}
