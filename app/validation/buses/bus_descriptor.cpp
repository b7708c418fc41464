#include "app/validation/buses/bus_descriptor.h"

#include <algorithm>

#include "app/validation/buses/command_trigger_page.h"
#include "app/validation/buses/i2c_limits.h"
#include "app/validation/buses/i2c_pages.h"
#include "app/validation/buses/i2c_trigger_page.h"
#include "app/validation/buses/i2s_pages.h"
#include "app/validation/buses/i3c_limits.h"
#include "app/validation/buses/i3c_pages.h"
#include "app/validation/buses/i3c_trigger_page.h"
#include "app/validation/buses/mipi_limits.h"
#include "app/validation/buses/mipi_pages.h"
#include "app/validation/buses/pdm_pages.h"
#include "app/validation/buses/smbus_limits.h"
#include "app/validation/buses/smbus_pages.h"
#include "app/validation/buses/spi_pages.h"
#include "app/validation/buses/uart_limits.h"
#include "app/validation/buses/uart_pages.h"
#include "common/validation/limits/rffe_limits.h"
#include "common/validation/models/ev_i3c_struct.h"
#include "common/validation/models/ev_smbus_struct.h"
#include "common/validation/models/ev_spi_struct.h"

namespace {

template <typename Page>
std::unique_ptr<EvWizardPage> Create(VirtualEVStruct* model, int channelCount) {
    if constexpr (std::is_base_of_v<VirtualGeneralSettings_EV, Page>) {
        return std::make_unique<Page>(model, channelCount);
    } else {
        return std::make_unique<Page>(model);
    }
}

/// For a bus whose every stored mode is one that its pages know.
bool AnyMode(const EV_SETTINGS& /*record*/) {
    return true;
}

template <typename GeneralBlock, auto kLastMode>
bool HasModeUpTo(const EV_SETTINGS& record) {
    return ReadArea<GeneralBlock>(record.generalArea).speedMode <= kLastMode;
}

constexpr BusDescriptor kBuses[] = {
    {.id = EvProtocolId::I2c,
     .hasKnownMode = HasModeUpTo<EVI2C_GeneralBlock, I2cSpeedMode::Customized>,
     .general = Create<EVI2C_General>,
     .decode = Create<EVI2C_Decode>,
     .trigger = Create<EVI2C_Trigger>,
     .limits = Create<EVI2C_EVParam>},
    {.id = EvProtocolId::I2s,
     .hasKnownMode = AnyMode,
     .general = Create<EVI2S_General>,
     .decode = Create<EVI2S_Decode>,
     .trigger = Create<EVI2S_Trigger>,
     .limits = Create<EVI2S_EVParam>},
    {.id = EvProtocolId::I3c,
     .hasKnownMode = HasModeUpTo<EVI3C_GeneralBlock, I3cSpeedMode::Customized>,
     .general = Create<EVI3C_General>,
     .decode = Create<EVI3C_Decode>,
     .trigger = Create<EVI3C_Trigger>,
     .limits = Create<EVI3C_EVParam>},
    {.id = EvProtocolId::Rffe,
     .hasKnownMode =
         [](const EV_SETTINGS& record) { return record.limitArea[kRffeRangeOffset] < kRffeFrequencyRanges; },
     .general = Create<EVRFFE_General>,
     .decode = Create<EVRFFE_Decode>,
     .trigger = Create<EVRFFE_Trigger>,
     .limits = Create<EVRFFE_EVParam>},
    {.id = EvProtocolId::Spmi,
     .hasKnownMode = AnyMode,
     .general = Create<EVSPMI_General>,
     .decode = Create<EVSPMI_Decode>,
     .trigger = Create<EVSPMI_Trigger>,
     .limits = Create<EVSPMI_EVParam>},
    {.id = EvProtocolId::Pdm,
     .hasKnownMode = AnyMode,
     .general = Create<EVPDM_General>,
     .decode = Create<EVPDM_Decode>,
     .trigger = Create<EVPDM_Trigger>,
     .limits = Create<EVPDM_EVParam>},
    {.id = EvProtocolId::Smbus,
     .hasKnownMode = HasModeUpTo<EVSMBUS_GeneralBlock, SmbusSpeedMode::Customized>,
     .general = Create<EVSMBUS_General>,
     .decode = Create<EVSMBUS_Decode>,
     .trigger = Create<EVSMBUS_Trigger>,
     .limits = Create<EVSMBUS_EVParam>},
    {.id = EvProtocolId::Spi,
     .hasKnownMode =
         [](const EV_SETTINGS& record) {
             return ReadArea<EVSPI_GeneralBlock>(record.generalArea).spiType <= SpiType::ThreeWire;
         },
     .general = Create<EVSPI_General>,
     .decode = Create<EVSPI_Decode>,
     .trigger = Create<EVSPI_Trigger>,
     .limits = Create<EVSPI_EVParam>},
    {.id = EvProtocolId::Uart,
     .hasKnownMode = AnyMode,
     .general = Create<EVUART_General>,
     .decode = Create<EVUART_Decode>,
     .trigger = Create<EVUART_Trigger>,
     .limits = Create<EVUART_EVParam>},
};

}  // namespace

std::span<const BusDescriptor> BusDescriptors() {
    return kBuses;
}

const BusDescriptor* FindBusDescriptor(EvProtocolId id) {
    const auto found = std::ranges::find(kBuses, id, &BusDescriptor::id);
    return found != std::end(kBuses) ? found : nullptr;
}
