#include "apicore/analysers/pdm/pdm_engine.h"

#include <algorithm>

#include "common/validation/models/ev_pdm_struct.h"

namespace ev {
namespace {

constexpr uint32_t kKindMask = 0xF000'0000;
constexpr uint32_t kLeftSample = 0x1000'0000;
constexpr uint32_t kRightSample = 0x2000'0000;

bool IsSample(uint32_t code) {
    return (code & kKindMask) == kLeftSample || (code & kKindMask) == kRightSample;
}

}  // namespace

PdmEngine::PdmEngine(const EngineInput& input)
    : m_input(input),
      m_tracker(input.tracker),
      m_clock(input.channels[PdmLine::Clock]),
      m_byEnd(input.definitions, input.tracker) {}

void PdmEngine::OnItem(size_t index) {
    // The first sample may have started before the frame did.
    if (index >= kPdmMostSegments) {
        CatchUp();
        return;
    }
    m_inSample = index > 0 && IsSample(m_input.items.codes[index]);
    m_periods = 0;
    m_sampleStart = m_tracker.Sample();
}

void PdmEngine::CatchUp() {
    if (!m_inSample || m_periods >= 2) {
        return;
    }
    // The ends of frequencies that `OnEdges` measures since the sample began, its own sample's edges included.
    const int64_t sample = m_tracker.Sample();
    int ends = 0;
    for (const EVTestItem& definition : m_input.definitions) {
        if (definition.ref.group != EvGroup::Frequency) {
            continue;
        }
        const LineEdges& edges = m_tracker.EdgesOf(definition.end.channel);
        for (auto edge =
                 static_cast<size_t>(std::ranges::lower_bound(edges.samples, m_sampleStart) - edges.samples.begin());
             edge < edges.samples.size() && edges.samples[edge] < sample && ends < 2; ++edge) {
            ends += edges.DirectionOf(edge) == definition.end.edge ? 1 : 0;
        }
    }
    m_periods = ends;
}

void PdmEngine::OnEdges() {
    if (!m_inSample) {
        return;
    }
    for (const EVTestItem* definition : m_byEnd.Completed(m_tracker)) {
        MeasureByGroup(*this, *definition, &PdmEngine::MeasureFrequency, &PdmEngine::MeasureTiming,
                       &PdmEngine::MeasureLevel);
    }
}

void PdmEngine::MeasureFrequency(const EVTestItem& definition) {
    if (++m_periods < 2) {
        return;
    }
    NewRecord record(m_input.records, definition);
    if (m_tracker.MeasureFrequency(definition, *record)) {
        record.Keep(0, record->value, record->value);
    }
}

bool PdmEngine::AcrossLinesApplies(const EVTestItem& definition) const {
    if (!m_tracker.StartsInSameCycle(definition)) {
        return false;
    }
    using namespace PdmTiming;
    const int row = definition.ref.index;
    if (row == SetupRise || row == SetupFall) {
        // The data's change at the start is still its latest one at that level.
        const CrossingPoint other{definition.start.channel, Opposite(definition.start.edge), definition.start.levelMv};
        const auto& start = m_tracker.LatestCrossing(definition.start);
        const auto& before = m_tracker.LatestCrossing(other);
        return start && (!before || *start > *before);
    }
    // A delay counts while the clock holds the level that its edge reached.
    const std::optional<Edge> clockEdge = m_tracker.EdgeOf(m_clock);
    const bool clockHigh = m_tracker.IsHigh(m_clock);
    if (row == FallDriven || row == FallValid) {
        return clockEdge != Edge::Rising && !clockHigh;
    }
    if (row == RiseDriven || row == RiseValid) {
        return clockEdge != Edge::Falling && clockHigh;
    }
    return true;
}

void PdmEngine::MeasureTiming(const EVTestItem& definition) {
    if (definition.start.channel != definition.end.channel && !AcrossLinesApplies(definition)) {
        return;
    }
    NewRecord record(m_input.records, definition);
    if (m_tracker.MeasureInterval(definition, *record)) {
        record.Keep(0, record->value, record->value);
    }
}

void PdmEngine::MeasureLevel(const EVTestItem& definition) {
    NewRecord record(m_input.records, definition);
    MeasureLevelNearMean(m_tracker, definition, record, 0, m_input.levels);
}

}  // namespace ev
