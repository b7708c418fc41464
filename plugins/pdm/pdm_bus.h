#pragma once

#include <optional>

#include "plugins/kit/decoder_descriptor.h"
#include "plugins/kit/setting_field.h"

namespace pdm {

enum Input { kClock, kData, kInputCount };

// The validation analyser writes the first two words, so their fields stay where they are. The bits between the
// fields are carried along.
inline constexpr kit::SettingField kLatchOnFall{0, 8, 1};   ///< the falling clock edge latches a channel (right)
inline constexpr kit::SettingField kLatchOnRise{0, 20, 1};  ///< the rising clock edge latches a channel (left)
inline constexpr kit::SettingField kByAudioRate{0, 29, 1};  ///< the audio rate gives the decimation, not its index
inline constexpr kit::SettingField kAudioKhz{1, 16, 8};
inline constexpr kit::SettingField kDecimationIndex{1, 24, 8};
inline constexpr kit::SettingField kSampleColour{2, 0, 4};

inline constexpr int kDecimationRates[] = {16, 24, 32, 48, 64, 96, 128, 192, 256, 384, 512, 1024, 2048};
/// A sample spans at least this many clocks, whatever the audio rate.
inline constexpr int kFewestClocks = 16;

/// An item is one audio sample: the density of ones over its clocks, as 2 x ones - clocks. Its top four bits say which
/// edges latched it: `kLeft` (rising) or `kRight` (falling), with the value as a signed 16-bit number below; a stereo
/// sample is `kLeft | kStereo`, with the left value in bits 0-12 and the right in bits 13-25, both signed. No value
/// bit is shared with a flag: bit 26 stays clear.
enum Kind : uint32_t {
    kLeft = 0x1000'0000,
    kRight = 0x2000'0000,
};
inline constexpr uint32_t kKindMask = 0xF000'0000;
inline constexpr uint32_t kStereo = 0x0800'0000;
inline constexpr int kStereoBits = 13;
/// The most clocks a sample can span, whose density, +-2048, still fits a stereo value.
inline constexpr int kMostClocks = 2048;
static_assert(kMostClocks < 1 << (kStereoBits - 1) && 2 * kStereoBits <= 26);

/// The clocks of one sample under the settings; with the audio rate it follows the clock of the wave, in Hz.
int ClocksPerSample(const _PLUGINCFG& context, double clockHz);

/// One item a sample, at the clock edge that latches its first bit, and no idle between: the next sample starts where
/// one ends. A sample that the capture cuts is left out.
bool Decode(_PLUGINCFG& context, kit::DecodeOutput& output);

/// The values of an item: of the left and right channels, one of them absent in mono.
struct Sample {
    std::optional<int> left;
    std::optional<int> right;
};
Sample ReadSample(uint32_t code);

}  // namespace pdm
