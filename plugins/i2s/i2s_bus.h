#pragma once

#include "common/decode/buses/i2s_decoder.h"
#include "plugins/kit/decoder_descriptor.h"
#include "plugins/kit/setting_field.h"

namespace i2s {

enum Input { kSck, kWs, kSd, kInputCount };

// The fields of the format word, for the kit's settings dialog.
inline constexpr kit::SettingField kDataBits{kFormatWord, kDataBitsShift, kDataBitsWidth};
inline constexpr kit::SettingField kRisingEdge{kFormatWord, kRisingEdgeBit, 1};
inline constexpr kit::SettingField kMsbFirst{kFormatWord, kMsbFirstBit, 1};
inline constexpr kit::SettingField kUsualPolarity{kFormatWord, kUsualPolarityBit, 1};
inline constexpr kit::SettingField kMode{kFormatWord, kModeShift, kModeWidth};

/// The data bits that the settings give, 16 for none or too many.
int DataBits(const _PLUGINCFG& context);

/// Words start at the clock that samples their first bit. The decode begins with an idle item where WS first moves,
/// and a frame's last word is followed by one where it ends. A word that the capture cuts is left out. A change of WS
/// between the first sample and the first clock lies in the capture: it begins a word, or in PCM and TDM a frame. So
/// may WS that stands at the first clock's level from the first sample on (high, in PCM and TDM): it begins one when
/// the clocks up to its next move are as many as those from there to the move after.
bool Decode(_PLUGINCFG& context, kit::DecodeOutput& output);

}  // namespace i2s
