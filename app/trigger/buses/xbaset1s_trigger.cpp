#include "app/trigger/buses/xbaset1s_trigger.h"

#include <QSpinBox>

#include "app/trigger/buses/ethernet_rows.h"
#include "app/trigger/trigger_dialog_factory.h"

namespace {

FormRow SpinFrom(BoundForm& form, const char* name, const QString& label, int& member, int lowest, int highest,
                 const QString& suffix = {}) {
    FormRow row = form.Spin(
        name, label, member, [highest] { return highest; }, suffix);
    static_cast<QSpinBox*>(row.Control())->setMinimum(lowest);
    return row;
}

}  // namespace

XBaseT1S_Trigger::XBaseT1S_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent)
    : ClauseBusDialog("XBaseT1S_Trigger", block, channelCount, parent) {
    BoundForm channel = SettingsForm().Group("gbChannel", tr("Channel"));
    AddChannel(channel, "spData", tr("DATA"), 0);

    BoundForm simple = SettingsForm().Group("gbSimpleTrig", tr("Simple Trigger"), 2);
    simple.Check("ckStart", tr("Start of frame"), Settings().startOfFrame);
    simple.Check("ckEnd", tr("End of frame"), Settings().endOfFrame);
    simple.Check("ckCommit", tr("COMMIT_SYNC"), Settings().commitSync);
    simple.Check("ckSSD", tr("SSD"), Settings().ssd);
    simple.Check("ckBeacon", tr("BEACON"), Settings().beacon);
    simple.Check("ckESDHB", tr("ESD HB"), Settings().esdHb);
    simple.Check("ckESDBRS", tr("ESD BRS"), Settings().esdBrs);
    simple.Check("ckESDJAB", tr("ESD JAB"), Settings().esdJab);
    simple.Check("ckESDOK", tr("ESD OK"), Settings().esdOk);
    simple.Check("ckESDERR", tr("ESD ERR"), Settings().esdErr);
    simple.Check("ckPreambleError", tr("Preamble Error"), Settings().preambleError);
    simple.Check("ckSymbolError", tr("Symbol Error(NIT)"), Settings().symbolError);
    simple.Check("ckFrameError", tr("Frame Error"), Settings().frameError);
    simple.Check("ckCRCError", tr("FCS Error"), Settings().fcsError);

    BoundForm option = SettingsForm().Group("groupBox", tr("Option"));
    BoundForm preambles = option.Group("groupBox_2", tr("Preamble Count"), 2);
    SpinFrom(preambles, "spPreambleUpper", tr("Maximum"), Settings().mostPreambles, 1, Codec::kMostPreambles);
    FormRow fewest = preambles.Spin("spPreambleLower", tr("Minimum"), Settings().fewestPreambles,
                                    [this] { return Settings().mostPreambles; });
    static_cast<QSpinBox*>(fewest.Control())->setMinimum(1);
    BoundForm reference = option.Group("gbReference", tr("Reference Point Adjust"), 2);
    SpinFrom(reference, "sp1stPos", tr("1st Position"), Settings().firstPositionNs, Codec::kFirstPositionRange[0],
             Codec::kFirstPositionRange[1], tr(" ns"));
    SpinFrom(reference, "sp2ndPos", tr("2nd Position"), Settings().secondPositionNs, Codec::kSecondPositionRange[0],
             Codec::kSecondPositionRange[1], tr(" ns"));
    BuildClauseTabs(BuildEditor);
}

void XBaseT1S_Trigger::ResetToDefaults() {
    const int channel = Settings().channels[0];
    ClauseBusDialog::ResetToDefaults();
    Settings().channels[0] = channel;
}

void XBaseT1S_Trigger::BuildEditor(BoundForm& form, Codec::Condition& condition) {
    AddAddressRows(form, condition.frame, QStringLiteral("-"));
    const auto raw = [&condition] { return condition.dataType == Codec::kRawData; };
    BoundForm kind = form.Panel("", 3);
    AddSection(kind, "label_D", tr("Data"), "rgb(204, 255, 204)");
    kind.Choice("cbDataType", tr("Data Type"), {tr("Raw Data"), tr("IPv4 ")}, condition.dataType);
    AddOffsetRow(kind, condition.frame);
    form.Binder().OnRefresh([raw, box = kind.Control()->findChild<QWidget*>("cbOffset")] { box->setEnabled(raw()); });

    BoundForm rawData = form.Group("gbRaw", tr("Raw Data"));
    rawData.VisibleIf(raw);
    AddDataRows(rawData, condition.frame, condition.frame.data);

    BoundForm ipv4 = form.Group("gbIPv4", tr("IPv4"), 4);
    ipv4.VisibleIf([raw] { return !raw(); });
    for (int byte = 0; byte < EthernetFrame::kDataBytes; ++byte) {
        const QString label = byte == 0 ? tr("IP Source") : byte == 4 ? tr("IP Destination") : QString();
        ipv4.Pattern(qPrintable(QStringLiteral("Input_D%1_IP").arg(byte + 1)), label, condition.ipv4[byte],
                     [] { return 8; });
    }
}

template struct TriggerDialogFactory<XBaseT1S_Trigger>;
