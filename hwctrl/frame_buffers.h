#pragma once

#include <array>

#include "hwctrl/unit_stack.h"

/// Gives frames the lists and buffers that the units' next fetch needs. Buffers come back into use once every holder of
/// an earlier frame has let go of it.
class FrameBuffers {
public:
    /// False when a unit does not tell its format or memory is short.
    bool Prepare(WAVE_DATA& frame, const UnitStack::Units& units, bool keepRaw);
    /// Before each fetch: swaps the buffers that someone has kept from the last one for others of the same size.
    void MakeWritable(WAVE_DATA& frame);
    /// Releases the memory that no frame holds.
    void Clear();

    static void Free(WAVE_DATA& frame, bool keepRaw);

private:
    std::array<SampleBufferPool, kMaxFrameUnits> m_pools;
};
