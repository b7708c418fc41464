#include "common/validation/models/ev_rffe_struct.h"

#include "common/validation/models/ev_models.h"

namespace {

constexpr int64_t kFirstLineLevelUv = 1'600'000;

}  // namespace

EVRFFE_Struct::EVRFFE_Struct()
    : VirtualEVStruct(EvProtocolId::Rffe, RffeLimitLayout(), {EvPage::General, EvPage::Trigger, EvPage::Validation}) {
    for (EvPatternEntry& line : lines) {
        line.level = kFirstLineLevelUv;
    }
    SetBom(true);
}

RffeFrequencyRange EVRFFE_Struct::Range() const {
    const uint8_t range = limits[kRffeRangeOffset];
    return range < kRffeFrequencyRanges ? static_cast<RffeFrequencyRange>(range) : RffeFrequencyRange::Standard;
}

void EVRFFE_Struct::SetBom(bool bom) {
    uint8_t& flags = limits[kRffeTestPointOffset];
    flags = static_cast<uint8_t>(bom ? flags | kRffeBomBit : flags & ~kRffeBomBit);
}

void EVRFFE_Struct::SetDefaults() {
    ResetLinesAndFlags();
    for (EvPatternEntry& line : lines) {
        line.level = 900'000;
    }
    // The range and the test point are kept.
    const uint8_t range = limits[kRffeRangeOffset];
    const bool bom = IsBom();
    limits = {};
    Limits().SetRows(RffeSpecRows(RffeFrequencyRange::Standard));
    limits[kRffeRangeOffset] = range;
    SetBom(bom);
    general.workingVoltage = 1'800'000;
}

void EVRFFE_Struct::StoreToSettings(EV_SETTINGS& record) const {
    VirtualEVStruct::StoreToSettings(record);
    WriteArea(record.generalArea, general);
    record.triggerArea = trigger;
}

void EVRFFE_Struct::LoadFromSettings(EV_SETTINGS& record) {
    VirtualEVStruct::LoadFromSettings(record);
    general = ReadArea<EVRFFE_GeneralBlock>(record.generalArea);
    general.readOperation &= EVRFFE_GeneralBlock::kSRead;
    trigger = record.triggerArea;
}

bool IsRffeTimingRowInScope(int row, bool bom, bool sRead, RffeFrequencyRange range) {
    using namespace RffeTiming;
    const bool standard = range <= RffeFrequencyRange::StandardHalfRate;
    const bool read = !sRead;
    switch (row) {
    case ClockOutHigh:
    case ClockOutLow:
    case ClockOutTransition:
    case SkewMaster:
    case DataOutTransitionMaster:
    case ClockOutHigh + HalfRateOffset:
    case ClockOutLow + HalfRateOffset:
    case ClockOutTransition + HalfRateOffset: return bom;
    case ClockInHigh:
    case ClockInLow:
    case ClockInTransition:
    case SetupSlave:
    case HoldSlave:
    case ClockInHigh + HalfRateOffset:
    case ClockInLow + HalfRateOffset:
    case ClockInTransition + HalfRateOffset: return !bom;
    case ReadDelaySlave:
    case ReadTransitionSlave: return !bom && read && range == RffeFrequencyRange::StandardHalfRate;
    case SReadDelaySlave:
    case SReadTransitionSlave: return !bom && sRead && standard;
    case ReadSetupMaster:
    case ReadHoldMaster: return bom && read && standard;
    case SReadSetupMaster:
    case SReadHoldMaster: return bom && sRead && standard;
    case 24:
    case 25: return !bom && read && standard;
    case 26:
    case 27: return !bom && sRead;
    case 28:
    case 29: return bom && read && standard;
    case 30:
    case 31: return bom && sRead;
    default: return false;
    }
}

template <>
std::unique_ptr<VirtualEVStruct> MakeEvModel<EvProtocolId::Rffe>() {
    return std::make_unique<EVRFFE_Struct>();
}
