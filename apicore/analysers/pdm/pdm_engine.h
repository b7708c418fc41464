#pragma once

#include "apicore/analysers/common/bus_analyser.h"
#include "apicore/analysers/common/edge_definitions.h"

namespace ev {

/// The levels of the PDM items, as `BusLevels::rolesMv` holds them.
enum PdmRole : int { kEdgeLow, kEdgeHigh, kLogicLow, kLogicHigh, kMiddle };

/// The state of the bus in which every PDM item is measured.
inline constexpr int32_t kPdmDataSegment = 3;
/// Of the decoded samples only the first ones are followed; the last of them lasts to the end of the frame.
inline constexpr size_t kPdmMostSegments = 100;

/// Measures one frame of a PDM bus from the start of the second decoded sample on. Each sample starts its own count of
/// clock periods, of which the first one is no frequency. What it keeps of the edges since the latest sample that it
/// follows it finds again in the lines' edges at any item, so that a walk may take up the frame at any of them.
class PdmEngine final : public BusEngine {
public:
    explicit PdmEngine(const EngineInput& input);

    void OnItem(size_t index) override;
    void OnEdges() override;

private:
    void MeasureFrequency(const EVTestItem& definition);
    void MeasureTiming(const EVTestItem& definition);
    void MeasureLevel(const EVTestItem& definition);
    /// Whether a delay from a clock edge, or a setup or hold time across the lines, belongs to this cycle.
    bool AcrossLinesApplies(const EVTestItem& definition, const EdgeTracker::Crossings& crossings) const;
    /// How many periods have ended since the latest sample that it follows, as far as two, as the edges before the
    /// tracker's sample tell.
    void CatchUp();

    size_t IndexOf(const EVTestItem& definition) const {
        return static_cast<size_t>(&definition - m_input.definitions.data());
    }

    const EngineInput m_input;
    const EdgeTracker& m_tracker;
    const int m_clock;
    EdgeDefinitions m_byEnd;
    /// Of each definition, looked up once for the walk: nearly every edge measures a timing from them.
    const std::vector<EdgeTracker::Crossings> m_crossings;
    /// Of each definition, its start line's latest crossing of the start level in the other direction.
    std::vector<const std::optional<double>*> m_startsOtherWay;
    bool m_inSample = false;
    int m_periods = 0;
    /// Where the latest sample that it follows began.
    int64_t m_sampleStart = 0;
};

}  // namespace ev
