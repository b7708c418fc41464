#include "apicore/analysers/smbus/smbus_engine.h"

#include <algorithm>

namespace ev {

SmbusEngine::SmbusEngine(const EngineInput& input, const Hysteresis& inputLevels)
    : PhaseEngine(input, ReduceI2cItems(input.items), 0),
      m_inputLevels(inputLevels),
      m_measuresLevels(std::ranges::any_of(
          input.definitions, [](const EVTestItem& each) { return each.ref.group == EvGroup::Voltage; })) {}

void SmbusEngine::OnItem(size_t index) {
    // The first START is not entered as a phase, yet no period reaches over it to a transfer that the frame has cut.
    m_periodEdges = index == 0 ? 0 : m_periodEdges;
    PhaseEngine::OnItem(index);
}

void SmbusEngine::OnPhase() {
    m_periodEdges = Event().IsStart() ? 0 : m_periodEdges;
}

void SmbusEngine::OnEdges() {
    for (const int channel : {m_scl, m_sda}) {
        if (const auto edge = m_tracker.EdgeOf(channel)) {
            ++m_edgesInPhase;
            PoolEndedLevel(channel, *edge);
        }
    }
    for (const EVTestItem& definition : m_input.definitions) {
        if (!Applies(definition)) {
            continue;
        }
        MeasureByGroup(*this, definition, &SmbusEngine::MeasureFrequency, &SmbusEngine::MeasureTiming,
                       &SmbusEngine::MeasureLevel);
    }
}

void SmbusEngine::PoolEndedLevel(int channel, Edge edge) {
    if (!m_measuresLevels) {
        return;
    }
    const LineSamples& line = m_tracker.Samples(channel);
    const Stretch stretch = m_tracker.EndedStretch(channel);
    m_pools[{channel, edge}].Add(edge == Edge::Rising
                                     ? line.Summarise(stretch, -LineSamples::kUnboundedMv, m_inputLevels.lowMv)
                                     : line.Summarise(stretch, m_inputLevels.highMv));
}

void SmbusEngine::MeasureFrequency(const EVTestItem& definition) {
    if (const auto record = m_tracker.Frequency(definition); ++m_periodEdges > 1 && record) {
        Record(definition, *record);
    }
}

void SmbusEngine::MeasureTiming(const EVTestItem& definition) {
    if (definition.start.channel != definition.end.channel && !m_tracker.StartsInSameCycle(definition)) {
        return;
    }
    if (const auto record = MeasureTime(definition)) {
        Record(definition, *record);
    }
}

void SmbusEngine::MeasureLevel(const EVTestItem& definition) {
    LevelSummary& pool = m_pools[{definition.end.channel, definition.end.edge}];
    if (auto record = m_tracker.Interval(definition); record && pool.count > 0) {
        SetLevels(*record, std::exchange(pool, {}));
        Record(definition, *record, record->minValue, record->maxValue);
    }
}

}  // namespace ev
