#include "app/trigger/buses/mdio_trigger.h"

#include <QSpinBox>

#include "app/trigger/buses/address_rows.h"
#include "app/trigger/trigger_dialog_factory.h"

namespace {

/// The controls of an address are named after it; the panel that holds them is named as the form names it.
void AddAddress(BoundForm& form, const char* panel, const char* name, const QString& title, const QString& letter,
                MDIO_ClauseStruct::Address& address) {
    const QByteArray op = QStringLiteral("cb%1Range").arg(name).toLatin1();
    const QByteArray label1 = QStringLiteral("lb%1Range1").arg(name).toLatin1();
    const QByteArray edit1 = QByteArray("ed") + name + "1";
    const QByteArray label2 = QStringLiteral("lb%1Range2").arg(name).toLatin1();
    const QByteArray edit2 = QByteArray("ed") + name + "2";
    AddAddressRows(form, {panel, op, label1, edit1, label2, edit2}, title, letter, address,
                   MDIO_ClauseStruct::kAddressBits);
}

}  // namespace

MDIO_Trigger::MDIO_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent)
    : ClauseBusDialog("MDIO_Trigger", block, channelCount, parent) {
    BoundForm channels = SettingsForm().Group("gbChannel", tr("Channel"));
    AddChannel(channels, "spMDC", tr("MDC"), Codec::kMdc);
    AddChannel(channels, "spMDIO", tr("MDIO"), Codec::kMdio);
    channels.Choice("cbClockEdge", tr("Clock Latch on"), {tr("Rising Edge"), tr("Falling Edge")},
                    Settings().fallingEdge);
    FormRow preamble =
        SettingsForm()
            .Group("groupBox", tr("Preamble"))
            .Spin(
                "spIdleBit", {}, Settings().preambleBits, [] { return Codec::kLongestPreamble; }, tr("bit(s)"));
    static_cast<QSpinBox*>(preamble.Control())->setMinimum(1);

    BoundForm simple = SettingsForm().Group("gbSimpleTrig", tr("Simple Trigger"));
    simple.Check("ckFrameStart", tr("Start of frame"), Settings().startOfFrame);
    simple.Check("ckFrameStop", tr("Stop of frame"), Settings().stopOfFrame);
    simple.Check("ckTAErr", tr("TA Error"), Settings().turnaroundError);
    BuildClauseTabs(BuildEditor);
}

void MDIO_Trigger::BuildEditor(BoundForm& form, Codec::Condition& condition) {
    form.Choice("cbST", tr("ST"), {tr("Any"), tr("00 (Clause45)"), tr("01 (Clause22)")}, condition.startCode,
                [&condition] { condition.operation = 0; });
    form.Choice(
        "cbOP", tr("OP"), [&condition] { return Codec::Operations(condition.startCode); }, condition.operation);
    AddAddress(form, "frame", "PhyAdr", tr("PHYADR (P)"), "P", condition.phy);
    AddAddress(form, "frame_2", "RegAdr", tr("REGADR (R)"), "R", condition.reg);
    form.Pattern("edData_Value1", tr("DATA"), condition.data, [] { return Codec::kDataBits; });
    form.AddStretch();
}

template struct TriggerDialogFactory<MDIO_Trigger>;
