#pragma once

#include <span>
#include <vector>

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
/// and a frame's last word is followed by one where it ends. A word that the capture cuts is left out. In PCM and TDM a
/// frame sync that rises between the first sample and the first clock starts a frame.
bool Decode(_PLUGINCFG& context, kit::DecodeOutput& output);

/// A clock of an I2S wave at which WS has moved since the clock before, and so ends a word: the walks before and after
/// it can go side by side.
struct Cut {
    int64_t clock;
    bool ws;  ///< its level at that clock
};
/// Where a long I2S wave is cut into stretches that are walked side by side: the first such clock after each even share
/// of the wave, ascending; none for a wave too short to be worth threads, of another format or of a live host.
std::vector<Cut> FindCuts(_PLUGINCFG& context);
/// The same for `stretches` stretches at most.
std::vector<Cut> FindCuts(_PLUGINCFG& context, int stretches);
/// `Decode` with the stretches between `cuts` each on a thread of its own, their items joined in order: those of one
/// walk of the whole wave.
bool Decode(_PLUGINCFG& context, kit::DecodeOutput& output, std::span<const Cut> cuts);

}  // namespace i2s
