#pragma once

#include <variant>

#include <QList>

#include "hwctrl/hw_types.h"

// How units are found to be cabled into a stack. Each unit of the check sends its stack value plus a pattern on its
// REF and TRIG outputs, and reports what arrives on its own inputs (StackCheckStatus).

/// Models that can be stacked.
bool IsStackCapable(int modelCode);

/// What one input of a unit receives.
enum class CableState { NotConnected, Incorrect, Ok };

struct CableCheck {
    CableState reference = CableState::NotConnected;
    CableState trigger = CableState::NotConnected;
    /// The first position in the stack whose inputs are wrong, or -1.
    int failingPosition = -1;
    /// The last unit looked at has not started its check image yet.
    bool detecting = false;

    bool IsOk() const { return failingPosition < 0 && reference == CableState::Ok && trigger == CableState::Ok; }
};

/// Checks that each unit of the stack receives on both inputs what the one before it sends. `status[i]` is what the
/// unit at position i reports and `stackValues[i]` its stack value. Fewer than two units are never OK.
CableCheck CheckCables(const QList<StackCheckStatus>& status, const QList<int>& stackValues);

/// Why the cabling gives no order.
enum class AutoDetectError {
    Initialising = 1,  ///< a unit does not run its check image yet
    MixedSources = 2,  ///< REF and TRIG come from different units
    SharedSource = 3,  ///< two units are fed by the same one
    MissingCable = 4,  ///< only one of the two cables arrives
    NoChain = 5,       ///< no unit heads the chain, or it breaks off, as in a ring
};

/// The stack values in the order of the cables, from the unit that is fed by none. `units` holds the stack value and
/// the status of each unit to order.
std::variant<QList<int>, AutoDetectError> DetectStackOrder(const QList<std::pair<int, StackCheckStatus>>& units);
