#pragma once

#include <set>

#include "apicore/analysers/i2c/level_gates.h"
#include "apicore/analysers/i2c/phase_engine.h"
#include "apicore/analysers/i2c/pulse_windows.h"

namespace ev {

/// Measures one frame of an I2C bus. Its gates count the edges of SCL.
class I2cEngine final : public PhaseEngine {
public:
    I2cEngine(const EngineInput& input, const EVI2C_GeneralBlock& general, int workingMv);

    void OnEdges() override;
    void Finish() override;

private:
    void OnPhase() override;
    void FollowLines();

    bool AdmitsTiming(int row) const;
    /// Whether the node that drives SDA is one that the item is about.
    bool AdmitsDriver(int row) const;
    void MeasureFrequency(const EVTestItem& definition);
    void MeasureTiming(const EVTestItem& definition);
    void MeasureLevel(const EVTestItem& definition);
    void MeasurePeak(const EVTestItem& definition);
    LevelGates::Level LevelOf(const EVTestItem& definition) const;
    /// Several items ask for the same samples in a row.
    const LevelSummary& Summarise(int channel, Stretch stretch);

    const I2cTargets m_targets;
    const int m_workingMv;
    const bool m_timesFirstRise;

    LevelGates m_levelGates;
    PulseWindows m_windows;
    bool m_restarted = false;
    /// The items whose last record is an SDA edge that no clock of the same field has sampled yet.
    std::set<ItemRef> m_provisional;
    std::map<int, std::pair<Stretch, LevelSummary>> m_lastSummary;  ///< by channel
};

}  // namespace ev
