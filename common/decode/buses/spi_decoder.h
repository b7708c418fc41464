#pragma once

#include <array>
#include <cstdint>

#include "common/decode/buses/decoder_settings.h"

// What the "SPI" decoder and the validation analyser that decodes with it agree on: the option flags and the first
// three settings words, as the host saves them, and the items.

namespace spi {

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

// Option flags, by bit
inline constexpr int kCsActiveLowBit = 1;
inline constexpr int kMsbFirstBit = 6;
inline constexpr int kHasChipSelectBit = 8;
inline constexpr int kHasDataOutBit = 11;

inline constexpr uint16_t kCsActiveLow = 1u << kCsActiveLowBit;
inline constexpr uint16_t kMsbFirst = 1u << kMsbFirstBit;
inline constexpr uint16_t kHasChipSelect = 1u << kHasChipSelectBit;
inline constexpr uint16_t kHasDataOut = 1u << kHasDataOutBit;
/// The validation analyser keeps the bus's wiring in bits 4-5, and in bits 12-15 the clocks after which its data are
/// valid; the decoder reads neither.
inline constexpr int kWiringShift = 4;
inline constexpr int kDataValidShift = 12;

// The word size is 4 plus the low five bits of settings word 1, and 32 more behind `kLongWord` of it.
inline constexpr int kWordSizeWord = 1;
inline constexpr uint32_t kWordSizeBits = 0x1F;
inline constexpr uint32_t kLongWord = 0x80;
inline constexpr int kShortestWord = 4;
/// Longer words keep their last bits.
inline constexpr int kLongestWord = 64;

/// Settings words 0 to 2 for words of `wordBits`. Words 0 and 2, and the bits of word 1 above the word size, are what
/// the validation set-ups store; the decoder does not read them.
constexpr std::array<uint32_t, 3> SettingsWords(int wordBits) {
    const bool fitsFiveBits = wordBits >= kShortestWord && wordBits <= kShortestWord + int(kWordSizeBits);
    return {0x5300, 0x23E40 + (uint32_t(wordBits - kShortestWord) & kWordSizeBits) + (fitsFiveBits ? 0 : kLongWord),
            0x8008};
}

/// The word size that settings word 1 gives, up to `kLongestWord`.
constexpr int WordBits(uint32_t word) {
    const int bits = kShortestWord + int(word & kWordSizeBits) + ((word & kLongWord) != 0 ? 32 : 0);
    return bits < kLongestWord ? bits : kLongestWord;
}

}  // namespace spi
