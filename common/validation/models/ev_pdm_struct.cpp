#include "common/validation/models/ev_pdm_struct.h"

#include <QtEndian>

#include "common/validation/models/ev_models.h"

namespace {

// The tags of the present layout, in the last four bytes of each area.
constexpr char kLimitTag[] = {'P', 'D', 'P', 2};
constexpr char kGeneralTag[] = {'P', 'D', 'D', 2};
constexpr size_t kTagBytes = 4;
constexpr size_t kLimitTagOffset = 4092;
constexpr size_t kGeneralTagOffset = 1020;

constexpr uint8_t kRevisionOne = 1;
constexpr uint8_t kLowestLow = 10;
constexpr uint8_t kHighestLow = 45;
constexpr uint8_t kLowestHigh = 50;
constexpr uint8_t kHighestHigh = 90;
constexpr uint8_t kRepairedLow = 20;
constexpr uint8_t kRepairedHigh = 80;

// The older limit area: eight timing rows, and the voltage rows behind them.
constexpr int kOldTimingRows = 8;
constexpr size_t kOldTimingMasks = 160;
constexpr size_t kOldVoltagePairs = 168;
constexpr size_t kOldVoltageMasks = 232;
constexpr size_t kTimingPairs = 32;
constexpr size_t kTimingMasks = 224;
constexpr size_t kVoltagePairs = 232;
constexpr size_t kVoltageMasks = 296;
constexpr size_t kPairBytes = 16;
constexpr uint16_t kNewTimingRows = 0x0F00;

bool PairValid(uint8_t low, uint8_t high) {
    return low >= kLowestLow && low <= kHighestLow && high >= kLowestHigh && high <= kHighestHigh && low < high;
}

void NormalisePair(uint8_t& low, uint8_t& high) {
    if (!PairValid(low, high)) {
        low = kRepairedLow;
        high = kRepairedHigh;
    }
}

template <size_t kBytes>
bool HasTag(const std::array<uint8_t, kBytes>& area, size_t offset, const char* tag) {
    return std::memcmp(&area[offset], tag, kTagBytes) == 0;
}

template <size_t kBytes>
void WriteTag(std::array<uint8_t, kBytes>& area, size_t offset, const char* tag) {
    std::memcpy(&area[offset], tag, kTagBytes);
}

EvLimitArea RebuiltLimits(const EvLimitArea& old) {
    EvLimitArea area{};
    const auto copy = [&](size_t to, size_t from, size_t count) { std::memcpy(&area[to], &old[from], count); };
    copy(0, 0, 1);
    copy(8, 8, 19);  // the frequency row and its masks
    copy(kTimingPairs, kTimingPairs, kOldTimingRows * kPairBytes);
    for (int mask = 0; mask < 3; ++mask) {
        const uint16_t bits = qFromLittleEndian<quint16>(&old[kOldTimingMasks + 2 * mask]);
        const uint16_t noLimit = mask < 2 ? kNewTimingRows : 0;
        qToLittleEndian<quint16>(static_cast<uint16_t>(bits | noLimit), &area[kTimingMasks + 2 * mask]);
    }
    copy(kVoltagePairs, kOldVoltagePairs, PdmVoltage::Count * kPairBytes);
    copy(kVoltageMasks, kOldVoltageMasks, 3);
    return area;
}

}  // namespace

bool EVPDM_GeneralBlock::ThresholdsValid() const {
    return PairValid(edgeLowPercent, edgeHighPercent) && PairValid(referenceLowPercent, referenceHighPercent);
}

void EVPDM_GeneralBlock::NormaliseThresholds() {
    NormalisePair(edgeLowPercent, edgeHighPercent);
    NormalisePair(referenceLowPercent, referenceHighPercent);
}

PdmBusValues EVPDM_GeneralBlock::BusValues() const {
    return {workingVoltage, clockSpeed, mode, referenceLowPercent, referenceHighPercent};
}

int UpgradePdmLayout(EvLimitArea& limits, std::array<uint8_t, 1024>& generalArea) {
    auto general = ReadArea<EVPDM_GeneralBlock>(generalArea);
    const bool generalCurrent = HasTag(generalArea, kGeneralTagOffset, kGeneralTag);
    const bool validRevisionOne = general.revision == kRevisionOne && general.ThresholdsValid();
    int result = 0;
    if (HasTag(limits, kLimitTagOffset, kLimitTag) || generalCurrent || validRevisionOne) {
        result = HasTag(limits, kLimitTagOffset, kLimitTag) ? 0 : 2;
    } else {
        limits = RebuiltLimits(limits);
        result = 1;
    }
    WriteTag(limits, kLimitTagOffset, kLimitTag);
    if (!generalCurrent && !validRevisionOne) {
        general.edgeLowPercent = general.referenceLowPercent = kRepairedLow;
        general.edgeHighPercent = general.referenceHighPercent = kRepairedHigh;
    }
    general.NormaliseThresholds();
    general.revision = EVPDM_GeneralBlock::kRevision;
    // Only the bytes of the block change: the rest of the area is not the model's.
    std::memcpy(generalArea.data(), &general, offsetof(EVPDM_GeneralBlock, unused));
    WriteTag(generalArea, kGeneralTagOffset, kGeneralTag);
    return result;
}

EVPDM_Struct::EVPDM_Struct()
    : VirtualEVStruct(EvProtocolId::Pdm, PdmLimitLayout(), {EvPage::General, EvPage::Decode, EvPage::Validation}) {}

void EVPDM_Struct::SetDefaults() {
    ResetLinesAndFlags();
    general = {};
    limits = {};
    Limits().SetRows(PdmSpecRows(PdmMode::Stereo));
    WriteTag(limits, kLimitTagOffset, kLimitTag);
}

void EVPDM_Struct::StoreToSettings(EV_SETTINGS& record) const {
    VirtualEVStruct::StoreToSettings(record);
    EVPDM_GeneralBlock stored = general;
    stored.NormaliseThresholds();
    stored.revision = EVPDM_GeneralBlock::kRevision;
    WriteArea(record.generalArea, stored);
    WriteTag(record.limitArea, kLimitTagOffset, kLimitTag);
    WriteTag(record.generalArea, kGeneralTagOffset, kGeneralTag);
}

void EVPDM_Struct::LoadFromSettings(EV_SETTINGS& record) {
    UpgradePdmLayout(record.limitArea, record.generalArea);
    VirtualEVStruct::LoadFromSettings(record);
    general = ReadArea<EVPDM_GeneralBlock>(record.generalArea);
    general.unused = {};
}

template <>
std::unique_ptr<VirtualEVStruct> MakeEvModel<EvProtocolId::Pdm>() {
    return std::make_unique<EVPDM_Struct>();
}
