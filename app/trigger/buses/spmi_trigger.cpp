#include "app/trigger/buses/spmi_trigger.h"

#include <QLabel>

#include "app/trigger/trigger_dialog_factory.h"
#include "common/text/value_format.h"

namespace {

constexpr double kPicosecondsPerSecond = 1e12;
constexpr int kTimeoutDecimals = 3;
constexpr int kDataPerLine = 4;

}  // namespace

SPMI_Trigger::SPMI_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent)
    : ClauseBusDialog("SPMI_Trigger", block, channelCount, parent) {
    BoundForm channels = SettingsForm().Group("gbChannel", tr("Channel"));
    AddChannel(channels, "spSCLK", tr("SCLK"), Codec::kSclk);
    AddChannel(channels, "spSDATA", tr("SDATA"), Codec::kSdata);
    AddChannel(channels, "spAux", tr("Aux"), Codec::kAux).VisibleIf([] { return false; });
    AddEvents();
    BuildClauseTabs(BuildEditor);
}

void SPMI_Trigger::AddEvents() {
    SettingsForm().Check("ckArbOff", tr("Arbitration OFF"), Settings().arbitrationOff);
    BoundForm on = SettingsForm().Group("groupBox", tr("Trigger On"));
    on.Check("ckTrigSof", tr("SSC"), Settings().onSsc);
    on.Check("ckTrigBusTimeout", tr("Bus Timeout"), Settings().onBusTimeout);
    on.Check("ckTrigNoResp", tr("No Resp. Frame"), Settings().onNoResponse);
    on.Check("ckTrigDataFrame", tr("Data Frame"), Settings().onDataFrame);

    BoundForm errors = SettingsForm().Group("gbSimpleTrig", tr("Error Trigger"));
    errors.Check("ckCmdFrame", tr("CMD Frame Format"), Settings().cmdFrameError);
    errors.Check("ckCmdParity", tr("CMD Parity"), Settings().cmdParityError);
    errors.Check("ckAddrParity", tr("Data Addr. Parity"), Settings().addressParityError);
    errors.Check("ckDataParity", tr("Data Frame Parity"), Settings().dataParityError);
    errors.Check("ckBusPark", tr("Bus Park / Bus Handover"), Settings().busParkError);
    errors.Check("ckNonAck", tr("Non ACK"), Settings().nonAckError);
    errors.Check("ckArbitration", tr("Aribitration Format"), Settings().arbitrationError);

    BoundForm timeout = SettingsForm().Group("groupBox_2", tr("Bus Timeout"));
    timeout.Slider("slBusTimeout", Settings().busTimeout, 0, Codec::kMaxBusTimeout);
    timeout.Label("lbBusTimeout", [this] {
        const double periodPs = SampleRate() > 0 ? kPicosecondsPerSecond / SampleRate() : 0;
        return FormatTime(periodPs * Settings().busTimeout, kTimeoutDecimals, false);
    });
}

void SPMI_Trigger::BuildEditor(BoundForm& form, Codec::Condition& condition) {
    form.Pattern("edDevID", tr("Device Address"), condition.deviceAddress, [] { return 4; });
    form.Pattern("edCmd", tr("Command"), condition.command, [] { return 8; });
    form.Pattern("edAddress", tr("Data Address"), condition.dataAddress, [] { return 16; });
    BoundForm data = form.Group("gbData", tr("Data"), kDataPerLine);
    for (int byte = 0; byte < Codec::kDataBytes; ++byte) {
        data.Pattern(qPrintable(QStringLiteral("edData%1").arg(byte + 1)), {}, condition.data[byte], [] { return 8; });
    }
}

template struct TriggerDialogFactory<SPMI_Trigger>;
