#pragma once

#include "plugins/kit/decoder_descriptor.h"
#include "plugins/kit/setting_field.h"

namespace i2s {

enum Input { kSck, kWs, kSd, kInputCount };

/// How the words of a frame follow the word select: I2S starts a word one clock after WS changes, left-justified with
/// the change, PCM and TDM one clock after a frame-sync pulse rises, with a slot of `DataBits` clocks for each word.
enum class Mode : uint32_t { I2s, LeftJustified, Pcm, Tdm };

// The format word. The validation analysers write it, so its fields stay where they are.
inline constexpr kit::SettingField kDataBits{0, 0, 8};
inline constexpr kit::SettingField kRisingEdge{0, 16, 1};  ///< SD is sampled as SCK rises
inline constexpr kit::SettingField kMsbFirst{0, 20, 1};
inline constexpr kit::SettingField kUsualPolarity{0, 21, 1};  ///< left is WS low (I2S) or high (left-justified)
inline constexpr kit::SettingField kMode{0, 24, 4};

inline constexpr int kMaxDataBits = 32;
/// Up to this many bits a word is one item.
inline constexpr int kNarrowBits = 16;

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

/// The data bits that the settings give, 16 for none or too many.
int DataBits(const _PLUGINCFG& context);

/// Words start at the clock that samples their first bit. The decode begins with an idle item where WS first moves,
/// and a frame's last word is followed by one where it ends. A word that the capture cuts is left out. In PCM and TDM a
/// frame sync that rises between the first sample and the first clock starts a frame.
bool Decode(_PLUGINCFG& context, kit::DecodeOutput& output);

}  // namespace i2s
