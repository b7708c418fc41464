#include "app/trigger/buses/dp_aux_trigger.h"

#include <QFontDatabase>
#include <QLineEdit>

#include "app/trigger/buses/hex_byte_edit.h"
#include "app/trigger/buses/rate_row.h"
#include "app/trigger/trigger_dialog_factory.h"
#include "common/clause/buses/dpcd_registers.h"

namespace {

using Aux = DP_AUX_ClauseStruct;
constexpr int kFieldsPerRow = 4;

void ClearData(Aux::Condition& condition) {
    condition.data.fill(QStringLiteral("XX"));
}

}  // namespace

DP_AUX_Trigger::DP_AUX_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent)
    : ClauseBusDialog("DP_AUX_Trigger", block, channelCount, parent) {
    BoundForm channel = SettingsForm().Group("gbChannel", tr("Channel"));
    AddChannel(channel, "spAuxCh", tr("DP_Aux"), 0);

    BoundForm rate = SettingsForm().Group("groupBox", tr("Data Rate"), 2);
    auto* rateEdit = static_cast<QLineEdit*>(rate.Text("leDatRate", Settings().rateKHz, 12).Control());
    rateEdit->setAlignment(Qt::AlignRight);
    rate.Label("label", [] { return tr("kHz"); });
    rate.Binder().Refuse(rateEdit, [this] {
        return RateRefusal(Settings().rateKHz, Codec::kSlowestRateKHz, Codec::kFastestRateKHz, QStringLiteral("kHz"));
    });

    BoundForm simple = SettingsForm().Group("gbSimpleTrig", tr("Simple Trigger"));
    simple.Check("cbTrigMaStart", tr("SOF(Source)"), Settings().sourceStart);
    simple.Check("cbTrigMaEnd", tr("EOF(Source)"), Settings().sourceEnd);
    simple.Check("cbTrigSlStart", tr("SOF(Sink)"), Settings().sinkStart);
    simple.Check("cbTrigSlEnd", tr("EOF(Sink)"), Settings().sinkEnd);
    simple.Check("cbChkTimeout", tr("No Reply"), Settings().noReply);
    BuildClauseTabs(BuildEditor);
}

void DP_AUX_Trigger::ResetToDefaults() {
    const bool optionBit7 = Settings().optionBit7;
    ClauseBusDialog::ResetToDefaults();
    Settings().optionBit7 = optionBit7;
}

void DP_AUX_Trigger::BuildEditor(BoundForm& form, Codec::Condition& condition) {
    BoundForm head = form.Panel("", 2);
    head.Label("lbTxRx", [] { return tr("Direction"); });
    head.Choice("cbTxRx", {}, {tr("Request"), tr("Reply")}, condition.direction, [&condition] {
        condition.command = condition.length = 0;
        condition.dataSize = condition.IsReply() ? 0 : Aux::kLongestData;
        ClearData(condition);
    });

    head.Label("lbCmdB", [&condition] { return condition.IsReply() ? tr("AUX Reply") : tr("CMD"); });
    head.Choice(
        "cbCmd", {}, [&condition] { return Aux::Commands(condition.IsReply()); }, condition.command,
        [&condition] {
            ClearData(condition);
            if (!condition.IsReply()) {
                condition.dataSize = condition.command == Aux::kNativeRead ? 0 : Aux::kLongestData;
            }
        });

    const auto native = [&condition] { return condition.IsNative(); };
    head.Label("lbAddrB", [] { return tr("ADDRESS"); }).VisibleIf(native);
    QStringList addresses{"XXXXXh Any address"};
    addresses += OfferedDpcdTexts();
    FormRow address = head.Choice("cbAddr", {}, addresses, condition.addressEntry, [&condition] {
        if (condition.addressEntry > 0) {
            condition.address = OfferedDpcdRegisters()[condition.addressEntry - 1].address;
        }
    });
    address.VisibleIf(native);
    address.Control()->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    const auto hasLength = [&condition] { return condition.IsNative() || condition.IsReply(); };
    head.Label("lbLenB", [&condition] { return condition.IsReply() ? tr("I2C Reply") : tr("LENGTH"); })
        .VisibleIf(hasLength);
    head.Choice(
            "cbLen", {}, [&condition] { return Aux::Lengths(condition.IsReply()); }, condition.length)
        .VisibleIf(hasLength);

    QStringList sizes;
    for (int bytes = 0; bytes <= Aux::kLongestData; ++bytes) {
        sizes.append(QString::number(bytes));
    }
    const auto reply = [&condition] { return condition.IsReply(); };
    head.Label("lbDSize", [] { return tr("bytes"); }).VisibleIf(reply);
    head.Choice("cbDataSize", {}, sizes, condition.dataSize).VisibleIf(reply);

    BoundForm data = form.Group("gbDataB", tr("DATA"), kFieldsPerRow);
    for (int field = 0; field < Aux::kDataFields; ++field) {
        const QString label = field % kFieldsPerRow == 0
                                  ? QStringLiteral("[%1:%2]").arg(field, 2).arg(field + kFieldsPerRow - 1, 2)
                                  : QString();
        FormRow edit = AddHexByte(
            data, qPrintable(QStringLiteral("editD%1").arg(field)), label, AuxByteText::Filtered,
            [&condition, field] { return condition.data[field]; },
            [&condition, field](const QString& typed) { condition.data[field] = typed; });
        edit.EnabledIf([&condition, field] { return condition.UsesDataField(field); });
        static_cast<QLineEdit*>(edit.Control())->setPlaceholderText(QStringLiteral("D%1").arg(field));
    }
    form.AddStretch();
}

template struct TriggerDialogFactory<DP_AUX_Trigger>;
