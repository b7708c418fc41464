#pragma once

#include <cstddef>

namespace bench {

/// The bytes that the process holds through `operator new` now, and the most since the last `ResetHeapPeak`. This
/// program replaces the global `operator new`, which every library and plug-in that it loads then uses too.
size_t HeapBytes();
size_t HeapPeakBytes();
void ResetHeapPeak();

}  // namespace bench
