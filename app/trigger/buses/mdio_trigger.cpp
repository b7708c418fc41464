#include "app/trigger/buses/mdio_trigger.h"

#include <QSpinBox>

namespace {

/// The texts before and between the operands: "In Range" reads first < P < second.
std::pair<QString, QString> OperandLabels(int op, const QString& letter) {
    switch (static_cast<AddressOperator>(op)) {
    case AddressOperator::kInRange: return {{}, QStringLiteral("< %1 <").arg(letter)};
    case AddressOperator::kNotInRange: return {letter + " >", QStringLiteral("OR  %1 <").arg(letter)};
    default: return {letter + " " + MDIO_ClauseStruct::Operators()[op], {}};
    }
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

void MDIO_Trigger::AddAddress(BoundForm& form, const char* name, const QString& label, const QString& letter,
                              Codec::Address& address) {
    BoundForm frame = form.Group(name, label, 4);
    frame.Choice(qPrintable(QStringLiteral("cb%1Range").arg(name)), {}, Codec::Operators(), address.op, [&address] {
        if (!IsRange(address.op)) {
            address.second = {};
        }
    });
    BoundForm operands = frame.Panel("", 4);
    operands.Label(qPrintable(QStringLiteral("lb%1Range1").arg(name)),
                   [&address, letter] { return OperandLabels(address.op, letter).first; });
    operands.Pattern(qPrintable(QStringLiteral("ed%1").arg(name) + "1"), {}, address.first,
                     [] { return Codec::kAddressBits; });
    operands.Label(qPrintable(QStringLiteral("lb%1Range2").arg(name)),
                   [&address, letter] { return OperandLabels(address.op, letter).second; });
    operands
        .Pattern(qPrintable(QStringLiteral("ed%1").arg(name) + "2"), {}, address.second,
                 [] { return Codec::kAddressBits; })
        .VisibleIf([&address] { return IsRange(address.op); });
}

void MDIO_Trigger::BuildEditor(BoundForm& form, Codec::Condition& condition) {
    form.Choice("cbST", tr("ST"), {tr("Any"), tr("00 (Clause45)"), tr("01 (Clause22)")}, condition.startCode,
                [&condition] { condition.operation = 0; });
    form.Choice(
        "cbOP", tr("OP"), [&condition] { return Codec::Operations(condition.startCode); }, condition.operation);
    AddAddress(form, "PhyAdr", tr("PHYADR (P)"), "P", condition.phy);
    AddAddress(form, "RegAdr", tr("REGADR (R)"), "R", condition.reg);
    form.Pattern("edData_Value1", tr("DATA"), condition.data, [] { return Codec::kDataBits; });
    form.AddStretch();
}
