#include "analysis/measure/frame_measurer.h"

#include <algorithm>
#include <cmath>

#include "common/panel/ctrl_panel_param.h"
#include "common/wave/data_type.h"

namespace {

PointRange RangeOf(const _OneMeasureSettings& item, const ChannelTrace& trace) {
    PointRange range{0, trace.Count()};
    if (item.rangeOn) {
        range.first = std::max<int64_t>(item.rangeStart, 0);
        range.end = item.rangeEnd < 0 ? range.end : std::min(item.rangeEnd, range.end);
    }
    return range;
}

double ReferenceCode(double level, MeasLevelUnit unit, const MeasureLevelData& levels, const CH_SCALE& scale) {
    return unit == MeasLevelUnit::Fraction ? levels.Amplitude() * level + levels.base
                                           : (level / scale.probeRatio - scale.offset) / scale.gain + scale.zero;
}

}  // namespace

int MeasSource::WholeCode(MeasLevel level) const {
    // Settings come from files and remote commands, so a level can be anything, also not a number.
    constexpr double kBeyondAllCodes = 1e6;
    return static_cast<int>(std::fmax(std::fmin(referenceCodes[level], kBeyondAllCodes), -kBeyondAllCodes));
}

std::optional<MeasSource> FrameMeasurer::SecondSource(const _OneMeasureSettings& item) {
    return Source(item, item.source2, item.level2, item.levelUnit2);
}

std::optional<MeasSource> FrameMeasurer::Source(const _OneMeasureSettings& item, int channel,
                                                const std::array<double, 3>& levels,
                                                const std::array<MeasLevelUnit, 3>& units) {
    const auto [entry, isNew] = m_traces.try_emplace(channel);
    std::optional<ChannelTrace>& trace = entry->second;
    if (isNew) {
        trace = ChannelTrace::OfScreen(m_panel, m_frame, channel);
    }
    const PointRange range = trace ? RangeOf(item, *trace) : PointRange();
    if (range.Count() <= 0) {
        return std::nullopt;
    }
    MeasSource source{*trace, range, Levels(*trace, range)};
    for (const MeasLevel level : {kHighLevel, kLowLevel, kMiddleLevel}) {
        source.referenceCodes[level] = ReferenceCode(levels[level], units[level], source.levels, trace->Scale());
    }
    return source;
}

const MeasureLevelData& FrameMeasurer::Levels(const ChannelTrace& trace, PointRange range) {
    const auto [entry, isNew] = m_levels.try_emplace({trace.Channel(), range});
    if (isNew) {
        // 12-bit and 14-bit samples come as 16-bit codes, which they step by 16 and 4.
        const int codeBits = SampleWidthBits(m_frame.chDataType.value(trace.Channel())) <= 8 ? 8 : 16;
        const int adcBits = codeBits == 8 ? 8 : std::clamp(m_panel.adcBits, 12, 16);
        MeasureLevelData& levels = entry->second = m_levelFinder.Find(trace, range, CodeStepOf(adcBits, codeBits));
        // The highest code of a resolution below the codes' own is the last whole step below their limit.
        const CodeRange limits = trace.CodeLimits();
        levels.clipped = {levels.minimum <= limits.min, levels.maximum > limits.max - levels.codeStep};
    }
    return entry->second;
}

ClipSides FrameMeasurer::Clipping(const _OneMeasureSettings& item) {
    using enum MeasType;
    switch (item.type) {
    // A cut moves every crossing of a cycle alike, so the time from one to the next stays.
    case Frequency:
    case Period: return {};
    default: break;
    }
    const std::optional<MeasSource> source = Source(item, item.source1, item.level1, item.levelUnit1);
    ClipSides sides = source ? CutThatMoves(item.type, *source, item.levelUnit1) : ClipSides();
    if (HasTwoSources(item.type)) {
        if (const std::optional<MeasSource> second = SecondSource(item)) {
            sides |= CutThatMoves(item.type, *second, item.levelUnit2);
        }
    }
    return sides;
}

ClipSides FrameMeasurer::CutThatMoves(MeasType type, const MeasSource& source,
                                      const std::array<MeasLevelUnit, 3>& units) {
    using enum MeasType;
    const ClipSides cut = source.levels.clipped;
    switch (type) {
    case VMax: return {.highest = cut.highest};
    case VMin: return {.lowest = cut.lowest};
    case HighDuty:
    case LowDuty:
    case HighPeriod:
    case LowPeriod:
    case RiseTime:
    case FallTime:
    case SlewRate:
    case Delay:
    case Phase:
    // Where the middle level moves, a part of a cycle at either end of the range can come to count, or cease to.
    case EdgeCount:
    case HighPulseCount:
    case LowPulseCount: break;
    // The other amplitudes, and the overshoots and preshoots, which are shares of the amplitude, follow the top and
    // the base, and those move with a cut at either end.
    default: return cut;
    }
    // Times and counts are taken where the signal crosses the item's levels. A share of the amplitude moves with the
    // top and the base; a level in volts moves only when it lies where the signal was cut, at the last code that it
    // reached.
    ClipSides moved;
    for (const MeasLevel level : {kHighLevel, kLowLevel, kMiddleLevel}) {
        if (units[level] == MeasLevelUnit::Fraction) {
            return cut;
        }
        const double code = source.referenceCodes[level];
        moved.highest |= cut.highest && code >= source.levels.maximum;
        moved.lowest |= cut.lowest && code <= source.levels.minimum;
    }
    return moved;
}

const MeasureCycleData& FrameMeasurer::Cycle(const MeasSource& source, int64_t position, MeasEdge kind) {
    const auto [entry, isNew] =
        m_cycles.try_emplace({source.trace.Channel(), source.range, source.Band(), position, kind});
    if (isNew && !source.levels.IsFlat()) {
        entry->second = GetCycleDiv_Edge(source.trace, source.Band(), source.range, position, kind);
    }
    return entry->second;
}

EdgeWalk FrameMeasurer::Edges(const MeasSource& source) {
    const auto [entry, isNew] = m_edges.try_emplace({source.trace.Channel(), source.range, source.Band()});
    if (isNew) {
        entry->second = FindAllEdges(source.trace, source.Band(), source.range, m_maxKeptEdges);
    }
    return entry->second ? EdgeWalk(*entry->second) : EdgeWalk(source.trace, source.Band(), source.range);
}
