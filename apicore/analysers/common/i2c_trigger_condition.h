#pragma once

#include <array>
#include <cstdint>

#include <QByteArray>

namespace ev {

// The I2C trigger engine, on which the I2C, SMBus and I3C analysers trigger. The bus's part of the trigger buffer is
// its options, then its conditions, of which the analysers set the first.
inline constexpr int kI2cTriggerOptionBytes = 26;
inline constexpr int kI2cTriggerConditionBytes = 144;

/// A condition of the engine.
struct I2cTriggerCondition {
    static constexpr int kDataBytes = 4;

    // The two low bits of `flags`: how many bytes of the address fields are compared, an I2C address of 7 or of 10
    // bits, or an I3C address alone or followed by a common command code.
    static constexpr uint8_t kOneAddressByte = 1;
    static constexpr uint8_t kTwoAddressBytes = 2;
    // Bits of `flags`, above those
    static constexpr uint8_t kAddressDiffers = 0x04;
    static constexpr uint8_t kDataDiffers = 0x08;
    static constexpr int kSpareShift = 5;
    static constexpr uint8_t kFixedOffset = 0x80;

    uint8_t flags = 0;
    std::array<uint8_t, 3> addressValue{};
    std::array<uint8_t, 3> addressMask{};
    uint8_t addressAcks = 0;  ///< values in the low nibble, mask in the high one
    uint8_t dataEnd = 0;      ///< the bytes up to the last compared one
    std::array<uint8_t, kDataBytes> dataValue{};
    std::array<uint8_t, kDataBytes> dataMask{};
    uint8_t dataAcks = 0;  ///< as `addressAcks`

    /// The engine's conditions with this one first.
    QByteArray Bytes() const {
        return QByteArray(reinterpret_cast<const char*>(this), sizeof *this)
            .leftJustified(kI2cTriggerConditionBytes, '\0');
    }
};
static_assert(sizeof(I2cTriggerCondition) == 18);

}  // namespace ev
