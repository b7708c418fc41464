#pragma once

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
    void MeasureFrequency(const EVTestItem& definition);
    void MeasureTiming(const EVTestItem& definition);
    void MeasureLevel(const EVTestItem& definition);

    const Hysteresis m_inputLevels;
    const bool m_measuresLevels;
    /// The clock falls since the last START; the time before the first of them is no period.
    int m_periodEdges = 0;
    /// The samples at a valid level that no record has taken yet, by channel and by the edge that ends that level.
    std::map<std::pair<int, Edge>, LevelSummary> m_pools;
};

}  // namespace ev
