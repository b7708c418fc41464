#pragma once

#include <array>
#include <cstdint>

#include "common/decode/buses/decoder_settings.h"

// What the "I3C" decoder and the validation analyser that decodes with it agree on: the option flags of the
// analyser's two decodes, the settings words, and the items.

namespace i3c {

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

/// Settings words 0 to 2, of a new decode and of the analyser's: word 1 holds the colours, four bits each.
inline constexpr std::array<uint32_t, 3> kDefaultSettings = {0x6000'0000, 0x7654'3210, 8};
inline constexpr int kColourWord = 1;

// The legacy I2C devices, which the analyser copies from its settings into words 3 on: their count in the top byte of
// word 3, device i's address in bits 16-22 of word 5 + 2i.
inline constexpr int kDeviceCountWord = 3;
inline constexpr int kDeviceCountShift = 24;
inline constexpr int kFirstDeviceWord = 5;
inline constexpr int kDeviceWords = 2;
inline constexpr int kDeviceAddressShift = 16;
inline constexpr uint32_t kDeviceAddressMask = 0x7F;
inline constexpr int kMaxDevices = 8;

}  // namespace i3c
