#include "apicore/analysers/i2s/i2s_engine.h"

#include "common/validation/models/ev_i2s_struct.h"

namespace ev {

I2sEngine::I2sEngine(const EngineInput& input, bool wideWords)
    : m_input(input),
      m_tracker(input.tracker),
      m_entries(ReadI2sEntries(input.items, wideWords)),
      m_sck(input.channels[I2sLine::Sck]),
      m_ws(input.channels[I2sLine::Ws]),
      m_byEnd(input.definitions, input.tracker) {}

void I2sEngine::OnItem(size_t index) {
    // The decode begins with an item that stands for nothing.
    if (index == 0 || m_entries[index].kind != I2sEntry::Kind::Word) {
        return;
    }
    if (++m_word == 0) {
        m_periodEdges = 0;
    }
}

void I2sEngine::OnEdges() {
    m_clockSeen = m_clockSeen || m_tracker.EdgeOf(m_sck) == Edge::Rising;
    m_wsMoved = m_wsMoved || m_tracker.EdgeOf(m_ws).has_value();
    if (m_word < 0) {
        return;
    }
    for (const EVTestItem* definition : m_byEnd.Completed(m_tracker)) {
        if (definition->ref.index != 0 || m_clockSeen) {
            MeasureByGroup(*this, *definition, &I2sEngine::MeasureFrequency, &I2sEngine::MeasureTiming,
                           &I2sEngine::MeasureLevel);
        }
    }
}

void I2sEngine::MeasureFrequency(const EVTestItem& definition) {
    if (++m_periodEdges < 2) {
        return;
    }
    NewRecord record(m_input.records, definition);
    if (m_tracker.MeasureFrequency(definition, *record)) {
        record.Keep(m_word, record->value, record->value);
    }
}

void I2sEngine::MeasureTiming(const EVTestItem& definition) {
    const bool acrossLines = definition.start.channel != definition.end.channel;
    if (acrossLines && !m_tracker.StartsInSameCycle(definition)) {
        return;
    }
    NewRecord record(m_input.records, definition);
    if (!m_tracker.MeasureInterval(definition, *record) || (acrossLines && record->value < 0)) {
        return;
    }
    if (definition.ref.index == I2sTiming::SetupWs && !std::exchange(m_wsMoved, false)) {
        return;
    }
    record.Keep(m_word, record->value, record->value);
}

void I2sEngine::MeasureLevel(const EVTestItem& definition) {
    NewRecord record(m_input.records, definition);
    MeasureLevelNearMean(m_tracker, definition, record, m_word, m_input.levels);
}

}  // namespace ev
