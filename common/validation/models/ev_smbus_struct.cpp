#include "common/validation/models/ev_smbus_struct.h"

#include "common/validation/models/ev_models.h"

namespace {

constexpr int kSpdTypeShift = 5;

}  // namespace

void EVSMBUS_GeneralBlock::SetSpeedMode(SmbusSpeedMode mode, int64_t customHz) {
    EVI2C_GeneralBlock same;
    same.SetSpeedMode(mode < SmbusSpeedMode::Customized ? static_cast<I2cSpeedMode>(mode) : I2cSpeedMode::Customized,
                      customHz);
    speedMode = mode;
    modeSampleRate = same.modeSampleRate;
    clockFrequency = same.sclFrequency;
}

SpdMemoryType EVSMBUS_GeneralBlock::SpdType() const {
    return static_cast<SpdMemoryType>(options >> kSpdTypeShift);
}

void EVSMBUS_GeneralBlock::SetSpdType(SpdMemoryType type) {
    options = static_cast<uint8_t>((options & ((1 << kSpdTypeShift) - 1)) | static_cast<int>(type) << kSpdTypeShift);
}

bool EVSMBUS_GeneralBlock::Normalise() {
    if (std::exchange(versionMarker, kVersionMarker) != kVersionMarker || version > SmbusVersion::V3_3) {
        version = SmbusVersion::V3_3;
    }
    addressMode = addressMode > I2cAddressMode::Bits8 ? I2cAddressMode::Bits7 : addressMode;
    cbSelect = cbSelect > 1 ? 0 : cbSelect;
    if (SpdType() > SpdMemoryType::Sdram) {
        SetSpdType(SpdMemoryType::Ddr4);
    }

    SmbusSpeedMode allowed = speedMode == SmbusSpeedMode::HighSpeed ? SmbusSpeedMode::FastPlus : speedMode;
    if (allowed > SmbusSpeedMode::Customized ||
        (version == SmbusVersion::V2_0 && allowed != SmbusSpeedMode::Customized)) {
        allowed = SmbusSpeedMode::Standard;
    }
    if (allowed == speedMode) {
        return false;
    }
    SetSpeedMode(allowed);
    return true;
}

EVSMBUS_Struct::EVSMBUS_Struct()
    : VirtualEVStruct(EvProtocolId::Smbus, SmbusLimitLayout(), {EvPage::General, EvPage::Decode, EvPage::Validation}) {}

void EVSMBUS_Struct::SetDefaults() {
    ResetLinesAndFlags();
    general = {};
    limits = {};
    WriteSmbusDefaultLimits(Limits(), general.speedMode, general.version, general.workingVoltage);
}

void EVSMBUS_Struct::StoreToSettings(EV_SETTINGS& record) const {
    VirtualEVStruct::StoreToSettings(record);
    DisableUnmeasuredSmbusRows({record.limitArea, SmbusLimitLayout()});
    WriteArea(record.generalArea, general);
}

void EVSMBUS_Struct::LoadFromSettings(EV_SETTINGS& record) {
    VirtualEVStruct::LoadFromSettings(record);
    DisableUnmeasuredSmbusRows(Limits());
    general = ReadArea<EVSMBUS_GeneralBlock>(record.generalArea);
    if (general.Normalise()) {
        Limits().SetCustom(false);
    }
    WriteArea(record.generalArea, general);

    if (!Limits().IsCustom() && general.speedMode != SmbusSpeedMode::Customized) {
        const QString shownVdd = DerivedLimitText(static_cast<double>(general.workingVoltage) / 1e6, "V");
        WriteSmbusDefaultLimits(Limits(), general.speedMode, general.version,
                                ParseEvLimitValue(shownVdd, EVValueKind::Voltage));
    }
}

template <>
std::unique_ptr<VirtualEVStruct> MakeEvModel<EvProtocolId::Smbus>() {
    return std::make_unique<EVSMBUS_Struct>();
}
