#pragma once

#include <span>

#include "apicore/analysers/common/records.h"
#include "common/validation/limits/limit_block.h"

namespace ev {

/// A crossing in the bus's own terms.
struct RolePoint {
    int line;  ///< a channel item of the settings
    Edge edge;
    int level;  ///< an index into the bus's levels
};

struct RoleSpan {
    RolePoint start;
    RolePoint end;
};

enum class StateMatch {
    AnyOf,     ///< a definition for each state
    Sequence,  ///< one definition for these states in a row
};

/// A line of a bus's item table. It stands for a definition for each of its states and, within that, each span.
struct ItemRow {
    ItemRef item;
    std::vector<int32_t> states;
    EdgeGates gates;
    std::vector<RoleSpan> spans;
    StateMatch match = StateMatch::AnyOf;
    uint32_t conditionMask = 0;
    /// Across lines: the start line has not moved back since its edge, and the end edge comes after it.
    bool strictEdgeOrder = false;
    /// States whose definitions have gates other than `gates`.
    std::vector<std::pair<int32_t, EdgeGates>> stateGates = {};
    /// The definitions of each span for all states, span after span, rather than those of each state state after state.
    bool spansFirst = false;
};

/// The definitions of the items that `limits` enables, in the order of the table.
std::vector<EVTestItem> ExpandItems(std::span<const ItemRow> table, const LimitBlock& limits,
                                    std::span<const int> channels, std::span<const int> levelsMv);

/// Each level that the definitions use, in the order of its first use.
std::vector<int32_t> LevelsOf(std::span<const EVTestItem> definitions);

}  // namespace ev
