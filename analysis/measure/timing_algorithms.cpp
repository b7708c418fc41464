#include <cmath>

#include "analysis/measure/algorithms.h"

namespace {

/// Calls `measure` with the three edges of each cycle that follows `opening`.
template <typename Measure>
void ForEachCycle(EdgeWalk& scanner, std::optional<Edge> opening, Measure measure) {
    while (opening) {
        const std::optional<Edge> inner = scanner.Next();
        const std::optional<Edge> closing = scanner.Next();
        if (closing) {
            measure(*opening, *inner, *closing);
        }
        opening = closing;
    }
}

/// Edges count where they cross the middle level: the middle of a slow edge's band lies late on it.
double PointsBetween(const MeasSource& source, const Edge& from, const Edge& to) {
    return CrossingOf(source, to) - CrossingOf(source, from);
}

TraceMark CrossingMark(const MeasSource& source, const Edge& edge) {
    return MarkAt(source, CrossingOf(source, edge));
}

/// The factor from volts or seconds to a slew unit, whose numbers count powers of 1000.
template <typename Unit>
std::optional<double> PerBaseUnit(Unit unit, Unit smallest) {
    if (unit < Unit{} || unit > smallest) {
        return std::nullopt;
    }
    return std::pow(1000.0, static_cast<int>(unit));
}

double SlewRate(const MeasContext& context, double points) {
    const MeasSource& source = context.source;
    const CH_SCALE& scale = source.trace.Scale();
    const double volts =
        scale.TipVolts(source.referenceCodes[kHighLevel]) - scale.TipVolts(source.referenceCodes[kLowLevel]);
    const std::optional<double> perSecond = PerBaseUnit(context.item.slewTimeUnit, SlewTimeUnit::Nanosecond);
    const double time = perSecond ? points * *perSecond / source.trace.PointsPerSecond() : points;
    return volts * PerBaseUnit(context.item.slewLevelUnit, SlewLevelUnit::Microvolt).value_or(1) / time;
}

/// Counts are taken at the middle level, with a hysteresis of 5 % of the amplitude to either side.
EdgeScanner CountingScanner(const MeasSource& source) {
    const int middle = source.WholeCode(kMiddleLevel);
    const auto margin = static_cast<int>(source.levels.Amplitude() * 0.05);
    return {source.trace, {middle - margin, middle + margin}, source.range};
}

void SetCount(Measurement& result, int64_t count) {
    result.AddInstance(static_cast<double>(count));
    result.SetValueCount(count);
}

}  // namespace

Measurement CalFreqPeriod(const MeasContext& context) {
    const MeasSource& source = context.source;
    const MeasureCycleData& cycle = context.Cycle();
    Measurement result;
    if (!cycle.IsFull()) {
        return result;
    }
    const auto measure = [&](const Edge& opening, const Edge&, const Edge& closing) {
        const double points = PointsBetween(source, opening, closing);
        result.AddInstance(context.item.type == MeasType::Period ? source.Nanoseconds(points)
                                                                 : source.trace.PointsPerSecond() / points,
                           CrossingMark(source, opening), CrossingMark(source, closing));
    };
    if (context.item.MeasuresEveryEdge()) {
        EdgeWalk scanner = context.frame.Edges(source);
        const std::optional<Edge> first = scanner.Next();
        ForEachCycle(scanner, first && first->kind == context.item.edge1 ? first : scanner.Next(), measure);
    } else {
        measure(cycle.edges[0], cycle.edges[1], cycle.edges[2]);
    }
    return result;
}

Measurement CalDuty(const MeasContext& context) {
    const MeasType type = context.item.type;
    const bool isRatio = type == MeasType::HighDuty || type == MeasType::LowDuty;
    const bool wantsHigh = type == MeasType::HighDuty || type == MeasType::HighPeriod;
    const std::vector<Edge>& edges = context.Cycle().edges;
    Measurement result;
    if (edges.size() < 2) {
        return result;
    }

    const MeasSource& source = context.source;
    const auto addPulse = [&](const Edge& from, const Edge& to, double periodPoints) {
        const double points = PointsBetween(source, from, to);
        result.AddInstance(isRatio ? points / periodPoints * 100 : source.Nanoseconds(points),
                           CrossingMark(source, from), CrossingMark(source, to));
    };
    const auto measure = [&](const Edge& opening, const Edge& inner, const Edge& closing) {
        const bool isFirstHalf = opening.IsRising() == wantsHigh;
        addPulse(isFirstHalf ? opening : inner, isFirstHalf ? inner : closing, PointsBetween(source, opening, closing));
    };

    if (context.item.MeasuresEveryEdge()) {
        EdgeWalk scanner = context.frame.Edges(context.source);
        ForEachCycle(scanner, scanner.Next(), measure);
    } else if (edges.size() == 3) {
        measure(edges[0], edges[1], edges[2]);
    } else if (isRatio) {
        result.SetValueCount(1);
    }
    // A lone pulse has a width, but no duty.
    if (!result.IsValid() && !isRatio && edges[0].IsRising() == wantsHigh) {
        addPulse(edges[0], edges[1], 0);
    }
    return result;
}

Measurement CalTransition(const MeasContext& context) {
    const MeasSource& source = context.source;
    const bool rising = context.item.type != MeasType::FallTime;
    const double fromCode = source.referenceCodes[rising ? kLowLevel : kHighLevel];
    const double toCode = source.referenceCodes[rising ? kHighLevel : kLowLevel];
    const bool keepsSign = source.trace.IsInterpolated() && !context.item.MeasuresEveryEdge();

    Measurement result;
    context.ForEachEdge(rising ? MeasEdge::Rising : MeasEdge::Falling, [&](const Edge& edge, PointRange reach) {
        const std::optional<double> from = FindPrecisePt(source.trace, edge.start, reach, fromCode, edge.kind);
        const std::optional<double> to = FindPrecisePt(source.trace, edge.end, reach, toCode, edge.kind);
        if (!from || !to) {
            return;
        }
        const double points = *to - *from;
        const double value =
            context.item.type == MeasType::SlewRate ? SlewRate(context, points) : source.Nanoseconds(points);
        result.AddInstance(keepsSign ? value : std::abs(value), {source.trace, *from, fromCode},
                           {source.trace, *to, toCode});
    });
    return result;
}

Measurement CalEdgeCnt(const MeasContext& context) {
    const MeasEdge kind = context.item.edge1;
    Measurement result;
    if (context.source.levels.IsFlat() || kind < MeasEdge::Any || kind > MeasEdge::Rising) {
        return result;
    }
    EdgeScanner scanner = CountingScanner(context.source);
    int64_t count = 0;
    while (const std::optional<Edge> edge = scanner.Next(kind)) {
        if (++count <= Measurement::kMaxMarks) {
            result.AddMarks(context.MarkAt(*edge), context.MarkAt(*edge));
        }
    }
    SetCount(result, count);
    return result;
}

Measurement CalPulseCnt(const MeasContext& context) {
    Measurement result;
    if (context.source.levels.IsFlat()) {
        return result;
    }
    const bool wantsHigh = context.item.type == MeasType::HighPulseCount;
    EdgeScanner scanner = CountingScanner(context.source);
    std::optional<Edge> from = scanner.Next();
    std::optional<Edge> to = scanner.Next();
    if (!to) {
        return result;
    }
    int64_t count = 0;
    for (; to; from = std::exchange(to, scanner.Next())) {
        if (from->IsRising() == wantsHigh && ++count <= Measurement::kMaxMarks) {
            result.AddMarks(context.MarkAt(*from), context.MarkAt(*to));
        }
    }
    SetCount(result, count);
    return result;
}
