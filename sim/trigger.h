#pragma once

#include <optional>

#include "sim/signal_chain.h"
#include "sim/trigger_conditions.h"

namespace sim {

/// Searches the inputs for the event that the registers describe. It sees the signals without their noise, and in
/// continuous time.
class Trigger {
public:
    explicit Trigger(const SignalChain& chain);

    void Restart(double time);
    /// Goes on up to the time `until` at most, and for a bounded number of edges. Returns the time of the trigger.
    std::optional<double> Search(double until);
    /// How far the search has come.
    double Position() const { return m_position; }

private:
    EdgeStream m_lines;
    Condition m_unused;
    double m_lead;
    Condition m_condition;
    double m_position = 0;
    double m_fireTime = kNever;
};

/// Whether the engine would decode a serial bus in a real unit.
bool IsBusEngine(int engine);

}  // namespace sim
