#pragma once

#include "plugins/kit/decoder_descriptor.h"

namespace spi {

/// The decoder's inputs in the order of a 4-wire bus. A bus without chip select or SDO leaves its input out, so that a
/// 3-wire bus reads CS, SDA and SCLK.
enum Input { kCs, kDataIn, kDataOut, kClock, kInputCount };

/// Item codes. A word is three items at the sample of its first latch edge: `kWord`, then the word on the data line,
/// then the word on SDO (0 without one). A word of more than 32 bits has these with its low 32 bits, and then two more
/// items with the bits above them: of the data line, then of SDO. The validation analyser reads these, and relies on
/// one `kIdle` after each frame and on a frame's words being one run: a frame without a whole word is one
/// `kEmptyFrame` at its start.
enum State : uint32_t { kIdle = 0, kWord = 1, kEmptyFrame = 5 };
/// The items of a word after its `kWord`.
inline constexpr int ValueItems(int wordBits) {
    return wordBits > 32 ? 4 : 2;
}

// Bits of the option flags
inline constexpr uint16_t kCsActiveLow = 0x0002;
inline constexpr uint16_t kMsbFirst = 0x0040;
inline constexpr uint16_t kHasChipSelect = 0x0100;
inline constexpr uint16_t kHasDataOut = 0x0800;

// The word size is 4 plus the low five bits of settings word 1, and 32 more behind this bit of it.
inline constexpr uint32_t kWordSizeBits = 0x1F;
inline constexpr uint32_t kLongWord = 0x80;
inline constexpr int kShortestWord = 4;
/// Longer words keep their last bits.
inline constexpr int kLongestWord = 64;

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
/// edge that changes of the data do not follow, the rising one when that is not clear; a word that a frame cuts short
/// gives no item.
bool Decode(_PLUGINCFG& context, kit::DecodeOutput& output);

}  // namespace spi
