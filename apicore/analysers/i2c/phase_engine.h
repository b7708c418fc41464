#pragma once

#include "apicore/analysers/common/bus_analyser.h"
#include "apicore/analysers/i2c/i2c_items.h"

namespace ev {

/// The rules that the engines of I2C and SMBus share: following the bus's phases and matching definitions to them.
///
/// The first event is never entered: the bus counts as idle up to the address that follows the first START, and the
/// definitions for the idle phase are there to measure that START.
class PhaseEngine : public BusEngine {
public:
    void OnItem(size_t index) override;

protected:
    /// `leadingPacket` is given to what is measured before the first item, and the first item's transfer to what is
    /// measured from it on until the next.
    PhaseEngine(const EngineInput& input, std::vector<I2cEvent> events, int leadingPacket);

    /// The event has become the current one.
    virtual void OnPhase() = 0;

    I2cPhase Phase() const { return m_history[0]; }
    I2cPhase PreviousPhase() const { return m_history[1]; }
    /// The current event, or one so many before or after it; an idle one where there is none.
    I2cEvent Event(int offset = 0) const;

    /// Whether the definition's end edge is completed now, in its phase and within its gates.
    bool Applies(const EVTestItem& definition) const;
    /// Nothing when the edges are not those of the START, STOP or bus-free time that the item is about.
    std::optional<EVAcqRecord> MeasureTime(const EVTestItem& definition);
    /// Judges the record by its value, unless the lowest and highest are given.
    void Record(const EVTestItem& definition, EVAcqRecord record);
    void Record(const EVTestItem& definition, EVAcqRecord record, double lowest, double highest);

    const EngineInput m_input;
    const EdgeTracker& m_tracker;
    const int m_scl;
    const int m_sda;
    /// Raised by the engine for the edges that its gates count.
    int m_edgesInPhase = 0;

private:
    bool MatchesPhases(const EVTestItem& definition) const;

    const std::vector<I2cEvent> m_events;
    size_t m_event = 0;
    int m_packet;
    std::array<I2cPhase, EVTestItem::kMaxStates> m_history{};  ///< newest first
    bool m_busFreeDue = false;
};

}  // namespace ev
