#pragma once

#include <optional>
#include <vector>

#include "apicore/analysers/common/bus_analyser.h"
#include "apicore/analysers/common/edge_definitions.h"
#include "apicore/analysers/spmi/spmi_items.h"

namespace ev {

/// Measures one frame of an SPMI bus, from its first sequence start on, in the items that the address filter shows.
/// Sequence starts, segments and idle items begin the measurement afresh.
class SpmiEngine final : public BusEngine {
public:
    /// It measures in the items that `filter` lets through (`ShownItems`), or in all without it; `levels` are the
    /// lines' low and high output levels, in mV.
    SpmiEngine(const EngineInput& input, std::optional<SpmiAddressFilter> filter, Hysteresis levels);

    void OnItem(size_t index) override;
    void OnEdges() override;
    std::optional<std::any> ItemState() const override { return m_learned; }
    void TakeItemState(const std::any& state) override { m_learned = std::any_cast<const Learned&>(state); }

private:
    /// All that it learns from the items.
    struct Learned {
        std::optional<size_t> item;
        uint32_t phase = 0;
        int sequence = -1;
        size_t sequenceStart = 0;  ///< the item
        double resetSample = 0;
        int clockFalls = 0;         ///< since the reset
        double acceptedPeriod = 0;  ///< samples; 0 for none
    };

    bool Since(std::optional<double> sample) const { return sample && *sample >= m_learned.resetSample; }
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
    /// Whether the item, which lies in the latest sequence, is shown. Found a sequence at a time as the walk comes to
    /// it: an engine is made for each leg of a long frame, and the frame's items are many.
    bool Shown(size_t item);

    const std::optional<SpmiAddressFilter> m_filter;
    /// Of the sequence that the last item asked of lies in, from its start.
    std::optional<size_t> m_shownFrom;
    SequenceShown m_sequenceShown{.end = 0, .shown = {}};
    const Hysteresis m_levels;
    /// Edges from here on are beyond the traffic.
    int64_t m_endSample = 0;

    Learned m_learned;
    /// Of each definition, the data's crossing that its last setup began at: a change belongs to one fall of the clock.
    std::vector<std::optional<double>> m_setupStarts;
};

}  // namespace ev
