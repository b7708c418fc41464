#pragma once

#include <cstdint>

#include "common/decode/buses/decoder_settings.h"

// What the "I2S" decoder and the validation analyser that decodes with it agree on: the format word, which is
// settings word 0, and the items.

namespace i2s {

/// How the words of a frame follow the word select: I2S starts a word one clock after WS changes, left-justified with
/// the change, PCM and TDM one clock after a frame-sync pulse rises, with a slot of `DataBits` clocks for each word.
enum class Mode : uint32_t { I2s, LeftJustified, Pcm, Tdm };

// The fields of the format word, by their lowest bit and width
inline constexpr int kFormatWord = 0;
inline constexpr int kDataBitsShift = 0;
inline constexpr int kDataBitsWidth = 8;
inline constexpr int kRisingEdgeBit = 16;  ///< SD is sampled as SCK rises
inline constexpr int kMsbFirstBit = 20;
inline constexpr int kUsualPolarityBit = 21;  ///< left is WS low (I2S) or high (left-justified)
inline constexpr int kModeShift = 24;
inline constexpr int kModeWidth = 4;

inline constexpr int kMaxDataBits = 32;
/// Up to this many bits a word is one item.
inline constexpr int kNarrowBits = 16;

/// The format word; `mode` keeps the bits of its field.
constexpr uint32_t FormatWord(uint32_t mode, int dataBits, bool risingEdge, bool msbFirst, bool usualPolarity) {
    return (mode & ((1u << kModeWidth) - 1)) << kModeShift | uint32_t(usualPolarity) << kUsualPolarityBit |
           uint32_t(msbFirst) << kMsbFirstBit | uint32_t(risingEdge) << kRisingEdgeBit |
           (uint32_t(dataBits) & ((1u << kDataBitsWidth) - 1)) << kDataBitsShift;
}

/// An item's code. A word of up to 16 bits is `kWord` with the channel in bit 16 (0 left) and the value below. A longer
/// word is three items at one position: `kWideWord` and `kWord`, both with the channel, and then the whole value. Only
/// an idle item has bit 30, so the first item of a word tells the two apart. In TDM the channel bit is set in every
/// other slot, and bits 17-27 of `kWideWord` and `kWord` hold the slot's number, from 0 after each frame sync.
enum Kind : uint32_t {
    kWord = 0x2000'0000,
    kWideWord = 0x3000'0000,
    kIdle = 0x4000'0000,
};
inline constexpr uint32_t kKindMask = 0xF000'0000;
inline constexpr uint32_t kRightChannel = 1u << 16;
inline constexpr uint32_t kNarrowValueMask = 0xFFFF;
inline constexpr int kSlotShift = 17;
inline constexpr uint32_t kSlotMask = 0x7FF;

}  // namespace i2s
