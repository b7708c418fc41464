#include "common/clause/buses/clause_buses.h"

#include <algorithm>

#include "common/clause/buses/bissc_clause_struct.h"
#include "common/clause/buses/can_clause_struct.h"
#include "common/clause/buses/dali_clause_struct.h"
#include "common/clause/buses/dp_aux_clause_struct.h"
#include "common/clause/buses/espi_clause_struct.h"
#include "common/clause/buses/lin_clause_struct.h"
#include "common/clause/buses/lpc_clause_struct.h"
#include "common/clause/buses/mdio_clause_struct.h"
#include "common/clause/buses/mii_clause_struct.h"
#include "common/clause/buses/miniled_clause_struct.h"
#include "common/clause/buses/profibus_clause_struct.h"
#include "common/clause/buses/sd_clause_struct.h"
#include "common/clause/buses/sent_clause_struct.h"
#include "common/clause/buses/sflash_clause_struct.h"
#include "common/clause/buses/spi_clause_struct.h"
#include "common/clause/buses/spmi_clause_struct.h"
#include "common/clause/buses/svi2_clause_struct.h"
#include "common/clause/buses/svi3_clause_struct.h"
#include "common/clause/buses/svid_clause_struct.h"
#include "common/clause/buses/uart_clause_struct.h"
#include "common/clause/buses/usb11_clause_struct.h"
#include "common/clause/buses/usbpd_clause_struct.h"
#include "common/clause/buses/xbaset1s_clause_struct.h"
#include "common/clause/clause_trigger.h"
#include "common/trigger/trig_types.h"

namespace {

template <typename Bus>
constexpr ClauseBusCodec CodecOf(qint32 type) {
    return {
        type,
        [](ProtocolTrigBlock& block, int channelCount) { ClauseTrigger<Bus>::Open(block, channelCount).Encode(block); },
        [](TrigParam_Protocol& trigger) {
            trigger.channels = GetTrigChannels(trigger.block, Bus::kLayout);
            trigger.buffer = BuildTrigBuffer(trigger.block, Bus::kLayout);
        }};
}

constexpr ClauseBusCodec kCodecs[] = {
    CodecOf<CAN_ClauseStruct>(TrigType::Can),
    CodecOf<DALI_ClauseStruct>(TrigType::Dali),
    CodecOf<DP_AUX_ClauseStruct>(TrigType::DpAux),
    CodecOf<ESPI_ClauseStruct>(TrigType::Espi),
    CodecOf<LIN_ClauseStruct>(TrigType::Lin),
    CodecOf<LPC_ClauseStruct>(TrigType::Lpc),
    CodecOf<SFlash_ClauseStruct>(TrigType::SerialFlash),
    CodecOf<SENT_ClauseStruct>(TrigType::Sent),
    CodecOf<BissC_ClauseStruct>(TrigType::BissC),
    CodecOf<ProfiBus_ClauseStruct>(TrigType::Profibus),
    CodecOf<MDIO_ClauseStruct>(TrigType::Mdio),
    CodecOf<MII_ClauseStruct>(TrigType::Mii),
    CodecOf<XBaseT1S_ClauseStruct>(TrigType::TenBaseT1s),
    CodecOf<ModBus_ClauseStruct>(TrigType::Modbus),
    CodecOf<SPI_ClauseStruct>(TrigType::Spi),
    CodecOf<SPMI_ClauseStruct>(TrigType::Spmi),
    CodecOf<SVI2_ClauseStruct>(TrigType::Svi2),
    CodecOf<SVI3_ClauseStruct>(TrigType::Svi3),
    CodecOf<SVID_ClauseStruct>(TrigType::Svid),
    CodecOf<UART_ClauseStruct>(TrigType::Uart),
    CodecOf<USBPD_ClauseStruct>(TrigType::UsbPd),
    CodecOf<USB11_ClauseStruct>(TrigType::Usb11),
    CodecOf<MINILED_ClauseStruct>(TrigType::MiniLed),
    CodecOf<SD_ClauseStruct>(TrigType::Sd),
    CodecOf<SD_ClauseStruct>(TrigType::Emmc),
};

}  // namespace

std::span<const ClauseBusCodec> ClauseBusCodecs() {
    return kCodecs;
}

const ClauseBusCodec* FindClauseBusCodec(qint32 protocolCode) {
    const auto found = std::ranges::find(kCodecs, TrigTypeOf(protocolCode), &ClauseBusCodec::type);
    return found != std::end(kCodecs) ? found : nullptr;
}
