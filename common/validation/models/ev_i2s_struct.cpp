#include "common/validation/models/ev_i2s_struct.h"

#include "common/validation/models/ev_models.h"

namespace {

constexpr int kMethodShift = 0;
constexpr int kChannelShift = 3;
constexpr int kCompareShift = 5;

void SetBits(uint8_t& byte, int shift, int width, int value) {
    const int mask = ((1 << width) - 1) << shift;
    byte = static_cast<uint8_t>((byte & ~mask) | (value << shift & mask));
}

BitPattern PatternOf(uint32_t value, uint32_t mask, int dataBits) {
    BitPattern pattern(dataBits);
    pattern.SetValueMask32(value, mask);
    return pattern;
}

}  // namespace

void EVI2S_GeneralBlock::SetMode(I2sMode newMode) {
    mode = newMode;
    const bool pcmOrTdm = mode == I2sMode::Pcm || mode == I2sMode::Tdm;
    formatFlags = static_cast<uint8_t>(pcmOrTdm ? formatFlags | kPcmOrTdm : formatFlags & ~kPcmOrTdm);
}

void EVI2S_GeneralBlock::Normalise() {
    SetMode(mode > I2sMode::Tdm ? I2sMode::I2s : mode);
    formatFlags &= kPcmOrTdm | kLsbFirst;
    dataBitsLess1 = dataBitsLess1 < kMaxDataBits ? dataBitsLess1 : EVI2S_GeneralBlock().dataBitsLess1;
}

void EVI2S_TriggerBlock::SetMethod(I2sTriggerMethod method) {
    SetBits(condition, kMethodShift, 3, static_cast<int>(method));
}

void EVI2S_TriggerBlock::SetChannel(I2sAudioChannel channel) {
    SetBits(condition, kChannelShift, 2, static_cast<int>(channel));
}

void EVI2S_TriggerBlock::SetCompare(I2sCompare compare) {
    SetBits(condition, kCompareShift, 3, static_cast<int>(compare));
}

BitPattern EVI2S_TriggerBlock::Lower(int dataBits) const {
    return PatternOf(value, mask, dataBits);
}

BitPattern EVI2S_TriggerBlock::Upper(int dataBits) const {
    return PatternOf(upperValue, upperMask, dataBits);
}

void EVI2S_TriggerBlock::SetLower(const BitPattern& pattern) {
    pattern.GetValueMask32(value, mask);
}

void EVI2S_TriggerBlock::SetUpper(const BitPattern& pattern) {
    pattern.GetValueMask32(upperValue, upperMask);
}

EVI2S_Struct::EVI2S_Struct()
    : VirtualEVStruct(EvProtocolId::I2s, I2sLimitLayout(),
                      {EvPage::General, EvPage::Decode, EvPage::Trigger, EvPage::Validation}) {}

void EVI2S_Struct::SetDefaults() {
    ResetLinesAndFlags();
    general.workingVoltage = EVI2S_GeneralBlock().workingVoltage;
    limits = {};
    Limits().SetRows(I2sSpecRows());
}

void EVI2S_Struct::StoreToSettings(EV_SETTINGS& record) const {
    VirtualEVStruct::StoreToSettings(record);
    WriteArea(record.generalArea, general);
    WriteArea(record.triggerArea, trigger);
}

void EVI2S_Struct::LoadFromSettings(EV_SETTINGS& record) {
    VirtualEVStruct::LoadFromSettings(record);
    general = ReadArea<EVI2S_GeneralBlock>(record.generalArea);
    general.Normalise();
    trigger = ReadArea<EVI2S_TriggerBlock>(record.triggerArea);
    trigger.unused = {};
    trigger.unused22 = {};
    WriteArea(record.generalArea, general);
    WriteArea(record.triggerArea, trigger);
}

template <>
std::unique_ptr<VirtualEVStruct> MakeEvModel<EvProtocolId::I2s>() {
    return std::make_unique<EVI2S_Struct>();
}
