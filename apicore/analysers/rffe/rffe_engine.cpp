#include "apicore/analysers/rffe/rffe_engine.h"

namespace ev {

RffeEngine::RffeEngine(const EngineInput& input, RffeContext context, Hysteresis band)
    : m_input(input),
      m_tracker(input.tracker),
      m_byEnd(input.definitions, input.tracker),
      m_crossings(input.tracker.CrossingsOf(input.definitions)),
      m_band(band),
      m_learned{.context = context} {}

void RffeEngine::OnItem(size_t index) {
    const uint32_t word = m_input.items.codes[index];
    m_learned.context.Advance(word);
    m_learned.word = m_learned.context.Word();
    if ((word & RffeItem::kSequenceStart) != 0) {
        ++m_learned.packet;
        m_learned.clockFalls = 0;
        m_learned.sequenceStart = static_cast<double>(m_tracker.Sample());
    }
}

void RffeEngine::OnEdges() {
    for (const EVTestItem* definition : m_byEnd.Completed(m_tracker)) {
        if ((definition->conditionMask & m_learned.word) != m_learned.word) {
            continue;
        }
        MeasureByGroup(*this, *definition, &RffeEngine::MeasureFrequency, &RffeEngine::MeasureTiming,
                       &RffeEngine::MeasureLevel);
    }
}

void RffeEngine::MeasureFrequency(const EVTestItem& definition) {
    // The first clock fall of a sequence only starts the count.
    if (++m_learned.clockFalls < 2) {
        return;
    }
    const EdgeTracker::Crossings& crossings = CrossingsOf(definition);
    const std::optional<double>& previous = *crossings.previousEnd;
    const std::optional<double>& end = *crossings.end;
    if (!previous || !end || !SinceSequenceStart(*previous)) {
        return;
    }
    NewRecord record(m_input.records, definition);
    if (m_tracker.MeasureFrequencyBetween(definition, *previous, *end, *record)) {
        record.Keep(m_learned.packet, record->value, record->value);
    }
}

void RffeEngine::MeasureTiming(const EVTestItem& definition) {
    const EdgeTracker::Crossings& crossings = CrossingsOf(definition);
    const std::optional<double>& start = *crossings.start;
    const std::optional<double>& end = *crossings.end;
    // Across lines, the start came after the end line's last edge the other way, so that both belong to one cycle.
    if (!start || !end || !SinceSequenceStart(*start) ||
        (definition.start.channel != definition.end.channel && !(start > *crossings.otherEnd))) {
        return;
    }
    NewRecord record(m_input.records, definition);
    m_tracker.MeasureBetween(definition, *start, *end, *record);
    record.Keep(m_learned.packet, record->value, record->value);
}

void RffeEngine::MeasureLevel(const EVTestItem& definition) {
    const EdgeTracker::Crossings& crossings = CrossingsOf(definition);
    const std::optional<double>& start = *crossings.start;
    const std::optional<double>& end = *crossings.end;
    if (definition.start.channel != definition.end.channel || !start || !end || !SinceSequenceStart(*start)) {
        return;
    }
    NewRecord record(m_input.records, definition);
    m_tracker.MeasurePlaceBetween(definition, *start, *end, *record);
    // The samples of the phase that this edge ends, at its level, without the tails of its edges.
    const Stretch phase = m_tracker.EndedStretch(definition.end.channel);
    if (definition.end.edge == Edge::Rising) {
        m_input.levels.Keep(record, definition, m_learned.packet, phase, -LineSamples::kUnboundedMv, m_band.lowMv);
    } else {
        m_input.levels.Keep(record, definition, m_learned.packet, phase, m_band.highMv, LineSamples::kUnboundedMv);
    }
}

}  // namespace ev
