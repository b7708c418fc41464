#pragma once

#include <cstdint>

/// A new decode starts with all its settings 0; a decoder's defaults and dialogs, and an analyser that writes a
/// decoder's settings, set this bit of the option flags.
inline constexpr int kDecoderInitialisedBit = 0;
inline constexpr uint16_t kDecoderInitialised = 1u << kDecoderInitialisedBit;
