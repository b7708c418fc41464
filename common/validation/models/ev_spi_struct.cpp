#include "common/validation/models/ev_spi_struct.h"

#include "common/validation/models/ev_models.h"

namespace {

using General = EVSPI_GeneralBlock;
using Trigger = EVSPI_TriggerBlock;

uint8_t MergeBits(uint8_t kept, uint8_t taken, uint8_t takenBits) {
    return static_cast<uint8_t>((kept & ~takenBits) | (taken & takenBits));
}

/// `to` takes the fields that the settings own from `from`, and keeps its other bits and bytes.
General TakeGeneral(General to, const General& from) {
    const uint8_t flags = MergeBits(to.decodeFlags, from.decodeFlags, General::kDecodeBits);
    const auto unused = to.unused20;
    const auto unusedEnd = to.unused37;
    to = from;
    to.decodeFlags = flags;
    to.unused20 = unused;
    to.unused37 = unusedEnd;
    return to;
}

Trigger TakeTrigger(Trigger to, const Trigger& from) {
    to.flags = MergeBits(to.flags, from.flags, Trigger::kOwnBits);
    to.offsetWord =
        static_cast<uint16_t>((to.offsetWord & ~Trigger::kOffsetBits) | (from.offsetWord & Trigger::kOffsetBits));
    to.dataOutputDelay = from.dataOutputDelay;
    to.dataValue = from.dataValue;
    to.dataMask = from.dataMask;
    to.carried72 = from.carried72;
    return to;
}

/// Writes the block over the start of the area, and leaves the rest of the area alone.
template <typename Block, size_t kAreaBytes>
void OverwriteArea(std::array<uint8_t, kAreaBytes>& area, const Block& block) {
    static_assert(sizeof(Block) <= kAreaBytes);
    std::memcpy(area.data(), &block, sizeof block);
}

}  // namespace

SpiDataPin EVSPI_TriggerBlock::DataPin() const {
    return (flags & kDataOut) != 0 ? SpiDataPin::Out : (flags & kDualData) != 0 ? SpiDataPin::Dual : SpiDataPin::In;
}

void EVSPI_TriggerBlock::SetDataPin(SpiDataPin pin) {
    flags = static_cast<uint8_t>((flags & ~(kDualData | kDataOut)) | (pin == SpiDataPin::Out ? kDataOut : 0) |
                                 (pin == SpiDataPin::Dual ? kDualData : 0));
}

BitPattern EVSPI_TriggerBlock::Data(int index, int bits) const {
    BitPattern word(bits);
    word.SetValueMask32(dataValue[index], dataMask[index]);
    return word;
}

void EVSPI_TriggerBlock::SetData(int index, const BitPattern& word) {
    quint32 value = 0;
    quint32 mask = 0;
    word.GetValueMask32(value, mask);
    dataValue[index] = value;
    dataMask[index] = mask;
}

EVSPI_Struct::EVSPI_Struct()
    : VirtualEVStruct(EvProtocolId::Spi, SpiLimitLayout(),
                      {EvPage::General, EvPage::Decode, EvPage::Trigger, EvPage::Validation}) {
    limits[kSpiLimitCarriedByte] = 2;
}

void EVSPI_Struct::SetDefaults() {
    ResetLinesAndFlags();
    const General defaults;
    general.workingVoltage = defaults.workingVoltage;
    general.clockSpeed = defaults.clockSpeed;
    general.lowPercent = defaults.lowPercent;
    general.highPercent = defaults.highPercent;
    general.edgeLowPercent = defaults.edgeLowPercent;
    general.edgeHighPercent = defaults.edgeHighPercent;

    Limits().ClearMasks();
    Limits().SetRows(SpiSpecRows(SpiType::FourWire));
    Limits().SetCustom(false);
}

void EVSPI_Struct::StoreToSettings(EV_SETTINGS& record) const {
    VirtualEVStruct::StoreToSettings(record);
    OverwriteArea(record.generalArea, TakeGeneral(ReadArea<General>(record.generalArea), general));
    OverwriteArea(record.triggerArea, TakeTrigger(ReadArea<Trigger>(record.triggerArea), trigger));
}

void EVSPI_Struct::LoadFromSettings(EV_SETTINGS& record) {
    VirtualEVStruct::LoadFromSettings(record);
    general = TakeGeneral(general, ReadArea<General>(record.generalArea));
    trigger = TakeTrigger(trigger, ReadArea<Trigger>(record.triggerArea));
}

template <>
std::unique_ptr<VirtualEVStruct> MakeEvModel<EvProtocolId::Spi>() {
    return std::make_unique<EVSPI_Struct>();
}
