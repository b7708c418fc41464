#pragma once

#include "plugins/mipi/mipi_bits.h"

namespace rffe {

/// An item's code: bit 30 a sequence start, bit 25 a command with its code in bits 0-11, bit 20 a frame and, with it,
/// bit 9 a bus park. The validation analyser reads these bits. The other bits serve the labels: the kind in bits
/// 12-15, a frame's byte in bits 0-7, a command's byte in bits 16-23 and its slave address in bits 26-29, and bit 31
/// for a wrong parity.
namespace Code {
inline constexpr uint32_t kSequenceStart = 1u << 30;
inline constexpr uint32_t kCommand = 1u << 25;
inline constexpr uint32_t kFrame = 1u << 20;
inline constexpr uint32_t kBusPark = 1u << 9;
inline constexpr uint32_t kParityError = 1u << 31;
}  // namespace Code

enum class Kind : uint32_t { Idle, Start, Command, Address, Data, ReadData, BusPark };

constexpr Kind KindOf(uint32_t code) {
    return static_cast<Kind>(code >> 12 & 0xF);
}

/// The code of a command byte, as the analyser's reports name it.
uint32_t CommandCode(uint8_t command);

/// A read's address frames carry no frame bit, so that the first frame after a read command is the bus park at which
/// the slave takes over. Items begin with an idle one at 0, fields at their first clock rise, and a sequence ends with
/// an idle item where its last bus park's clock falls.
bool Decode(_PLUGINCFG& context, kit::DecodeOutput& output);
/// The same, with the rows of `decoder`'s default report made beside the walks of a long wave, when the host asks for a
/// report.
bool DecodeWithRows(_PLUGINCFG& context, kit::DecodeOutput& output, const kit::DecoderDescriptor& decoder);
/// Makes the listeners that `Decode` walks the wave with, for the context's settings.
mipi::ListenerMaker Listeners(const _PLUGINCFG& context);

}  // namespace rffe
