#pragma once

#include "apicore/analysers/common/edge_definitions.h"
#include "apicore/analysers/i2c/phase_engine.h"

namespace ev {

/// Measures one frame of an SMBus. Its gates count the edges of both lines.
class SmbusEngine final : public PhaseEngine {
public:
    /// `inputLevels` has the highest low and the lowest high input voltage.
    SmbusEngine(const EngineInput& input, const Hysteresis& inputLevels);

    void OnItem(size_t index) override;
    void OnEdges() override;

private:
    void OnPhase() override;
    void PoolEndedLevel(int channel, Edge edge);
    /// Of the stretch that the line's latest edge has ended, within the input level of its side.
    LevelSummary EndedLevel(int channel, Edge edge);
    /// The samples of a stretch that the edge ends that are at the input level of its side.
    LevelSummary SummariseEnded(const LineSamples& line, Stretch stretch, Edge edge) const;
    void MeasureFrequency(const EVTestItem& definition);
    void MeasureTiming(const EVTestItem& definition);
    void MeasureLevel(const EVTestItem& definition);

    const Hysteresis m_inputLevels;
    const bool m_measuresLevels;
    EdgeDefinitions m_byEnd;
    /// The clock falls since the last START; the time before the first of them is no period.
    int m_periodEdges = 0;
    /// The samples at a valid level that no record has taken yet, by channel and by the edge that ends that level.
    std::map<std::pair<int, Edge>, LevelSummary> m_pools;
    /// Every stretch of a line is pooled, whether a record takes it or not, and none depends on the walk: so they are
    /// all summarised before it, on the pool's threads, by the edge that ends each.
    struct EndedLevels {
        int channel = -1;
        const LineEdges* edges = nullptr;
        std::vector<LevelSummary> byEdge;
        size_t nextEdge = 0;  ///< the place after the edge whose stretch was taken last
    };
    std::array<EndedLevels, 2> m_ended;
};

}  // namespace ev
