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
    std::optional<std::any> ItemState() const override { return m_learned; }
    void TakeItemState(const std::any& state) override { m_learned = std::any_cast<const Learned&>(state); }

private:
    /// All that it learns from the items.
    struct Learned {
        RffeContext context;
        /// Without any item the context allows every definition.
        uint32_t word = 0;
        int packet = -1;
        int clockFalls = 0;  ///< since the sequence start
        double sequenceStart = 0;
    };

    bool SinceSequenceStart(double sample) const { return sample >= m_learned.sequenceStart; }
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
    const Hysteresis m_band;
    Learned m_learned;
};

}  // namespace ev
