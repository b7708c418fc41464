#include "apicore/analysers/spmi/spmi_engine.h"

#include "apicore/analysers/spmi/spmi_items.h"
#include "common/validation/limits/spmi_limits.h"

namespace ev {
namespace {

/// Items at least this far apart, in samples; the traffic ends this far behind its last item.
constexpr int64_t kItemGapSamples = 16;
/// A clock period this many times longer or shorter than the last is a glitch.
constexpr double kGlitchRatio = 4;

using namespace ::SpmiTiming;

}  // namespace

SpmiEngine::SpmiEngine(const EngineInput& input, std::optional<SpmiAddressFilter> filter, Hysteresis levels)
    : m_input(input),
      m_tracker(input.tracker),
      m_byEnd(input.definitions, input.tracker),
      m_crossings(input.tracker.CrossingsOf(input.definitions)),
      m_filter(std::move(filter)),
      m_levels(levels),
      m_setupStarts(input.definitions.size()) {
    // Idle items behind the last of the traffic do not lengthen it. Looked for from the end: an engine is made for
    // each leg of a long frame, and the frame's items are many.
    const std::vector<int64_t>& positions = input.items.positions;
    const std::vector<uint32_t>& codes = input.items.codes;
    std::optional<size_t> last;
    for (size_t item = codes.size(); item-- > 0;) {
        if (SpmiKindOf(codes[item]) != SpmiKind::Idle) {
            last = item;
            break;
        }
    }
    if (last) {
        const int64_t gap =
            *last > 0 ? std::max(positions[*last] - positions[*last - 1], kItemGapSamples) : kItemGapSamples;
        const int64_t end = *last + 1 < positions.size() ? positions[*last + 1] : positions[*last] + gap;
        m_endSample = end + kItemGapSamples;
    }
}

void SpmiEngine::OnItem(size_t index) {
    m_learned.item = index;
    const uint32_t word = m_input.items.codes[index];
    m_learned.phase = SpmiPhaseOf(word);
    const uint32_t kind = SpmiKindOf(word);
    if (kind == SpmiKind::SequenceStart) {
        ++m_learned.sequence;
        m_learned.sequenceStart = index;
    }
    if (kind == SpmiKind::SequenceStart || kind == SpmiKind::Segment || kind == SpmiKind::Idle) {
        m_learned.resetSample = static_cast<double>(m_tracker.Sample());
        m_learned.clockFalls = 0;
        m_learned.acceptedPeriod = 0;
    }
}

bool SpmiEngine::Shown(size_t item) {
    if (!m_filter) {
        return true;
    }
    if (m_shownFrom != m_learned.sequenceStart) {
        m_shownFrom = m_learned.sequenceStart;
        m_sequenceShown = ShownInSequence(m_input.items.codes, *m_shownFrom, *m_filter);
    }
    return m_sequenceShown.shown[item - *m_shownFrom];
}

void SpmiEngine::OnEdges() {
    if (!m_learned.item || m_learned.sequence < 0 || m_tracker.Sample() >= m_endSample || !Shown(*m_learned.item)) {
        return;
    }
    for (const EVTestItem* definition : m_byEnd.Completed(m_tracker)) {
        if ((definition->conditionMask & m_learned.phase) != m_learned.phase) {
            continue;
        }
        MeasureByGroup(*this, *definition, &SpmiEngine::MeasureFrequency, &SpmiEngine::MeasureTiming,
                       &SpmiEngine::MeasureLevel);
    }
}

void SpmiEngine::MeasureFrequency(const EVTestItem& definition) {
    if (++m_learned.clockFalls < 2) {
        return;
    }
    const EdgeTracker::Crossings& crossings = CrossingsOf(definition);
    const std::optional<double>& previous = *crossings.previousEnd;
    const std::optional<double>& end = *crossings.end;
    if (!previous || !end || *previous < m_learned.resetSample) {
        return;
    }
    NewRecord record(m_input.records, definition);
    if (!m_tracker.MeasureFrequencyBetween(definition, *previous, *end, *record)) {
        return;
    }
    const double period = record->endSample - record->startSample;
    if (m_learned.acceptedPeriod > 0 &&
        (period > kGlitchRatio * m_learned.acceptedPeriod || m_learned.acceptedPeriod > kGlitchRatio * period)) {
        m_learned.clockFalls = 1;
        m_learned.acceptedPeriod = 0;
        return;
    }
    m_learned.acceptedPeriod = period;
    record.Keep(m_learned.sequence, record->value, record->value);
}

void SpmiEngine::MeasureTiming(const EVTestItem& definition) {
    const EdgeTracker::Crossings& crossings = CrossingsOf(definition);
    const std::optional<double>& start = *crossings.start;
    const std::optional<double>& end = *crossings.end;
    if (!start || !end || *start < m_learned.resetSample) {
        return;
    }
    // Most clock falls follow no change of the data, so what rules a record out is asked before one is made.
    switch (definition.ref.index) {
    case Setup: {
        // The data changed between the clock's fall before this one and this one, and, where they changed as the
        // fall before began, did not set up that fall already.
        std::optional<double>& taken = m_setupStarts[static_cast<size_t>(&definition - m_input.definitions.data())];
        if (!Since(*crossings.previousEnd) || !(**crossings.previousEnd < *start) || taken == *start) {
            return;
        }
        taken = *start;
        break;
    }
    case DataValid:
    case Hold:
        // The start came after the end line's last edge the other way, so that both belong to one cycle.
        if (!(start > *crossings.otherEnd)) {
            return;
        }
        break;
    default: break;
    }
    NewRecord record(m_input.records, definition);
    m_tracker.MeasureBetween(definition, *start, *end, *record);
    // A setup is 0 or less where the data move after the clock has begun to fall: broken, and judged as such.
    switch (definition.ref.index) {
    case ClockHigh:
    case ClockLow:
        if (record->value <= 0) {
            return;
        }
        break;
    default: break;
    }
    record.Keep(m_learned.sequence, record->value, record->value);
}

void SpmiEngine::MeasureLevel(const EVTestItem& definition) {
    const EdgeTracker::Crossings& crossings = CrossingsOf(definition);
    const std::optional<double>& start = *crossings.start;
    const std::optional<double>& end = *crossings.end;
    if (definition.start.channel != definition.end.channel || !start || !end || *start < m_learned.resetSample) {
        return;
    }
    NewRecord record(m_input.records, definition);
    m_tracker.MeasurePlaceBetween(definition, *start, *end, *record);
    // Only the samples of the phase that this edge ends, at the level of that phase and without the tails of its edges.
    const Stretch phase = m_tracker.EndedStretch(definition.end.channel);
    if (definition.end.edge == Edge::Rising) {
        m_input.levels.Keep(record, definition, m_learned.sequence, phase, -LineSamples::kUnboundedMv, m_levels.lowMv);
    } else {
        m_input.levels.Keep(record, definition, m_learned.sequence, phase, m_levels.highMv, LineSamples::kUnboundedMv);
    }
}

}  // namespace ev
