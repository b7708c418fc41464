#pragma once

#include "sim/converter.h"

namespace sim {

using Bytes = std::vector<uint8_t>;

/// A trigger as it reaches a unit.
struct Capture {
    double time = 0;  ///< of the trigger, plus the first unit's trigger delay
    bool automatic = false;
    int hops = 0;  ///< cables that it has come through
};

/// The stretch of time that a block covers.
class BlockWindow {
public:
    explicit BlockWindow(const SignalChain& chain);

    double Step() const { return m_step; }
    /// The part before the trigger, which must be filled before a trigger is taken.
    double Lead() const { return std::max(m_triggerIndex * m_step, 0.0); }
    /// The time of the first sample.
    double Start(const Capture& capture) const;
    double End(const Capture& capture) const { return Start(capture) + m_samples * m_step; }

private:
    double m_step;
    int64_t m_samples;
    int64_t m_triggerIndex;
    double m_analogDelay;
    int m_places;
};

/// A triggered block: groups of interleaved samples, with logic words in a second half, and the trailer.
Bytes RenderBlock(const SignalChain& chain, Converter& converter, const Capture& capture);

/// A block of high-update-rate mode: for each channel a map of the hits of all captures, then the last one's trace.
Bytes RenderMaps(const SignalChain& chain, Converter& converter, std::span<const Capture> captures);

/// Of all channels together.
int RollBitsPerSample(const SignalChain& chain);
/// `size` bytes from `firstByte` on of the packed roll stream that began at the time `start`.
Bytes RenderRoll(const SignalChain& chain, Converter& converter, double start, int64_t firstByte, int64_t size);

}  // namespace sim
