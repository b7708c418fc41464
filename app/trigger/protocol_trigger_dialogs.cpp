#include "app/trigger/protocol_trigger_dialogs.h"

#include "app/trigger/buses/bissc_trigger.h"
#include "app/trigger/buses/can_trigger.h"
#include "app/trigger/buses/dali_trigger.h"
#include "app/trigger/buses/dp_aux_trigger.h"
#include "app/trigger/buses/espi_trigger.h"
#include "app/trigger/buses/lin_trigger.h"
#include "app/trigger/buses/lpc_trigger.h"
#include "app/trigger/buses/mdio_trigger.h"
#include "app/trigger/buses/mii_trigger.h"
#include "app/trigger/buses/miniled_trigger.h"
#include "app/trigger/buses/profibus_trigger.h"
#include "app/trigger/buses/sd_trigger.h"
#include "app/trigger/buses/sent_trigger.h"
#include "app/trigger/buses/sflash_trigger.h"
#include "app/trigger/buses/spi_trigger.h"
#include "app/trigger/buses/spmi_trigger.h"
#include "app/trigger/buses/svi2_trigger.h"
#include "app/trigger/buses/svi3_trigger.h"
#include "app/trigger/buses/svid_trigger.h"
#include "app/trigger/buses/uart_trigger.h"
#include "app/trigger/buses/usb11_trigger.h"
#include "app/trigger/buses/usbpd_trigger.h"
#include "app/trigger/buses/xbaset1s_trigger.h"
#include "app/trigger/logic/la_pattern.h"
#include "app/trigger/logic/la_trig_single.h"
#include "common/clause/buses/clause_buses.h"
#include "common/clause/trigger_clock.h"
#include "common/color/color_table.h"
#include "common/widgets/ov_spin_box.h"

namespace {

struct DialogType {
    qint32 code;
    std::unique_ptr<QDialog> (*create)(ProtocolTrigBlock* block, int channelCount, QWidget* parent);
};

template <typename Dialog>
std::unique_ptr<QDialog> Create(ProtocolTrigBlock* block, int channelCount, QWidget* parent) {
    return std::make_unique<Dialog>(block, channelCount, parent);
}

/// A bus whose dialog edits a clause program; the rest of its way is its codec's.
template <typename Dialog>
constexpr DialogType ClauseBus(qint32 code) {
    return {code, Create<Dialog>};
}

constexpr DialogType kDialogTypes[] = {
    ClauseBus<CAN_Trigger>(TrigType::Can),
    ClauseBus<DALI_Trigger>(TrigType::Dali),
    ClauseBus<DP_AUX_Trigger>(TrigType::DpAux),
    ClauseBus<ESPI_Trigger>(TrigType::Espi),
    ClauseBus<LIN_Trigger>(TrigType::Lin),
    ClauseBus<LPC_Trigger>(TrigType::Lpc),
    ClauseBus<SFlash_Trigger>(TrigType::SerialFlash),
    ClauseBus<SENT_Trigger>(TrigType::Sent),
    ClauseBus<BissC_Trigger>(TrigType::BissC),
    ClauseBus<ProfiBus_Trigger>(TrigType::Profibus),
    ClauseBus<MDIO_Trigger>(TrigType::Mdio),
    ClauseBus<MII_Trigger>(TrigType::Mii),
    ClauseBus<XBaseT1S_Trigger>(TrigType::TenBaseT1s),
    ClauseBus<ModBus_Trigger>(TrigType::Modbus),
    ClauseBus<SPI_Trigger>(TrigType::Spi),
    ClauseBus<SPMI_Trigger>(TrigType::Spmi),
    ClauseBus<SVI2_Trigger>(TrigType::Svi2),
    ClauseBus<SVI3_Trigger>(TrigType::Svi3),
    ClauseBus<SVID_Trigger>(TrigType::Svid),
    ClauseBus<UART_Trigger>(TrigType::Uart),
    ClauseBus<USBPD_Trigger>(TrigType::UsbPd),
    ClauseBus<USB11_Trigger>(TrigType::Usb11),
    ClauseBus<MINILED_Trigger>(TrigType::MiniLed),
    ClauseBus<SD_Trigger>(TrigType::Sd),
    ClauseBus<SD_Trigger>(TrigType::Emmc),
    {TrigType::LaEdge, Create<LaTrigSingle>},
};

const DialogType* FindDialogType(qint32 protocolCode) {
    const auto found = std::ranges::find(kDialogTypes, TrigTypeOf(protocolCode), &DialogType::code);
    return found != std::end(kDialogTypes) ? found : nullptr;
}

/// A block that no dialog needs to bring up to date has only its buffer made.
void ApplyUnedited(TrigParam_Protocol& trigger, int channelCount) {
    if (const ClauseBusCodec* codec = FindClauseBusCodec(trigger.TypeId())) {
        codec->applyUnedited(trigger.block, channelCount);
    }
}

void BuildBuffer(TrigParam_Protocol& trigger) {
    if (const ClauseBusCodec* codec = FindClauseBusCodec(trigger.TypeId())) {
        codec->buildBuffer(trigger);
    } else {
        trigger.buffer = BuildLaSingleBuffer(trigger.block);
    }
}

/// Logic inputs count from 0; analog channels from 1, in their colours.
void PrepareChannelBoxes(bool logicInputs, int channelCount) {
    QList<QColor> colors;
    for (int channel = 0; channel < channelCount; ++channel) {
        colors.append(ChannelColor(channel));
    }
    OvSpinBox::SetZeroBased(logicInputs);
    OvSpinBox::SetColorList(colors);
}

}  // namespace

std::unique_ptr<QDialog> createProtocolTriggerDialog(qint32 protocolCode, ProtocolTrigBlock* block, int channelCount,
                                                     QWidget* parent) {
    const DialogType* type = FindDialogType(protocolCode);
    return type != nullptr ? type->create(block, channelCount, parent) : nullptr;
}

bool ExecProtocolTriggerDialog(TrigParam_Protocol& trigger, int channelCount, const QString& title, QWidget* parent) {
    const DialogType* type = FindDialogType(trigger.TypeId());
    if (type == nullptr) {
        return false;
    }
    trigger.block.sampleRate = kTrigDialogSampleRate;
    PrepareChannelBoxes(trigger.GetLaFlag(), channelCount);
    const auto dialog = type->create(&trigger.block, channelCount, parent);
    dialog->setWindowTitle(title);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    BuildBuffer(trigger);
    return accepted;
}

bool ApplyUneditedProtocolTrigger(TrigParam_Protocol& trigger, int channelCount) {
    const DialogType* type = FindDialogType(trigger.TypeId());
    if (type == nullptr) {
        return false;
    }
    trigger.block.sampleRate = kTrigDialogSampleRate;
    ApplyUnedited(trigger, channelCount);
    BuildBuffer(trigger);
    return true;
}
