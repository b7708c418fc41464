#pragma once

#include <cstdint>
#include <vector>

#include "plugins/kit/decoder_descriptor.h"

namespace mipi {

enum Input { kSclk, kSdata, kInputCount };

/// One clocked bit: its clock rises, and the receiver samples the data when the clock falls.
struct Bit {
    int64_t rise;
    int64_t fall;
    bool value;
};

/// What a two-wire MIPI bus does, as its lines show it.
class BusListener {
public:
    virtual ~BusListener() = default;
    /// SDATA rose and fell again while SCLK stayed low; `rise` is where it rose.
    virtual void OnSequenceStart(int64_t rise) = 0;
    virtual void OnBit(const Bit& bit) = 0;
    /// At the last change of the wave, which may be its closing entry.
    virtual void OnEnd(int64_t position) = 0;
};

/// The bits that a frame has gathered so far.
class FrameBits {
public:
    void Add(const Bit& bit) { m_bits.push_back(bit); }
    void Clear() { m_bits.clear(); }
    size_t Count() const { return m_bits.size(); }
    const Bit& operator[](size_t bit) const { return m_bits[bit]; }
    /// `count` bits from `first` on, the first the most significant.
    uint32_t Value(size_t first, int count) const;

private:
    std::vector<Bit> m_bits;
};

/// Walks the changes of SCLK and SDATA. False when the host asked to stop.
bool WalkBus(_PLUGINCFG& context, BusListener& listener);

/// 1 when the bits hold an even number of ones.
bool OddParityBit(uint32_t bits);

}  // namespace mipi
