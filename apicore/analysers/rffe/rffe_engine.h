#pragma once

#include "apicore/analysers/common/bus_analyser.h"
#include "apicore/analysers/common/edge_definitions.h"
#include "apicore/analysers/rffe/rffe_context.h"

namespace ev {

/// Measures one frame of an RFFE bus. A definition counts where its mask allows every bit of the bus's context; a
/// sequence start begins a packet, and no measurement reaches back over it.
class RffeEngine final : public BusEngine {
public:
    /// A level is measured on the samples beyond `band`'s low or high level.
    RffeEngine(const EngineInput& input, RffeContext context, Hysteresis band);

    void OnItem(size_t index) override;
    void OnEdges() override;

private:
    bool SinceSequenceStart(double sample) const { return sample >= m_sequenceStart; }
    const EdgeTracker::Crossings& CrossingsOf(const EVTestItem& definition) const {
        return m_crossings[static_cast<size_t>(&definition - m_input.definitions.data())];
    }
    void MeasureFrequency(const EVTestItem& definition);
    void MeasureTiming(const EVTestItem& definition);
    void MeasureLevel(const EVTestItem& definition);

    const EngineInput& m_input;
    const EdgeTracker& m_tracker;
    EdgeDefinitions m_byEnd;
    /// Of each definition, looked up once for the walk.
    const std::vector<EdgeTracker::Crossings> m_crossings;
    RffeContext m_context;
    const Hysteresis m_band;
    /// Without any item the context allows every definition.
    uint32_t m_word = 0;
    int m_packet = -1;
    int m_clockFalls = 0;  ///< since the sequence start
    double m_sequenceStart = 0;
};

}  // namespace ev
