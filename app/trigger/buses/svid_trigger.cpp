#include "app/trigger/buses/svid_trigger.h"

#include <QGuiApplication>
#include <QLabel>

#include "app/trigger/buses/comparison_icons.h"
#include "app/trigger/trigger_dialog_factory.h"

namespace {

using Svid = SVID_ClauseStruct;

constexpr int kAllCall = 15;

QStringList AddressItems() {
    QStringList items{SVID_Trigger::tr("XXh Don't care")};
    for (int address = 0; address < kAllCall; ++address) {
        items.append(QString::asprintf("%02Xh", address));
    }
    return items << SVID_Trigger::tr("0Fh All Call");
}

QStringList CommandItems() {
    const QStringList names{"Extended",  "SetVID-Fast", "SetVID-Slow", "SetVID-Decay", "SetPS",
                            "SetRegADR", "SetRegDAT",   "GetReg",      "Test Mode",    "SetWP"};
    QStringList items{SVID_Trigger::tr("XXh Don't care")};
    for (int command = 0; command < Svid::kCommandEntries - 1; ++command) {
        const QString code = QString::asprintf("%02Xh", command);
        items.append(command < names.size() ? code + ' ' + names[command] : code);
    }
    return items;
}

}  // namespace

SVID_Trigger::SVID_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent)
    : ClauseBusDialog("SVID_Trigger", block, channelCount, parent) {
    // First, so that every row shows it: the alert row of a condition is don't care while the line is off.
    SettingsForm().Binder().OnRefresh([this] {
        for (Codec::Condition& condition : Conditions()) {
            condition.alertLevel = Settings().alertOn ? condition.alertLevel : 0;
        }
    });
    BoundForm channels = SettingsForm().Group("gbChannel", tr("Channel"), 2);
    channels.Add("label", {}, new QLabel(tr("SCLK")));
    AddChannel(channels, "spSCLK", {}, Codec::kSclk);
    channels.Add("label_2", {}, new QLabel(tr("SDATA")));
    AddChannel(channels, "spSDATA", {}, Codec::kSdata);
    channels.Check("ckAlert", tr("Alert"), Settings().alertOn);
    AddChannel(channels, "spAlert", {}, Codec::kAlert).EnabledIf([this] { return Settings().alertOn; });
    channels.Check("ckAUX", tr("AUX"), Settings().auxOn);
    AddChannel(channels, "spAUX", {}, Codec::kAux).EnabledIf([this] { return Settings().auxOn; });
    SettingsForm()
        .Group("gbSimpleTrig", tr("Error Trigger"))
        .Check("ckParity", tr("Parity Error"), Settings().parityError);
    BuildClauseTabs([this](BoundForm& form, Codec::Condition& condition) { BuildEditor(form, condition); });
}

void SVID_Trigger::AfterApply(ProtocolTrigBlock& block) {
    // Control held at OK stores the fixed program instead of the edited one, which the dialog still shows.
    if (QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier)) {
        Codec::WriteFixedProgram(block);
    }
}

void SVID_Trigger::BuildEditor(BoundForm& form, Codec::Condition& condition) {
    form.Choice("cbAddress", tr("Address"), AddressItems(), condition.address);
    // The negation buttons follow their fields.
    BoundForm command = form.Panel("", 2);
    command.Choice("cbCommand", tr("Command"), CommandItems(), condition.command);
    command.Toggle("bnNotCmd", condition.commandNegated, kNegationIcons);
    BoundForm master = form.Panel("", 2);
    master.Pattern("edMasterPayload", tr("Master Payload"), condition.masterPayload, [] { return 8; });
    master.Toggle("bnNotMasterPayload", condition.masterPayloadNegated, kNegationIcons);
    form.Choice("cbAlert", tr("When Alert"), {tr("X Don't care"), tr("0 Low"), tr("1 High")}, condition.alertLevel)
        .EnabledIf([this] { return Settings().alertOn; });
    form.Choice("cbAck", tr("ACK"),
                {tr("X Don't care"), tr("0 Error on all call"), tr("1 NAK"), tr("2 ACK"), tr("3 Reject")},
                condition.ack);
    form.Pattern("edSlavePayload", tr("Slave Payload"), condition.slavePayload, [] { return 8; });
}

template struct TriggerDialogFactory<SVID_Trigger>;
