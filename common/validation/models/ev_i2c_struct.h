#pragma once

#include "common/pattern/bit_pattern.h"
#include "common/validation/limits/i2c_limits.h"
#include "common/validation/models/virtual_ev_struct.h"

/// The lines of I2C and SMBus, as channel items.
namespace I2cLine {
enum : int { Scl, Sda };
}

/// An 8-bit address includes the R/W bit.
enum class I2cAddressMode : uint8_t { Bits7, Bits8, Bits10 };
enum class I2cFrameFilter : uint8_t { ReadAndWrite, WriteOnly, ReadOnly };

/// The image of the general area.
struct EVI2C_GeneralBlock {
    /// With the mode's sample rate and clock; `customHz` is the clock of a customized speed.
    void SetSpeedMode(I2cSpeedMode mode, int64_t customHz = 0);

    int64_t modeSampleRate = 50'000'000;
    int64_t workingVoltage = 3'300'000;  ///< µV
    int64_t sclFrequency = 100'000;      ///< Hz
    I2cAddressMode addressMode = I2cAddressMode::Bits7;
    I2cSpeedMode speedMode = I2cSpeedMode::Standard;
    uint8_t cbSelect = 0;  ///< the bus capacitance: 0 for 100 pF, 1 for 400 pF
    I2cTargets analysisTargets = I2cTargets::AllNodes;
    uint8_t targetAddress = 8;  ///< of `I2cTargets::SingleTarget`
    I2cFrameFilter frameFilter = I2cFrameFilter::ReadAndWrite;
    uint8_t hsStartSelect = 0;  ///< 1: the controller code of High Speed Mode is the user's
    uint8_t hsStartValue = 0x08;
    uint8_t hsStartMask = 0xF8;
    std::array<uint8_t, 7> unused{};
};
static_assert(offsetof(EVI2C_GeneralBlock, addressMode) == 24 && offsetof(EVI2C_GeneralBlock, hsStartMask) == 32);

/// What one bit on the bus has to be. An acknowledge and a write are `Low`.
enum class BitCondition { Any, Low, High };

/// The R/W bit of the frames that pass a filter.
constexpr BitCondition ReadWriteCondition(I2cFrameFilter filter) {
    return filter == I2cFrameFilter::WriteOnly  ? BitCondition::Low
           : filter == I2cFrameFilter::ReadOnly ? BitCondition::High
                                                : BitCondition::Any;
}

/// The image of the trigger area. In a mask a set bit is compared.
struct EVI2C_TriggerBlock {
    static constexpr int kDataBytes = 4;

    // Values of `addressKind`
    static constexpr uint8_t kShortAddress = 1;
    static constexpr uint8_t kLongAddress = 2;

    // Bits of `triggerFlags`
    static constexpr uint8_t kFixedOffset = 0x1;
    static constexpr uint8_t kDataEqual = 0x2;
    static constexpr uint8_t kAddressEqual = 0x4;

    /// 7, 8 or 10 bits.
    BitPattern Address(I2cAddressMode mode) const;
    /// Keeps the R/W condition, unless the address includes it.
    void SetAddress(I2cAddressMode mode, const BitPattern& address);
    BitCondition ReadWrite() const;
    void SetReadWrite(BitCondition condition);
    BitCondition AddressAck() const;
    void SetAddressAck(BitCondition condition);
    BitPattern Data(int index) const;
    void SetData(int index, const BitPattern& byte);
    BitCondition DataAck(int index) const;
    BitCondition DataAckCopy(int index) const;
    /// Writes both copies.
    void SetDataAck(int index, BitCondition condition);
    /// The offset of the first compared data byte; none for any.
    std::optional<uint8_t> FixedOffset() const;
    void SetFixedOffset(std::optional<uint8_t> offset);

    uint8_t addressKind = kShortAddress;
    std::array<uint8_t, 3> addressValue{};  ///< as on the bus: the first byte ends in the R/W bit
    std::array<uint8_t, 3> addressMask{};
    std::array<uint8_t, kDataBytes> dataValue{};
    std::array<uint8_t, kDataBytes> dataMask{};
    std::array<uint8_t, 2> unused{};
    uint8_t offsetByte = 0;
    uint8_t addrAckValue = 0;
    uint8_t addrAckCompare = 0;
    uint8_t dataAckValue = 0;  ///< bit 3 - i is for data byte i
    uint8_t dataAckCompare = 0;
    uint8_t triggerFlags = kDataEqual | kAddressEqual;
    uint8_t dataAckValueCopy = 0;  ///< the analyser reads the first pair, the trigger page this one
    uint8_t dataAckCompareCopy = 0;
};
static_assert(sizeof(EVI2C_TriggerBlock) == 25 && offsetof(EVI2C_TriggerBlock, offsetByte) == 17);

constexpr int AddressBits(I2cAddressMode mode) {
    return mode == I2cAddressMode::Bits10 ? 10 : mode == I2cAddressMode::Bits8 ? 8 : 7;
}

class EVI2C_Struct final : public VirtualEVStruct {
public:
    EVI2C_Struct();

    void SetDefaults() override;
    int64_t ClockHz() const override { return general.sclFrequency; }
    void ClearChangeFlags() override { changed = targetsChanged = false; }
    void StoreToSettings(EV_SETTINGS& record) const override;
    void LoadFromSettings(EV_SETTINGS& record) override;
    EvJsonError ReadJson(JsonValue root) override;
    EvJsonError WriteJson(JsonWriter& root) override;

    EVI2C_GeneralBlock general;
    EVI2C_TriggerBlock trigger;
    bool targetsChanged = false;  ///< the choice of analysis targets was edited
};
