#pragma once

#include <functional>

#include "sim/edge_stream.h"
#include "sim/registers.h"

namespace sim {

/// Is shown the levels at the start, then every edge. It answers when the trigger fires unless another edge comes
/// first: at the edge's own time, at a later one, or `kNever`. A copy of an unused one starts afresh.
using Condition = std::function<double(const Edge& edge)>;

/// What the standard engine looks for. Line n is trigger input n; of two levels on one channel, line 0 has the higher.
Condition StandardCondition(const Registers& registers);

/// Whether the engine is one of those that run a pattern program from the control block.
bool IsPatternEngine(int engine);
Condition PatternCondition(const Registers& registers);

/// Stands in for all bus engines: it fires on the first edge after the lines have been idle. How long a pause makes
/// the bus idle is judged from the traffic itself.
Condition AfterIdleCondition(EdgeStream& lines);

}  // namespace sim
