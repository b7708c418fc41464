#include "apicore/analysers/rffe/rffe_engine.h"

namespace ev {

RffeEngine::RffeEngine(const EngineInput& input, RffeContext context, Hysteresis band)
    : m_input(input),
      m_tracker(input.tracker),
      m_byEnd(input.definitions, input.tracker),
      m_context(context),
      m_band(band) {}

void RffeEngine::OnItem(size_t index) {
    const uint32_t word = m_input.items.codes[index];
    m_context.Advance(word);
    m_word = m_context.Word();
    if ((word & RffeItem::kSequenceStart) != 0) {
        ++m_packet;
        m_clockFalls = 0;
        m_sequenceStart = static_cast<double>(m_tracker.Sample());
    }
}

void RffeEngine::OnEdges() {
    for (const EVTestItem* definition : m_byEnd.Completed(m_tracker)) {
        if ((definition->conditionMask & m_word) != m_word) {
            continue;
        }
        MeasureByGroup(*this, *definition, &RffeEngine::MeasureFrequency, &RffeEngine::MeasureTiming,
                       &RffeEngine::MeasureLevel);
    }
}

void RffeEngine::MeasureFrequency(const EVTestItem& definition) {
    // The first clock fall of a sequence only starts the count.
    if (++m_clockFalls < 2) {
        return;
    }
    NewRecord record(m_input.records, definition);
    if (m_tracker.MeasureFrequency(definition, *record) && SinceSequenceStart(record->startSample)) {
        record.Keep(m_packet, record->value, record->value);
    }
}

void RffeEngine::MeasureTiming(const EVTestItem& definition) {
    if (definition.start.channel != definition.end.channel && !m_tracker.StartsInSameCycle(definition)) {
        return;
    }
    NewRecord record(m_input.records, definition);
    if (m_tracker.MeasureInterval(definition, *record) && SinceSequenceStart(record->startSample)) {
        record.Keep(m_packet, record->value, record->value);
    }
}

void RffeEngine::MeasureLevel(const EVTestItem& definition) {
    if (definition.start.channel != definition.end.channel) {
        return;
    }
    NewRecord record(m_input.records, definition);
    if (!m_tracker.MeasureInterval(definition, *record) || !SinceSequenceStart(record->startSample)) {
        return;
    }
    // The samples of the phase that this edge ends, at its level, without the tails of its edges.
    const Stretch phase = m_tracker.EndedStretch(definition.end.channel);
    if (definition.end.edge == Edge::Rising) {
        m_input.levels.Keep(record, definition, m_packet, phase, -LineSamples::kUnboundedMv, m_band.lowMv);
    } else {
        m_input.levels.Keep(record, definition, m_packet, phase, m_band.highMv, LineSamples::kUnboundedMv);
    }
}

}  // namespace ev
