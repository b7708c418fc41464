#include "app/trigger/buses/can_trigger.h"

#include "app/trigger/buses/rate_row.h"
#include "app/trigger/trigger_dialog_factory.h"

CAN_Trigger::CAN_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent)
    : ClauseBusDialog("CAN_Trigger", block, channelCount, parent) {
    BoundForm channel = SettingsForm().Group("groupBox_3", tr("Channel"), 2);
    channel.Either({"radioButton", tr("CAN_L")}, {"radioButton_2", tr("CAN_H")}, Settings().probesCanHigh);
    AddChannel(channel, "spCanL", {}, 0).EnabledIf([this] { return !Settings().probesCanHigh; });
    AddChannel(channel, "spCanH", {}, 0).EnabledIf([this] { return Settings().probesCanHigh; });
    AddRates();
    AddSimpleTrigger();
    BuildClauseTabs(BuildEditor);
}

void CAN_Trigger::AddRates() {
    QStringList rates;
    for (const quint32 rate :
         {33'300, 50'000, 83'300, 100'000, 125'000, 250'000, 400'000, 500'000, 800'000, 1'000'000}) {
        rates.append(Codec::RateText(rate));
    }
    BoundForm arbitration = SettingsForm().Group("groupBox", tr("Data Rate"));
    AddRate(arbitration, "cbDataRate", rates, Settings().arbitrationRate, tr("bps"));

    QStringList dataRates;
    for (quint32 rate = 500'000; rate <= 10'000'000; rate += 500'000) {
        dataRates.append(Codec::RateText(rate));
    }
    BoundForm fd = SettingsForm().Group("m_cbCANFD", tr("CAN FD"), 1, &Settings().canFd);
    fd.Either({"raIsoCRC", tr("ISO-CRC")}, {"raNonIsoCRC", tr("Non ISO-CRC")}, Settings().nonIsoCrc);
    BoundForm dataPhase = fd.Group("groupBox_4", tr("Data Phase"));
    AddRate(dataPhase, "cbFDDataRate", dataRates, Settings().dataRate, tr("bps"));
    fd.Label("m_txtSamplePoint", [this] { return tr("Sample Point [%1%]").arg(Settings().samplePoint); });
    fd.Slider("m_sdSamplePoint", Settings().samplePoint, Codec::kEarliestSamplePoint, Codec::kLatestSamplePoint);
}

void CAN_Trigger::AddSimpleTrigger() {
    BoundForm group = SettingsForm().Group("gbSimpleTrig", tr("Simple Trigger"), 2);
    group.Check("ckStartFrame", tr("Start of frame"), Settings().startOfFrame);
    group.Check("ckEndFrame", tr("End of frame"), Settings().endOfFrame);
    group.Check("ckDataFrame", tr("Data frame"), Settings().dataFrame);
    group.Check("ckRemoteFrame", tr("Remote frame"), Settings().remoteFrame);
    group.Check("ckErrorFrame", tr("Error frame"), Settings().errorFrame);
    group.Check("ckOverloadFrame", tr("Overload frame"), Settings().overloadFrame);
    group.Check("ckAckErrorFrame", tr("ACK Error"), Settings().ackError);
    group.Check("ckCRCErrorFrame", tr("CRC Error"), Settings().crcError);
}

void CAN_Trigger::BuildEditor(BoundForm& form, Codec::Condition& condition) {
    const QStringList kinds{tr("11 Bits ID"), tr("29 Bits ID"), tr("Data"), tr("11 Bits ID + Data"),
                            tr("29 Bits ID + Data")};
    form.Choice("cbTrigMode", tr("Trigger On"), kinds, condition.kind, [&condition] {
        if (condition.ComparesId()) {
            condition.id = {};
        }
    });
    form.Pattern("edID_Value", tr("ID"), condition.id, [&condition] { return condition.IdBits(); })
        .EnabledIf([&condition] { return condition.ComparesId(); });

    BoundForm data = form.Group("gbData", tr("Data"), 2);
    data.EnabledIf([&condition] { return condition.ComparesData(); });
    data.Group("groupBox", tr("Data Position Offset"))
        .Spin(
            "spDataOfs", tr("Data Offset"), condition.dataOffset, [] { return Codec::kMaxDataOffset; }, tr("byte(s)"));
    for (int byte = 0; byte < Codec::kDataBytes; ++byte) {
        data.Pattern(qPrintable(QStringLiteral("edData_Value%1").arg(byte + 1)), tr("Byte %1").arg(byte + 1),
                     condition.data[byte], [] { return 8; });
    }
}

template struct TriggerDialogFactory<CAN_Trigger>;
