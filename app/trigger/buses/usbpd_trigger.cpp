#include "app/trigger/buses/usbpd_trigger.h"

#include <QLabel>
#include <QLineEdit>

#include "app/trigger/buses/rate_row.h"
#include "app/trigger/trigger_dialog_factory.h"

namespace {

using UsbPd = USBPD_ClauseStruct;

}  // namespace

USBPD_Trigger::USBPD_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent)
    : ClauseBusDialog("USBPD_Trigger", block, channelCount, parent) {
    BoundForm channel = SettingsForm().Group("groupBox_3", tr("Channel"));
    AddChannel(channel, "spCCCH", tr("CC"), 0);

    BoundForm rate = SettingsForm().Group("groupBox", tr("Data Rate"), 2);
    auto* rateEdit = static_cast<QLineEdit*>(rate.Text("leDatRate", Settings().rateKbps, 12).Control());
    rateEdit->setAlignment(Qt::AlignRight);
    rate.Label("label", [] { return tr("kbps"); });
    rate.Binder().Refuse(rateEdit, [this] {
        return RateRefusal(Settings().rateKbps, 1, UsbPd::kFastestRateKbps, QStringLiteral("kbps"));
    });

    BoundForm simple = SettingsForm().Group("gbSimpleTrig", tr("Simple Trigger"));
    simple.Check("ckSOP", tr("Start of frame"), Settings().startOfFrame);
    simple.Check("ckEOP", tr("End of frame"), Settings().endOfFrame);
    BoundForm errors = SettingsForm().Group("groupBox_4", tr("Error Trigger"));
    errors.Check("ckSOPError", tr("SOP Error"), Settings().sopError);
    errors.Check("ckEOPError", tr("EOP Error"), Settings().eopError);
    errors.Check("ckChunkError", tr("Chunked bit Error"), Settings().chunkError);
    errors.Check("ckCRC32Error", tr("CRC32 Error"), Settings().crc32Error);
    BuildClauseTabs(BuildEditor);
}

void USBPD_Trigger::BuildEditor(BoundForm& form, Codec::Condition& condition) {
    form.Group("gbSOP", tr("SOP Sequences")).Choice("cbSOPType", {}, UsbPd::SopNames(), condition.sop);

    BoundForm header = form.Group("gbMsgHdr", tr("Message Header"));
    header.Pattern("leMsgHeader", {}, condition.header, [] { return UsbPd::kHeaderBits; });
    const auto extended = [&condition] { return condition.Extended(); };
    header
        .Pattern("leExtMsgHeader", tr("Extended Message Header "), condition.extendedHeader,
                 [] { return UsbPd::kHeaderBits; })
        .VisibleIf(extended);

    BoundForm object = form.Group("gbDatObj", tr("Data Obj(s)"));
    object.VisibleIf([extended] { return !extended(); });
    object.Spin("spDatObjOfs", tr("Offset"), condition.dataObject, [] { return UsbPd::kLastDataObject; });
    object.Pattern("leDatObj", {}, condition.objectValue, [] { return UsbPd::kDataObjectBits; });

    BoundForm data = form.Group("gbData", tr("Data (8 bits)"), UsbPd::kDataBytes);
    data.VisibleIf(extended);
    BoundForm position = data.Panel("", 2);
    position.Check("ckFixOfs", tr("Fix Pos."), condition.fixedPosition);
    const auto fixed = [&condition] { return condition.fixedPosition; };
    position
        .Spin(
            "spOffset", tr("Offset"), condition.byteOffset, [] { return UsbPd::kLastByteOffset; }, tr("Byte(s)"))
        .EnabledIf(fixed);
    for (int byte = 0; byte < UsbPd::kDataBytes; ++byte) {
        data.Label(qPrintable(QStringLiteral("lbD%1").arg(byte)),
                   [&condition, byte] { return QString::number(condition.byteOffset + byte); })
            .VisibleIf(fixed);
    }
    for (int byte = 0; byte < UsbPd::kDataBytes; ++byte) {
        auto* edit = static_cast<QLineEdit*>(data.Pattern(qPrintable(QStringLiteral("edData_Value%1").arg(byte + 1)),
                                                          {}, condition.dataBytes[byte], [] { return 8; })
                                                 .Control());
        edit->setAlignment(Qt::AlignCenter);
    }
    form.AddStretch();
}

template struct TriggerDialogFactory<USBPD_Trigger>;
