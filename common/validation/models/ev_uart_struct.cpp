#include "common/validation/models/ev_uart_struct.h"

#include "common/validation/models/ev_models.h"

namespace {

/// The part of the general area that the model owns; the bytes behind it stay as the record has them.
constexpr size_t kOwnedGeneralBytes = offsetof(EVUART_GeneralBlock, decodeFlags) + 1;

}  // namespace

EVUART_Struct::EVUART_Struct()
    : VirtualEVStruct(EvProtocolId::Uart, UartLimitLayout(), {EvPage::General, EvPage::Decode, EvPage::Validation}) {}

void EVUART_Struct::SetDefaults() {
    ResetLinesAndFlags();
    lines[0].auxFlag = 0;
    lines[0].level = 0;
    general = {.sampleRate = 200'000'000,
               .voltageHigh = 5'000'000,
               .voltageLow = -5'000'000,
               .baudRate = 9600,
               .decodeFlags = static_cast<uint8_t>(general.decodeFlags & ~EVUART_GeneralBlock::kModelFlags)};
    limits = {};
    WriteUartDefaultLimits(limits);
}

void EVUART_Struct::SetCapture(int64_t clockHz) {
    VirtualEVStruct::SetCapture(clockHz);
    common.vScaleMaxDivs = kVScaleMaxDivs;
    common.auxValueB = kAuxValueB;
    common.verticalPosition = 0;
}

void EVUART_Struct::StoreToSettings(EV_SETTINGS& record) const {
    VirtualEVStruct::StoreToSettings(record);
    EVUART_GeneralBlock stored = general;
    const auto foreignFlags =
        static_cast<uint8_t>(record.generalArea[kOwnedGeneralBytes - 1] & ~EVUART_GeneralBlock::kModelFlags);
    stored.decodeFlags = (stored.decodeFlags & EVUART_GeneralBlock::kModelFlags) | foreignFlags;
    std::memcpy(record.generalArea.data(), &stored, kOwnedGeneralBytes);
}

void EVUART_Struct::LoadFromSettings(EV_SETTINGS& record) {
    VirtualEVStruct::LoadFromSettings(record);
    general = {};
    std::memcpy(static_cast<void*>(&general), record.generalArea.data(), kOwnedGeneralBytes);
}

template <>
std::unique_ptr<VirtualEVStruct> MakeEvModel<EvProtocolId::Uart>() {
    return std::make_unique<EVUART_Struct>();
}
