#pragma once

#include "plugins/mipi/mipi_bits.h"

namespace spmi {

/// An item's code: its kind in the upper 16 bits and its value in the lower 16. The validation analyser reads the
/// kinds of starts, commands, slave and register addresses, parities, bus parks, acknowledges and idle items.
enum Kind : uint32_t {
    kStart = 0,
    kCommand = 6,
    kParity = 12,  ///< the value is 1 for a wrong parity
    kBusPark = 13,
    kSlaveAddress = 20,
    kRegisterAddress = 21,  ///< also the address inside a Register Read or Write command
    kData = 22,
    kIdle = 23,
    kAcknowledge = 24,  ///< the value is 1 for an ACK
};

constexpr uint32_t KindOf(uint32_t code) {
    return code >> 16;
}

/// The first settings word: the version of the standard in bits 8-15; 1 is version 2.0, which acknowledges writes.
inline constexpr int kVersionShift = 8;
inline constexpr uint32_t kVersion2 = 1;

/// Items begin with an idle one at 0, fields at their first clock rise, and a sequence ends with an idle item where its
/// last bus park's clock falls. Clocks before a start pulse are not decoded.
bool Decode(_PLUGINCFG& context, kit::DecodeOutput& output);
/// The same, with the rows of `decoder`'s default report made beside the walks of a long wave, when the host asks for a
/// report.
bool DecodeWithRows(_PLUGINCFG& context, kit::DecodeOutput& output, const kit::DecoderDescriptor& decoder);
/// Makes the listeners that `Decode` walks the wave with, for the context's settings.
mipi::ListenerMaker Listeners(const _PLUGINCFG& context);

}  // namespace spmi
