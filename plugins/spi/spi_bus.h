#pragma once

#include "common/decode/buses/spi_decoder.h"
#include "plugins/kit/decoder_descriptor.h"

namespace spi {

/// The decoder's inputs in the order of a 4-wire bus. A bus without chip select or SDO leaves its input out, so that a
/// 3-wire bus reads CS, SDA and SCLK.
enum Input { kCs, kDataIn, kDataOut, kClock, kInputCount };

struct Format {
    bool hasChipSelect = true;
    bool csActiveLow = true;
    bool hasDataOut = true;
    bool msbFirst = true;
    int wordBits = 8;

    int InputCount() const { return 2 + hasChipSelect + hasDataOut; }
};

Format FormatOf(const _PLUGINCFG& context);

/// Frames open at the asserting edge of chip select, or at the first sample without one. Bits are latched at the clock
/// edge that changes of the data within the frames do not follow, the rising one, with a note, when that is not clear;
/// a word that a frame cuts short gives no item.
bool Decode(_PLUGINCFG& context, kit::DecodeOutput& output);

}  // namespace spi
