#pragma once

#include "plugins/kit/decoder_descriptor.h"

namespace i3c {

enum Input { kScl, kSda, kInputCount };

/// `optionFlags` of the validation analyser's two decodes; anything else is a decode for the screen, with bus words.
inline constexpr uint16_t kBusWords = 0x1001;
inline constexpr uint16_t kStateWords = 0x0101;

// Bus words. A condition is a context item alone; a field is a context item and a bit item at the SCL fall that
// opens it (for HDR-DDR and HDR-BT the edge of its first bit, for the ternary modes the change of its first symbol).
// The bit item has the field in bits 16-23 for the label.
inline constexpr uint32_t kContext = 1u << 24;
inline constexpr uint32_t kBit = 1u << 27;
inline constexpr int kFieldShift = 16;
/// On the bit item of a T bit that breaks the odd parity of the byte that it follows (a write or a common command).
inline constexpr uint32_t kParityError = 1u << 8;

/// The codes of context items.
enum Field : uint32_t {
    kIdle = 1,
    kStart = 2,
    kRestart = 3,
    kStop = 4,
    kReadWrite = 7,
    kAck = 8,  ///< also the T bit
    kLegacyAddress = 10,
    kAddress = 11,  ///< with the R/W bit in bit 0
    kBroadcast = 12,
    kHotJoin = 13,
    kWriteData = 14,
    kReadData = 15,
    kCommand = 17,
    kProvisionalId = 18,  ///< six bytes of an ENTDAA answer
    kCharacteristics = 19,
    kDeviceCharacteristics = 20,
    kDynamicAddress = 21,  ///< with its parity bit in bit 0
    kDdrCommand = 24,
    kDdrData = 25,
    kDdrCrc = 26,
    kBulkHeader = 27,
    kBulkData = 28,
    kBulkCrc = 29,
    kTernaryCommand = 33,
    kTernaryData = 34,
};

// State words, at the positions of the bus words: a drive hint in bits 0-1, the transfer kind in bits 2-7, and
// bit 8 when the target drives the field.
enum Drive : uint32_t { kOpenDrain = 1, kPushPull = 2 };
enum TransferKind : uint32_t { kSdr = 0, kDdr = 2, kTernaryPure = 3, kTernaryLegacy = 4, kBulk = 5 };
inline constexpr int kKindShift = 2;
inline constexpr uint32_t kTargetDrives = 1u << 8;

/// The legacy I2C devices, from the analyser's settings: their count in the top byte of word 3, address i in bits
/// 16-22 of word 5 + 2i.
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
