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
      m_byEnd(input.definitions, input.tracker),
      m_crossings(input.tracker.CrossingsOf(input.definitions)) {
    m_startsOtherWay.reserve(input.definitions.size());
    for (const EVTestItem& definition : input.definitions) {
        const CrossingPoint& start = definition.start;
        m_startsOtherWay.push_back(&input.tracker.LatestCrossing({start.channel, Opposite(start.edge), start.levelMv}));
    }
}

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
    const EdgeTracker::Crossings& crossings = m_crossings[IndexOf(definition)];
    const std::optional<double>& previous = *crossings.previousEnd;
    const std::optional<double>& latest = *crossings.end;
    if (!previous || !latest) {
        return;
    }
    NewRecord record(m_input.records, definition);
    if (m_tracker.MeasureFrequencyBetween(definition, *previous, *latest, *record)) {
        record.Keep(0, record->value, record->value);
    }
}

bool PdmEngine::AcrossLinesApplies(const EVTestItem& definition, const EdgeTracker::Crossings& crossings) const {
    // Both crossings belong to one cycle: the start came after the end line's latest edge the other way.
    if (!(*crossings.start > *crossings.otherEnd)) {
        return false;
    }
    using namespace PdmTiming;
    const int row = definition.ref.index;
    if (row == SetupRise || row == SetupFall) {
        // The data's change at the start is still its latest one at that level.
        const std::optional<double>& start = *crossings.start;
        const std::optional<double>& before = *m_startsOtherWay[IndexOf(definition)];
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
    const EdgeTracker::Crossings& crossings = m_crossings[IndexOf(definition)];
    const std::optional<double>& start = *crossings.start;
    const std::optional<double>& end = *crossings.end;
    if (!start || !end ||
        (definition.start.channel != definition.end.channel && !AcrossLinesApplies(definition, crossings))) {
        return;
    }
    NewRecord record(m_input.records, definition);
    m_tracker.MeasureBetween(definition, *start, *end, *record);
    record.Keep(0, record->value, record->value);
}

void PdmEngine::MeasureLevel(const EVTestItem& definition) {
    NewRecord record(m_input.records, definition);
    MeasureLevelNearMean(m_tracker, definition, record, 0, m_input.levels);
}

}  // namespace ev
