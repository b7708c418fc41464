#include "plugins/mipi/mipi_bits.h"

#include <bit>
#include <optional>

#include "plugins/kit/change_reader.h"

namespace mipi {

bool WalkBus(_PLUGINCFG& context, BusListener& listener) {
    kit::ChangeReader reader(context, kInputCount);
    bool sclk = reader.Level(kSclk);
    bool sdata = reader.Level(kSdata);
    int64_t rise = 0;
    // Where SDATA rose with SCLK low and no clock edge since.
    std::optional<int64_t> pulse;
    while (reader.Next()) {
        const bool newSclk = reader.Level(kSclk);
        const bool newSdata = reader.Level(kSdata);
        const int64_t position = reader.Position();
        if (newSclk != sclk) {
            pulse.reset();
            if (newSclk) {
                rise = position;
            } else {
                // Data that changes with the falling clock is the next bit's.
                listener.OnBit({rise, position, sdata});
            }
        } else if (newSdata != sdata && !newSclk) {
            if (newSdata) {
                pulse = position;
            } else if (pulse) {
                listener.OnSequenceStart(*pulse);
                pulse.reset();
            }
        }
        sclk = newSclk;
        sdata = newSdata;
    }
    listener.OnEnd(reader.Position());
    return !reader.Stopped();
}

uint32_t FrameBits::Value(size_t first, int count) const {
    uint32_t value = 0;
    for (int bit = 0; bit < count; ++bit) {
        value = value << 1 | m_bits[first + bit].value;
    }
    return value;
}

bool OddParityBit(uint32_t bits) {
    return std::popcount(bits) % 2 == 0;
}

}  // namespace mipi
