#pragma once

#include "common/decode/buses/i3c_decoder.h"
#include "plugins/kit/decoder_descriptor.h"

namespace i3c {

enum Input { kScl, kSda, kInputCount };

/// Whether the analyser's settings list `address` among the legacy I2C devices.
bool IsLegacyDevice(const _PLUGINCFG& context, int address);

/// SDR with its common commands and ENTDAA, and from ENTHDR0-3 to the exit pattern HDR-DDR, the two ternary modes and
/// HDR-BT. The reserved HDR modes are passed over until their exit pattern. It begins and ends with an idle item.
///
/// The ternary modes carry a symbol in each change of the line pair: 0 when SCL alone moves, 1 when SDA alone moves,
/// 2 when both move within 12.8 ns. Twelve symbols, the first the most significant, are an 18-bit word below 2^18:
/// sixteen payload bits and two parity bits, as in HDR-DDR; the first word after ENTHDR or a restart is the command
/// (R/W in payload bit 15), the others data. No word begins with four symbols 1, so four SDA toggles at a word's
/// start begin a pattern: four SDA falls are the exit pattern, an SCL move before them a restart.
///
/// HDR-BT samples SDA at each SCL edge, a byte at a time: a four-byte header (R/W in bit 7 of the first byte, the
/// count of data bytes in the fourth), the data bytes and a two-byte CRC.
bool Decode(_PLUGINCFG& context, kit::DecodeOutput& output);

}  // namespace i3c
