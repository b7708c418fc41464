#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "common/decode/plugin_interface.h"

namespace kit {

/// In how many stretches a wave is walked side by side: one for each `leastChanges` of its changes, but no more than
/// the processors or `most`; 1 for a wave too short to be worth threads.
int StretchCount(const _PLUGINCFG& context, int64_t leastChanges, int most);

/// Calls `walk` with each of 0 to `count` - 1, the first on the caller's thread and each of the others on a thread of
/// its own, and returns when every call has.
void WalkSideBySide(size_t count, const std::function<void(size_t)>& walk);

}  // namespace kit
