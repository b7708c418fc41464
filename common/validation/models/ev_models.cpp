#include "common/validation/models/ev_models.h"

#include <algorithm>

#include "common/validation/models/ev_i2c_struct.h"
#include "common/validation/models/ev_i2s_struct.h"
#include "common/validation/models/ev_i3c_struct.h"
#include "common/validation/models/ev_pdm_struct.h"
#include "common/validation/models/ev_rffe_struct.h"
#include "common/validation/models/ev_smbus_struct.h"
#include "common/validation/models/ev_spi_struct.h"
#include "common/validation/models/ev_spmi_struct.h"
#include "common/validation/models/ev_uart_struct.h"

namespace {

template <typename Model>
std::unique_ptr<VirtualEVStruct> Create() {
    return std::make_unique<Model>();
}

constexpr EvModelType kModelTypes[] = {
    {EvProtocolId::I2c, "I2C", Create<EVI2C_Struct>},
    {EvProtocolId::I3c, "MIPI I3C", Create<EVI3C_Struct>},
    {EvProtocolId::Spi, "4-wire SPI", Create<EVSPI_Struct>, "3-wire SPI"},
    {EvProtocolId::Uart, "UART", Create<EVUART_Struct>},
    {EvProtocolId::I2s, "I2S", Create<EVI2S_Struct>},
    {EvProtocolId::Rffe, "MIPI RFFE", Create<EVRFFE_Struct>},
    {EvProtocolId::Pdm, "PDM", Create<EVPDM_Struct>},
    {EvProtocolId::Spmi, "MIPI SPMI", Create<EVSPMI_Struct>},
    {EvProtocolId::Smbus, "SMBUS", Create<EVSMBUS_Struct>},
};

}  // namespace

std::span<const EvModelType> EvModelTypes() {
    return kModelTypes;
}

const EvModelType* FindEvModelType(EvProtocolId id) {
    const auto found = std::ranges::find(kModelTypes, id, &EvModelType::id);
    return found != std::end(kModelTypes) ? found : nullptr;
}

EV_SETTINGS DefaultEvSettings(EvProtocolId id) {
    EV_SETTINGS record;
    if (const EvModelType* type = FindEvModelType(id)) {
        const auto model = type->create();
        model->SetDefaults();
        model->InitCommon();
        model->SetCapture(model->ClockHz());
        model->StoreConfirmed(record);
        record.isDefault = 1;
    }
    return record;
}
