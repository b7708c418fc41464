#include "common/validation/models/ev_i2c_struct.h"

#include "common/validation/models/ev_models.h"

namespace {

/// The first byte of a 10-bit address: 11110, two address bits and R/W.
constexpr uint8_t kLongPrefix = 0xF0;
constexpr uint8_t kLongPrefixMask = 0xF8;
constexpr int kReadWriteBit = 0;

BitCondition ConditionOf(uint8_t value, uint8_t mask, int bit) {
    return (mask >> bit & 1) == 0    ? BitCondition::Any
           : (value >> bit & 1) != 0 ? BitCondition::High
                                     : BitCondition::Low;
}

void SetCondition(uint8_t& value, uint8_t& mask, int bit, BitCondition condition) {
    value = static_cast<uint8_t>((value & ~(1 << bit)) | (condition == BitCondition::High) << bit);
    mask = static_cast<uint8_t>((mask & ~(1 << bit)) | (condition != BitCondition::Any) << bit);
}

quint32 AddressOf(const std::array<uint8_t, 3>& bytes, I2cAddressMode mode) {
    switch (mode) {
    case I2cAddressMode::Bits10: return (bytes[0] >> 1 & 3) << 8 | bytes[1];
    case I2cAddressMode::Bits8: return bytes[0];
    default: return bytes[0] >> 1;
    }
}

void PlaceAddress(std::array<uint8_t, 3>& bytes, I2cAddressMode mode, quint32 address, uint8_t longPrefix) {
    const int readWrite = bytes[0] & 1;
    switch (mode) {
    case I2cAddressMode::Bits10:
        bytes = {uint8_t(longPrefix | (address >> 8 & 3) << 1 | readWrite), uint8_t(address)};
        break;
    case I2cAddressMode::Bits8: bytes = {uint8_t(address)}; break;
    default: bytes = {uint8_t(address << 1 | readWrite)}; break;
    }
}

}  // namespace

void EVI2C_GeneralBlock::SetSpeedMode(I2cSpeedMode mode, int64_t customHz) {
    constexpr std::pair<int64_t, int64_t> kRateAndClock[] = {{50'000'000, 100'000},
                                                             {100'000'000, 400'000},
                                                             {250'000'000, 1'000'000},
                                                             {1'000'000'000, 3'400'000},
                                                             {1'000'000'000, 5'000'000}};
    speedMode = mode;
    std::tie(modeSampleRate, sclFrequency) = mode < I2cSpeedMode::Customized
                                                 ? kRateAndClock[static_cast<int>(mode)]
                                                 : std::pair<int64_t, int64_t>(250'000'000, customHz);
}

BitPattern EVI2C_TriggerBlock::Address(I2cAddressMode mode) const {
    BitPattern address(AddressBits(mode));
    address.SetValueMask32(AddressOf(addressValue, mode), AddressOf(addressMask, mode));
    return address;
}

void EVI2C_TriggerBlock::SetAddress(I2cAddressMode mode, const BitPattern& address) {
    quint32 value = 0;
    quint32 mask = 0;
    address.GetValueMask32(value, mask);
    addressKind = mode == I2cAddressMode::Bits10 ? kLongAddress : kShortAddress;
    PlaceAddress(addressValue, mode, value, kLongPrefix);
    PlaceAddress(addressMask, mode, mask, kLongPrefixMask);
}

BitCondition EVI2C_TriggerBlock::ReadWrite() const {
    return ConditionOf(addressValue[0], addressMask[0], kReadWriteBit);
}

void EVI2C_TriggerBlock::SetReadWrite(BitCondition condition) {
    SetCondition(addressValue[0], addressMask[0], kReadWriteBit, condition);
}

BitCondition EVI2C_TriggerBlock::AddressAck() const {
    return ConditionOf(addrAckValue, addrAckCompare, 0);
}

void EVI2C_TriggerBlock::SetAddressAck(BitCondition condition) {
    SetCondition(addrAckValue, addrAckCompare, 0, condition);
}

BitPattern EVI2C_TriggerBlock::Data(int index) const {
    BitPattern byte(8);
    byte.SetValueMask(dataValue[index], dataMask[index]);
    return byte;
}

void EVI2C_TriggerBlock::SetData(int index, const BitPattern& byte) {
    byte.GetValueMask(dataValue[index], dataMask[index]);
}

BitCondition EVI2C_TriggerBlock::DataAck(int index) const {
    return ConditionOf(dataAckValue, dataAckCompare, kDataBytes - 1 - index);
}

BitCondition EVI2C_TriggerBlock::DataAckCopy(int index) const {
    return ConditionOf(dataAckValueCopy, dataAckCompareCopy, kDataBytes - 1 - index);
}

void EVI2C_TriggerBlock::SetDataAck(int index, BitCondition condition) {
    SetCondition(dataAckValue, dataAckCompare, kDataBytes - 1 - index, condition);
    dataAckValueCopy = dataAckValue;
    dataAckCompareCopy = dataAckCompare;
}

std::optional<uint8_t> EVI2C_TriggerBlock::FixedOffset() const {
    return (triggerFlags & kFixedOffset) != 0 ? std::optional(offsetByte) : std::nullopt;
}

void EVI2C_TriggerBlock::SetFixedOffset(std::optional<uint8_t> offset) {
    triggerFlags = offset ? triggerFlags | kFixedOffset : triggerFlags & ~kFixedOffset;
    offsetByte = offset.value_or(0);
}

EVI2C_Struct::EVI2C_Struct()
    : VirtualEVStruct(EvProtocolId::I2c, I2cLimitLayout(),
                      {EvPage::General, EvPage::Decode, EvPage::Trigger, EvPage::Validation}) {
    limits = EmptyI2cLimitArea();
}

void EVI2C_Struct::SetDefaults() {
    ResetLinesAndFlags();
    general = {};
    trigger = {};

    EvSpecRows rows = I2cSpecRows(general.speedMode);
    // The table's high level starts and ends at 0.7 VDD, which no bus could meet.
    for (const int row : {I2cVoltage::ClockHigh, I2cVoltage::DataHigh}) {
        rows[EvGroup::Voltage][row].maxText = "3.8 V";
    }
    limits = EmptyI2cLimitArea();
    Limits().SetRows(rows);
}

void EVI2C_Struct::StoreToSettings(EV_SETTINGS& record) const {
    VirtualEVStruct::StoreToSettings(record);
    WriteArea(record.generalArea, general);
    WriteArea(record.triggerArea, trigger);
}

void EVI2C_Struct::LoadFromSettings(EV_SETTINGS& record) {
    UpgradeI2cLimitBlock(record.limitArea);
    VirtualEVStruct::LoadFromSettings(record);
    general = ReadArea<EVI2C_GeneralBlock>(record.generalArea);
    trigger = ReadArea<EVI2C_TriggerBlock>(record.triggerArea);
}

template <>
std::unique_ptr<VirtualEVStruct> MakeEvModel<EvProtocolId::I2c>() {
    return std::make_unique<EVI2C_Struct>();
}
