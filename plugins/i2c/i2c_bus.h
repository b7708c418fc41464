#pragma once

#include "plugins/kit/decoder_descriptor.h"

namespace i2c {

enum Input { kScl, kSda, kInputCount };

/// An item's code is its kind with a value in the low byte. The validation analysers read these codes, and rely on the
/// positions given here.
enum Kind : uint32_t {
    kAddressLow = 0x5000'0000,  ///< the second byte of a 10-bit address, at its first SCL rise
    kStop = 0x8000'0000,        ///< at the last SCL rise, not at the SDA rise
    kDataWrite = 0x9000'0000,   ///< at the byte's first SCL rise
    kDataRead = 0xA000'0000,    ///< likewise
    kAck = 0xB000'0000,         ///< 1 for a NACK; at the ninth rise
    kDirection = 0xC000'0000,   ///< 1 for a read; at the eighth rise
    /// 7 bits, at the byte's first SCL rise. The first byte of a 10-bit address has `kTenBitAddress` and the whole
    /// address in bits 8-17 as well; the low byte still holds the byte's top seven bits.
    kAddress = 0xD000'0000,
    kStart = 0xE000'0000,  ///< 1 for a repeated START; at the SDA fall
    /// Before a repeated START, at the last SCL rise; between a STOP and a later START, at the STOP's SDA rise.
    kIdle = 0xF000'0000,
};
inline constexpr uint32_t kKindMask = 0xF000'0000;
inline constexpr uint32_t kTenBitAddress = 0x0100'0000;
inline constexpr int kTenBitShift = 8;

/// Nothing is decoded before the first START, and a byte that is cut short gives no item. The items of a 10-bit
/// address's first byte wait for its second byte, which completes the address; a read of that address after a
/// repeated START, whose header is the first byte alone, has it at once.
bool Decode(_PLUGINCFG& context, kit::DecodeOutput& output);

}  // namespace i2c
