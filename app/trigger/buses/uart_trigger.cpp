#include "app/trigger/buses/uart_trigger.h"

#include "app/trigger/buses/rate_row.h"
#include "app/trigger/trigger_dialog_factory.h"

namespace {

using Uart = UART_ClauseStruct;

constexpr int kWordsPerLine = 4;
constexpr int kLongestText = 32;

template <typename Text>
QStringList Items(int count, Text text) {
    QStringList items;
    for (int index = 0; index < count; ++index) {
        items.append(text(index));
    }
    return items;
}

}  // namespace

template <typename Bus>
void SerialLineDialog<Bus>::AddChannelsAndRate() {
    BoundForm channels = this->SettingsForm().Group("gbChannel", SerialLineDialog::tr("Channel"));
    channels.Choice("cbChInput", {}, {SerialLineDialog::tr("Idle High"), SerialLineDialog::tr("Idle Low")},
                    this->Settings().idleLow);
    this->AddChannel(channels, "spTx", SerialLineDialog::tr("Tx"), Uart::kTx);
    this->AddChannel(channels, "spRx", SerialLineDialog::tr("Rx"), Uart::kRx);

    const QStringList rates{"110",   "300",   "600",   "1200",   "2400",   "4800",   "9600",
                            "19200", "38400", "57600", "115200", "230400", "460800", "921600"};
    BoundForm rate = this->SettingsForm().Group("groupBox", SerialLineDialog::tr("Baud Rate"));
    AddRate(rate, "cbDataRate", rates, this->Settings().baudRate, SerialLineDialog::tr("bps"));
}

template <typename Bus>
BoundForm SerialLineDialog<Bus>::AddSimpleTrigger() {
    BoundForm group = this->SettingsForm().Group("gbSimpleTrig", SerialLineDialog::tr("Simple Trigger"));
    group.Check("ckStartFrame", SerialLineDialog::tr("Start of frame"), this->Settings().startOfFrame);
    group.Check("ckEndFrame", SerialLineDialog::tr("End of frame"), this->Settings().endOfFrame);
    group.Check("ckBreakFrame", SerialLineDialog::tr("Break/Idle frame"), this->Settings().breakFrame);
    group.Check("ckParityError", SerialLineDialog::tr("Parity Error"), this->Settings().parityError);
    return group;
}

template <typename Bus>
void SerialLineDialog<Bus>::AddLineChoice(BoundForm& form, Uart::Condition& condition) {
    form.Either({"raTx", SerialLineDialog::tr("Tx")}, {"raRx", SerialLineDialog::tr("Rx")}, condition.watchesRx);
}

template <typename Bus>
void SerialLineDialog<Bus>::AddData(BoundForm& form, Uart::Condition& condition, FormRow::Predicate isAscii) {
    BoundForm bypass = form.Panel("", 2);
    bypass.Check("cbByPass", SerialLineDialog::tr("Bypass"), condition.bypass);
    bypass
        .Spin(
            "spBypass", {}, condition.bypassCount, [] { return UINT8_MAX; },
            SerialLineDialog::tr("Data(s) after Break"))
        .EnabledIf([&condition] { return condition.bypass; });

    BoundForm ascii = form.Group("gbDataAscii", SerialLineDialog::tr("Data (ASCII)"));
    ascii.VisibleIf(isAscii);
    ascii.Text("edDataASCII", condition.text, kLongestText);

    BoundForm hex = form.Group("gbDataHex", SerialLineDialog::tr("Data (Hex)"), kWordsPerLine);
    hex.VisibleIf([isAscii] { return !isAscii(); });
    hex.Panel("", 2).Choice("cbDataSize", SerialLineDialog::tr("Data Size"),
                            Items(Uart::kMaxWords, [](int index) { return QString::number(index + 1); }),
                            condition.lastWord);
    for (int word = 0; word < Uart::kMaxWords; ++word) {
        const int lineStart = word - word % kWordsPerLine;
        const QString name = word == 0 ? QStringLiteral("edData") : QStringLiteral("edData_%1").arg(word + 1);
        const QString label =
            word == lineStart ? QStringLiteral("%1-%2").arg(word).arg(word + kWordsPerLine - 1) : QString();
        hex.Pattern(qPrintable(name), label, condition.words[word], [this] { return this->Settings().DataBits(); })
            .EnabledIf([&condition, word] { return word <= condition.lastWord; })
            .VisibleIf([&condition, lineStart] { return lineStart <= condition.lastWord; });
    }
}

UART_Trigger::UART_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent)
    : SerialLineDialog("UART_Trigger", block, channelCount, parent) {
    AddChannelsAndRate();
    BoundForm options = SettingsForm().Group("groupBox_2", tr("Option"));
    const auto dataBits = [](int index) { return tr("%1 bits").arg(Uart::kFewestDataBits + index); };
    const auto stopBits = [](int index) { return QString::number(1 + index / 2.0); };
    options.Choice("cbDataBit", tr("Data Bits"), Items(Uart::kMostDataBits - Uart::kFewestDataBits + 1, dataBits),
                   Settings().dataBitsIndex);
    options.Choice("cbStopBit", tr("Stop Bits"), Items(Uart::kStopBitChoices, stopBits), Settings().stopBitsIndex);
    options.Choice("cbParity", tr("Parity"), {tr("None"), tr("Odd"), tr("Even"), tr("Mark"), tr("Space")},
                   Settings().parity);
    AddSimpleTrigger().Check("ckStopBitError", tr("Stop bit Error"), Settings().stopBitError);

    BuildClauseTabs([this](BoundForm& form, Uart::Condition& condition) {
        AddLineChoice(form, condition);
        form.Either({"raHex", tr("Hex Value")}, {"raASCII", tr("ASCII")}, condition.ascii);
        AddData(form, condition, [&condition] { return condition.ascii; });
    });
}

ModBus_Trigger::ModBus_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent)
    : SerialLineDialog("ModBus_Trigger", block, channelCount, parent) {
    // First, so that every row shows what follows from the mode.
    SettingsForm().Binder().OnRefresh([this] { Settings().Derive(); });
    AddChannelsAndRate();
    BoundForm options = SettingsForm().Group("groupBox_2", tr("Option"));
    options.Choice("cbParity", tr("Parity"), {tr("None"), tr("Odd"), tr("Even")}, Settings().parity).EnabledIf([this] {
        return !Settings().IsN81();
    });
    options.Choice("cbMode", tr("Mode"), {tr("ASCII"), tr("RTU")}, Settings().mode);
    options.Check("ckRTUext", tr("N-8-1"), Settings().n81).VisibleIf([this] { return Settings().mode == Codec::kRtu; });
    AddSimpleTrigger();

    BuildClauseTabs([this](BoundForm& form, Uart::Condition& condition) {
        AddLineChoice(form, condition);
        AddData(form, condition, [this] { return Settings().mode == Codec::kAscii; });
    });
}

template struct TriggerDialogFactory<UART_Trigger>;
template struct TriggerDialogFactory<ModBus_Trigger>;
