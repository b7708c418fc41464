#pragma once

#include "apicore/analysers/common/bus_analyser.h"

namespace ev {

/// What the decoder's bus words say about the bus, item by item.
struct I3cBusState {
    int32_t state = 1;     ///< by the names of the detail report's Status column; 1 is idle
    uint32_t segment = 0;  ///< the conditions of `I3cCondition`
    bool newTransfer = false;
    bool targetDrives = false;
};

/// Follows the bus words of the "I3C" decoder. Items that are not measured in any state (a field's context item, an
/// unknown field) keep the state before them.
class I3cWordReader {
public:
    explicit I3cWordReader(bool mixedBus) : m_busBit(mixedBus ? 0x2000'0000 : 0x1000'0000) {}

    I3cBusState Read(uint32_t word);

private:
    const uint32_t m_busBit;
    I3cBusState m_current{.segment = 0x8000'0000 | 0x0020'0000};
    uint32_t m_field = 1;
    uint32_t m_previousField = 0;
    bool m_legacy = false;
};

/// Measures one frame of an I3C bus: each definition at the edges that complete it, while the bus is in one of its
/// states and its segment meets the definition's conditions.
class I3cEngine final : public BusEngine {
public:
    I3cEngine(const EngineInput& input, bool mixedBus);

    void OnItem(size_t index) override;
    void OnEdges() override;

private:
    void Measure(std::span<const EVTestItem* const> definitions, const I3cBusState& bus);
    bool InState(const EVTestItem& definition) const;
    bool InSegment(const EVTestItem& definition) const;
    void MeasureFrequency(const EVTestItem& definition);
    void MeasureTiming(const EVTestItem& definition);
    void MeasureLevel(const EVTestItem& definition);
    void Record(const EVTestItem& definition, EVAcqRecord record, double lowest, double highest);

    const EngineInput m_input;
    const EdgeTracker& m_tracker;
    /// The definitions by the channel and direction of their end edge, in table order.
    std::vector<std::pair<CrossingPoint, std::vector<const EVTestItem*>>> m_byEnd;
    std::vector<I3cBusState> m_states;  ///< by item
    I3cBusState m_current;
    /// An edge at the sample at which an item begins still belongs to the one before it.
    I3cBusState m_ended;
    int64_t m_changeSample = -1;
    std::vector<int32_t> m_history;  ///< newest last
    int m_transfer = -1;
    int m_periodEdges = 0;
};

}  // namespace ev
