#include "common/validation/models/ev_spmi_struct.h"

#include "common/validation/models/ev_models.h"

uint8_t EVSPMI_GeneralBlock::TestedLines() const {
    const uint8_t lines = HasMarker() ? testSignals & kTestsBoth : 0;
    return lines != 0 ? lines : kTestsBoth;
}

void EVSPMI_GeneralBlock::Normalise() {
    if (!HasMarker()) {
        filterEnabled = 0;
        filterValue = 0;
        filterType = SpmiFilterType::SlaveAddress;
        testSignals = kTestsBoth;
        marker = kFilterMarker;
    }
    filterEnabled = filterEnabled != 0 ? 1 : 0;
    filterType = filterType > SpmiFilterType::RegisterAddress ? SpmiFilterType::SlaveAddress : filterType;
    testSignals = TestedLines();
    version = version > SpmiVersion::V2_0 ? SpmiVersion::V2_0 : version;
}

EVSPMI_Struct::EVSPMI_Struct()
    : VirtualEVStruct(EvProtocolId::Spmi, SpmiLimitLayout(), {EvPage::General, EvPage::Trigger, EvPage::Validation}) {}

SpmiDeviceType EVSPMI_Struct::DeviceType() const {
    return (limits[kSpmiFlagsOffset] & kSpmiLowSpeedBit) != 0 ? SpmiDeviceType::LowSpeed : SpmiDeviceType::HighSpeed;
}

void EVSPMI_Struct::SetDeviceType(SpmiDeviceType type) {
    uint8_t& flags = limits[kSpmiFlagsOffset];
    flags =
        static_cast<uint8_t>(type == SpmiDeviceType::LowSpeed ? flags | kSpmiLowSpeedBit : flags & ~kSpmiLowSpeedBit);
}

void EVSPMI_Struct::SetDefaults() {
    ResetLinesAndFlags();
    for (EvPatternEntry& line : lines) {
        line.level = 900'000;
    }
    general = {};
    const SpmiDeviceType type = DeviceType();
    limits = {};
    Limits().SetRows(SpmiSpecRows(SpmiDeviceType::HighSpeed));
    SetDeviceType(type);
}

void EVSPMI_Struct::StoreToSettings(EV_SETTINGS& record) const {
    VirtualEVStruct::StoreToSettings(record);
    EVSPMI_GeneralBlock stored = general;
    stored.marker = EVSPMI_GeneralBlock::kFilterMarker;
    WriteArea(record.generalArea, stored);
    record.triggerArea = trigger;
}

void EVSPMI_Struct::LoadFromSettings(EV_SETTINGS& record) {
    VirtualEVStruct::LoadFromSettings(record);
    general = ReadArea<EVSPMI_GeneralBlock>(record.generalArea);
    general.Normalise();
    trigger = record.triggerArea;
}

template <>
std::unique_ptr<VirtualEVStruct> MakeEvModel<EvProtocolId::Spmi>() {
    return std::make_unique<EVSPMI_Struct>();
}
