#include "app/trigger/buses/usb11_trigger.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/trigger/buses/address_rows.h"
#include "app/trigger/trigger_dialog_factory.h"

namespace {

using Usb = USB11_ClauseStruct;

constexpr int kPidBoxCharacters = 10;
constexpr int kNarrowestAddressEdit = 20;

}  // namespace

USB11_Trigger::USB11_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent)
    : ClauseBusDialog("USB11_Trigger", block, channelCount, parent) {
    BoundForm channels = SettingsForm().Group("gbChannel", tr("Channel"));
    AddChannel(channels, "spDp", tr("Dp"), Codec::kDPlus);
    AddChannel(channels, "spDn", tr("Dn"), Codec::kDMinus);
    SettingsForm()
        .Group("groupBox", tr("USB Speed"))
        .Choice("cbSpeed", {}, {tr("Full Speed"), tr("Low Speed")}, Settings().speed);

    BoundForm simple = SettingsForm().Group("gbSimpleTrig", tr("Simple Trigger"));
    simple.Check("ckStartFrame", tr("Start of frame"), Settings().startOfFrame);
    simple.Check("ckEndFrame", tr("End of frame"), Settings().endOfFrame);
    simple.Check("ckSe0Frame", tr("SE0"), Settings().se0);
    simple.Check("ckBusIdle", tr("Bus Idle"), Settings().busIdle);
    simple.Check("ckIdleState", tr("Idle State"), Settings().idleState);
    BoundForm errors = SettingsForm().Group("groupBox_2", tr("Error Trigger"));
    errors.Check("ckPidErr", tr("PID Error"), Settings().pidError);
    errors.Check("ckCRC5Err", tr("CRC5 Error"), Settings().crc5Error);
    errors.Check("ckCRC16Err", tr("CRC16 Error"), Settings().crc16Error);
    errors.Check("ckEopError", tr("EOP Error"), Settings().eopError);
    errors.Check("ckBitstuffErr", tr("Bit Stuff Error"), Settings().bitStuffError);
    BuildClauseTabs(BuildEditor);
}

void USB11_Trigger::BuildEditor(BoundForm& form, Codec::Condition& condition) {
    auto* pid = static_cast<QComboBox*>(form.Choice("cbPIDSel", tr("PID"), Usb::PidNames(), condition.pid).Control());
    pid->setMinimumContentsLength(kPidBoxCharacters);
    AddAddressRows(form, {"gbAddress", "cbAddrRange", "lbAddrRange1", "edAddress_1", "lbAddrRange2", "edAddress_2"},
                   tr("Address (A)"), "A", condition.address, Usb::kAddressBits);
    for (const char* name : {"edAddress_1", "edAddress_2"}) {
        for (auto* edit : form.Control()->findChildren<QLineEdit*>(name)) {
            edit->setAlignment(Qt::AlignCenter);
            edit->setMinimumWidth(kNarrowestAddressEdit);
        }
    }
    form.Pattern("edFrameNum", tr("Frame Number"), condition.frameNumber, [] { return Usb::kFrameNumberBits; });

    BoundForm data = form.Group("gbData", tr("Data"), Usb::kDataBytes);
    const auto fixed = [&condition] { return condition.fixedOffset; };
    for (int byte = 0; byte < Usb::kDataBytes; ++byte) {
        data.Label(qPrintable(QStringLiteral("lbD%1").arg(byte)),
                   [&condition, byte] { return QString::number(condition.offset + byte); })
            .VisibleIf(fixed);
    }
    for (int byte = 0; byte < Usb::kDataBytes; ++byte) {
        auto* edit = static_cast<QLineEdit*>(data.Pattern(qPrintable(QStringLiteral("edData_Value%1").arg(byte + 1)),
                                                          {}, condition.data[byte], [] { return 8; })
                                                 .Control());
        edit->setAlignment(Qt::AlignCenter);
    }
    BoundForm offset = form.Group("gbDataOfs", {});
    offset.Either({"raAnyPos", tr("Any Offset")}, {"raFixPos", tr("Fixed Offset")}, condition.fixedOffset);
    offset
        .Spin(
            "spOffset", tr("Offset"), condition.offset, [] { return Usb::kLastOffset; }, tr("Byte(s)"))
        .EnabledIf(fixed);
    form.AddStretch();
}

template struct TriggerDialogFactory<USB11_Trigger>;
