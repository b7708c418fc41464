#include "apicore/analysers/i2s/i2s_engine.h"

#include <algorithm>
#include <limits>

#include "common/validation/models/ev_i2s_struct.h"

namespace ev {
namespace {

int64_t FirstRise(const LineEdges& edges) {
    const size_t first = edges.DirectionOf(0) == Edge::Rising ? 0 : 1;
    return first < edges.samples.size() ? edges.samples[first] : std::numeric_limits<int64_t>::max();
}

}  // namespace

I2sEngine::I2sEngine(const EngineInput& input, bool wideWords)
    : m_input(input),
      m_tracker(input.tracker),
      m_entries(ReadI2sEntries(input.items, wideWords)),
      m_sck(input.channels[I2sLine::Sck]),
      m_firstClockRise(FirstRise(input.tracker.EdgesOf(m_sck))),
      m_byEnd(input.definitions, input.tracker) {
    m_latest.reserve(input.definitions.size());
    for (const EVTestItem& definition : input.definitions) {
        const CrossingPoint& end = definition.end;
        m_latest.push_back({&m_tracker.LatestCrossing(definition.start), &m_tracker.LatestCrossing(end),
                            &m_tracker.LatestCrossing({end.channel, Opposite(end.edge), end.levelMv})});
    }
}

void I2sEngine::OnItem(size_t index) {
    CatchUp();
    // The decode begins with an item that stands for nothing.
    if (index == 0 || m_entries[index].kind != I2sEntry::Kind::Word) {
        return;
    }
    if (++m_word == 0) {
        m_periodEdges = 0;
        m_firstWordSample = m_tracker.Sample();
    }
}

void I2sEngine::CatchUp() {
    const int64_t sample = m_tracker.Sample();
    m_clockSeen = m_clockSeen || m_firstClockRise < sample;
    if (m_word < 0 || m_periodEdges >= 2) {
        return;
    }
    // The ends of frequencies that the gates in `OnEdges` let through.
    int ends = 0;
    for (const EVTestItem& definition : m_input.definitions) {
        if (definition.ref.group != EvGroup::Frequency) {
            continue;
        }
        const int64_t from =
            definition.ref.index != 0 ? m_firstWordSample : std::max(m_firstWordSample, m_firstClockRise);
        const LineEdges& edges = m_tracker.EdgesOf(definition.end.channel);
        for (auto edge = static_cast<size_t>(std::ranges::lower_bound(edges.samples, from) - edges.samples.begin());
             edge < edges.samples.size() && edges.samples[edge] < sample && ends < 2; ++edge) {
            ends += edges.DirectionOf(edge) == definition.end.edge ? 1 : 0;
        }
    }
    m_periodEdges = ends;
}

void I2sEngine::OnEdges() {
    m_clockSeen = m_clockSeen || m_tracker.EdgeOf(m_sck) == Edge::Rising;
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
    const Latest& latest = m_latest[static_cast<size_t>(&definition - m_input.definitions.data())];
    const std::optional<double>& start = *latest.start;
    const std::optional<double>& end = *latest.end;
    const bool acrossLines = definition.start.channel != definition.end.channel;
    // The start came after the end line's last edge the other way, so that both crossings belong to one cycle.
    if ((acrossLines && !(start > *latest.otherEnd)) || !start || !end) {
        return;
    }
    NewRecord record(m_input.records, definition);
    // Between the lines, a time below zero is a setup or hold of data that moved on the wrong side of the clock's
    // edge: broken, and judged as such.
    m_tracker.MeasureBetween(definition, *start, *end, *record);
    // A setup of WS counts once for each move of WS. Its start is a crossing of WS after the clock last fell, which
    // only a move since the setup at an earlier clock can give: so only a second setup at one clock is no new one.
    const int64_t sample = m_tracker.Sample();
    if (definition.ref.index == I2sTiming::SetupWs && std::exchange(m_wsSetupSample, sample) == sample) {
        return;
    }
    record.Keep(m_word, record->value, record->value);
}

void I2sEngine::MeasureLevel(const EVTestItem& definition) {
    NewRecord record(m_input.records, definition);
    MeasureLevelNearMean(m_tracker, definition, record, m_word, m_input.levels);
}

}  // namespace ev
