#include "analysis/measure/algorithms.h"

#include <cmath>

double CrossingOf(const MeasSource& source, const Edge& edge) {
    const PointRange bounds{std::max<int64_t>(edge.start - 1, 0), edge.end + 1};
    const std::optional<double> crossing =
        FindPrecisePt(source.trace, edge.start, bounds, source.referenceCodes[kMiddleLevel], edge.kind);
    if (!crossing || *crossing < static_cast<double>(bounds.first) || *crossing > static_cast<double>(edge.end)) {
        return static_cast<double>(edge.Middle());
    }
    return source.trace.IsInterpolated() ? *crossing : std::ceil(*crossing);
}

TraceMark MarkAt(const MeasSource& source, double point) {
    return {source.trace, point, static_cast<double>(source.trace.At(std::llround(point)))};
}

int64_t MeasContext::ReferencePosition() const {
    const PointRange range = source.range;
    return item.refPosOn ? std::clamp(item.refPos, range.first, range.end - 1) : (range.first + range.end) / 2;
}

const MeasureCycleData& MeasContext::Cycle() const {
    return frame.Cycle(source, ReferencePosition(), item.edge1 == MeasEdge::Any ? MeasEdge::Rising : item.edge1);
}

void MeasContext::ForEachEdge(MeasEdge kind, const std::function<void(const Edge&, PointRange)>& measure) const {
    if (!item.MeasuresEveryEdge()) {
        if (const std::optional<Edge> edge = Cycle().NearestEdge(kind, ReferencePosition())) {
            measure(*edge, source.range);
        }
        return;
    }
    if (source.levels.IsFlat()) {
        return;
    }
    EdgeWalk scanner = frame.Edges(source);
    int64_t behind = source.range.first;
    std::optional<Edge> edge = scanner.Next(kind);
    std::optional<Edge> next = scanner.Next(kind);
    while (edge) {
        const std::optional<Edge> afterNext = scanner.Next(kind);
        measure(*edge, {behind, afterNext ? afterNext->end : source.range.end});
        behind = edge->Middle();
        edge = next;
        next = afterNext;
    }
}

MeasAlgorithm AlgorithmFor(MeasType type) {
    using enum MeasType;
    switch (type) {
    case Frequency:
    case Period: return CalFreqPeriod;
    case VMax:
    case VMin:
    case VHigh:
    case VLow:
    case Vpp:
    case VAmplitude:
    case VMid:
    case VMean: return CalLevel;
    case Vrms: return CalRMS;
    case HighDuty:
    case LowDuty:
    case HighPeriod:
    case LowPeriod: return CalDuty;
    case RiseTime:
    case FallTime:
    case SlewRate: return CalTransition;
    case PositiveOvershoot:
    case NegativeOvershoot: return CalOverShoot;
    case RisePreshoot:
    case FallPreshoot: return CalPreShoot;
    case CycleVrms:
    case CycleVMean: return CalCycleLevel;
    case Delay: return CalChDelay;
    case Phase: return CalPhase;
    case EdgeCount: return CalEdgeCnt;
    case HighPulseCount:
    case LowPulseCount: return CalPulseCnt;
    case None: break;
    }
    return nullptr;
}

Measurement FrameMeasurer::Measure(const _OneMeasureSettings& item) {
    const MeasAlgorithm algorithm = AlgorithmFor(item.type);
    if (!algorithm) {
        return {};
    }
    const std::optional<MeasSource> source = Source(item, item.source1, item.level1, item.levelUnit1);
    return source ? algorithm({item, *source, *this}) : Measurement();
}
