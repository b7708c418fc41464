#include "common/validation/models/ev_i3c_struct.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include <QtEndian>

#include "common/validation/models/ev_models.h"

namespace {

constexpr int kAddressBits = 7;
constexpr int64_t kLineLevelUv = 900'000;

// Where the device list lies in `decodeConfig`.
constexpr int kDeviceWordOffset = 12;
constexpr uint32_t kAnyDeviceBit = 1u << 19;
constexpr int kCountShift = 24;
constexpr int kEntriesOffset = 16;
constexpr int kEntryBytes = 8;
constexpr uint32_t kEntryKind = 0x30000;
constexpr int kAddressShift = 16;

constexpr char kHeaderOptTag[] = "OHDR";
constexpr int kHeaderOptTagOffset = 948;

uint32_t Word(const std::array<uint8_t, 128>& bytes, int offset) {
    return qFromLittleEndian<quint32>(&bytes[offset]);
}

void SetWord(std::array<uint8_t, 128>& bytes, int offset, uint32_t value) {
    qToLittleEndian<quint32>(value, &bytes[offset]);
}

bool HasHeaderOptTag(const EvLimitArea& area) {
    return std::memcmp(&area[kHeaderOptTagOffset], kHeaderOptTag, 4) == 0;
}

}  // namespace

void EVI3C_GeneralBlock::SetSpeedMode(I3cSpeedMode mode, int64_t customBps) {
    constexpr int64_t kBitRates[] = {12'500'000, 25'000'000, 27'500'000, 39'500'000, 25'000'000};
    speedMode = mode;
    bitRate = mode < I3cSpeedMode::Customized ? kBitRates[static_cast<int>(mode)] : customBps;
}

BitPattern EVI3C_TriggerBlock::Address() const {
    BitPattern address(kAddressBits);
    address.SetValueMask(addressValue >> 1, addressMask >> 1);
    return address;
}

void EVI3C_TriggerBlock::SetAddress(const BitPattern& address) {
    uint8_t value = 0;
    uint8_t mask = 0;
    address.GetValueMask(value, mask);
    addressValue = static_cast<uint8_t>(value << 1);
    addressMask = static_cast<uint8_t>(mask << 1);
    commandCode = 0;
    flags = kAnyCommandCode;
}

void EVI3C_TriggerBlock::SetCommand(std::optional<uint8_t> code) {
    addressValue = kBroadcastAddress << 1;
    addressMask = UINT8_MAX;
    commandCode = code.value_or(0);
    flags = kOnCommand | (code ? 0 : kAnyCommandCode);
}

EVI3C_Struct::EVI3C_Struct()
    : VirtualEVStruct(EvProtocolId::I3c, I3cLimitLayout(),
                      {EvPage::General, EvPage::Decode, EvPage::Trigger, EvPage::Validation}) {}

void EVI3C_Struct::SetDefaults() {
    ResetLinesAndFlags();
    for (EvPatternEntry& line : lines) {
        line.level = kLineLevelUv;
    }
    limits[I3cBusOptions::kOffset] = 0;
    EnsureSdaRows();
    Limits().SetRows(I3cSpecRows(I3cSpeedMode::Sdr));
    general.workingVoltage = 1'800'000;
    general.SetSpeedMode(I3cSpeedMode::Sdr);
    general.frameFilter = 0;
}

void EVI3C_Struct::StoreToSettings(EV_SETTINGS& record) const {
    VirtualEVStruct::StoreToSettings(record);
    std::memcpy(&record.limitArea[kHeaderOptTagOffset], kHeaderOptTag, 4);

    // Only the model's bits of byte 16 and of the trigger's flags; the rest of both areas stays, byte 19 too.
    EVI3C_GeneralBlock stored = general;
    stored.reservedFlag = static_cast<uint8_t>((record.generalArea[16] & ~1) | (general.reservedFlag & 1));
    stored.unused = record.generalArea[offsetof(EVI3C_GeneralBlock, unused)];
    std::memcpy(record.generalArea.data(), &stored, sizeof stored);
    EVI3C_TriggerBlock storedTrigger = trigger;
    storedTrigger.flags = static_cast<uint8_t>((record.triggerArea[3] & ~3) | (trigger.flags & 3));
    std::memcpy(record.triggerArea.data(), &storedTrigger, sizeof storedTrigger);
}

void EVI3C_Struct::LoadFromSettings(EV_SETTINGS& record) {
    VirtualEVStruct::LoadFromSettings(record);
    if (!HasHeaderOptTag(limits)) {
        SetHeaderOptimization(I3cHeaderOptimization::Off);
    }
    general = ReadArea<EVI3C_GeneralBlock>(record.generalArea);
    trigger = ReadArea<EVI3C_TriggerBlock>(record.triggerArea);
}

void EVI3C_Struct::SetOption(uint8_t option, bool on) {
    uint8_t& byte = limits[I3cBusOptions::kOffset];
    byte = static_cast<uint8_t>(on ? byte | option : byte & ~option);
}

I3cHeaderOptimization I3cHeaderOptimizationOf(const EvLimitArea& area) {
    return HasHeaderOptTag(area) ? static_cast<I3cHeaderOptimization>(
                                       (area[I3cBusOptions::kOffset] & I3cBusOptions::kHeaderOptimization) >>
                                       I3cBusOptions::kHeaderOptimizationShift)
                                 : I3cHeaderOptimization::Off;
}

I3cHeaderOptimization EVI3C_Struct::HeaderOptimization() const {
    return static_cast<I3cHeaderOptimization>((limits[I3cBusOptions::kOffset] & I3cBusOptions::kHeaderOptimization) >>
                                              I3cBusOptions::kHeaderOptimizationShift);
}

void EVI3C_Struct::SetHeaderOptimization(I3cHeaderOptimization option) {
    uint8_t& byte = limits[I3cBusOptions::kOffset];
    byte = static_cast<uint8_t>(
        (byte & ~I3cBusOptions::kHeaderOptimization) |
        (static_cast<int>(option) << I3cBusOptions::kHeaderOptimizationShift & I3cBusOptions::kHeaderOptimization));
}

I3cBus EVI3C_Struct::Bus() const {
    return {general.speedMode, general.workingVoltage, IsMixedBus(), IsFastModePlus()};
}

bool EVI3C_Struct::IsVoltLimitNone(int row, int bound) {
    const EvLimit level = Limits().Get(EvGroup::Voltage, row);
    return bound == 0 ? !level.hasMin : !level.hasMax;
}

int64_t EVI3C_Struct::GetVoltLimit(int row, int bound) {
    const EvLimit level = Limits().Get(EvGroup::Voltage, row);
    return bound == 0 ? level.min : level.max;
}

void EVI3C_Struct::SetVoltLimit(int row, int bound, int64_t value, bool none) {
    if (row < I3cVoltage::LowSda || row > I3cVoltage::HighSda) {
        return;
    }
    EvLimit level = Limits().Get(EvGroup::Voltage, row);
    (bound == 0 ? level.min : level.max) = value;
    (bound == 0 ? level.hasMin : level.hasMax) = !none;
    Limits().Set(EvGroup::Voltage, row, level);
}

void EVI3C_Struct::SetVoltLimitEnabled(int row, bool enabled) {
    if (row < I3cVoltage::LowSda || row > I3cVoltage::HighSda) {
        return;
    }
    EvLimit level = Limits().Get(EvGroup::Voltage, row);
    level.enabled = enabled;
    Limits().Set(EvGroup::Voltage, row, level);
}

QList<int> EVI3C_Struct::GetLegacyDeviceAddresses() const {
    const int count = std::min<int>(general.decodeConfig[kDeviceWordOffset + 3], kMaxLegacyDevices);
    QList<int> addresses;
    for (int entry = 0; entry < count; ++entry) {
        const int address = general.decodeConfig[kEntriesOffset + entry * kEntryBytes + 6] & 0x7F;
        if (!IsReservedI3CAddress(address) && !addresses.contains(address)) {
            addresses.append(address);
        }
    }
    return addresses;
}

void EVI3C_Struct::SetLegacyDeviceAddresses(const QList<int>& addresses) {
    const int count = std::min<int>(addresses.size(), kMaxLegacyDevices);
    uint32_t word = Word(general.decodeConfig, kDeviceWordOffset) & ~(kAnyDeviceBit | 0xFFu << kCountShift);
    word |= static_cast<uint32_t>(count) << kCountShift | (count > 0 ? kAnyDeviceBit : 0);
    SetWord(general.decodeConfig, kDeviceWordOffset, word);
    for (int entry = 0; entry < kMaxLegacyDevices; ++entry) {
        const int offset = kEntriesOffset + entry * kEntryBytes;
        const bool listed = entry < count;
        SetWord(general.decodeConfig, offset, listed ? kEntryKind : 0);
        const uint32_t address = listed ? static_cast<uint32_t>(addresses[entry] & 0x7F) : 0;
        SetWord(general.decodeConfig, offset + 4, address << kAddressShift);
    }
}

bool IsReservedI3CAddress(int address) {
    constexpr int kReserved[] = {0x00, 0x01, 0x02, 0x3E, 0x5E, 0x6E, 0x76, 0x7A, 0x7C, 0x7E, 0x7F};
    return std::ranges::find(kReserved, address) != std::end(kReserved);
}

bool ParseI3CAddressText(const QString& text, unsigned& address) {
    QString digits = text.trimmed();
    if (digits.endsWith('h', Qt::CaseInsensitive)) {
        digits.chop(1);
    }
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    address = value;
    return ok && value <= 0x7F;
}

QString FormatHexByte(unsigned value) {
    return QString::number(value, 16).toUpper().rightJustified(2, '0') + 'h';
}

template <>
std::unique_ptr<VirtualEVStruct> MakeEvModel<EvProtocolId::I3c>() {
    return std::make_unique<EVI3C_Struct>();
}
