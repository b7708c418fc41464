#include "app/trigger/buses/dali_trigger.h"

#include <QCheckBox>
#include <QLineEdit>

#include "app/trigger/buses/hex_byte_edit.h"
#include "app/trigger/buses/rate_row.h"
#include "app/trigger/trigger_dialog_factory.h"

namespace {

using Condition = DALI_ClauseStruct::Condition;

/// A check box whose change is more than its value.
FormRow CheckAndThen(BoundForm& form, const char* name, const QString& text, const bool& member,
                     std::function<void(bool)> set) {
    auto* box = new QCheckBox(text);
    FormBinder& binder = form.Binder();
    binder.Bind(box, [box, &member] { box->setChecked(member); });
    QObject::connect(box, &QCheckBox::toggled, &binder, [&binder, box, set](bool checked) {
        set(checked);
        binder.Refresh(box);
    });
    return form.Add(name, {}, box);
}

QString DigitsOnly(const QString& typed) {
    QString kept;
    for (const QChar c : typed) {
        if (kept.size() < 2 && (c.isDigit() || QStringLiteral("abcdefABCDEF").contains(c))) {
            kept.append(c.toUpper());
        }
    }
    return kept;
}

/// A byte that the user types only in Custom mode; an empty box stores 0.
FormRow AddCustomByte(BoundForm& form, const char* name, const QString& label, Condition& condition,
                      quint8 DaliBytes::*value) {
    return AddHexByte(
               form, name, label, DigitsOnly,
               [&condition, value] {
                   return QStringLiteral("%1").arg(condition.bytes.*value, 2, 16, QChar('0')).toUpper();
               },
               [&condition, value](const QString& typed) {
                   condition.bytes.*value = static_cast<quint8>(typed.toUInt(nullptr, 16));
               })
        .EnabledIf([&condition] { return condition.custom; });
}

}  // namespace

DALI_Trigger::DALI_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent)
    : ClauseBusDialog("DALI_Trigger", block, channelCount, parent) {
    BoundForm channel = SettingsForm().Group("gbChannel", tr("Channel"));
    AddChannel(channel, "spCCCH", tr("DALI"), 0);

    BoundForm rate = SettingsForm().Group("groupBox", tr("Data Rate"), 2);
    auto* rateEdit = static_cast<QLineEdit*>(rate.Text("leDatRate", Settings().dataRate, 12).Control());
    rateEdit->setAlignment(Qt::AlignRight);
    rate.Label("label", [] { return tr("bps"); });
    rate.Binder().Refuse(rateEdit,
                         [this] { return RateRefusal(Settings().dataRate, 1, INT32_MAX, QStringLiteral("bps")); });

    BoundForm simple = SettingsForm().Group("gbSimpleTrig", tr("Simple Trigger"));
    simple.Check("cbTrigStart", tr("Start of frame"), Settings().startOfFrame);
    simple.Check("cbTrigEnd", tr("End of frame"), Settings().endOfFrame);
    BuildClauseTabs(BuildEditor);
}

void DALI_Trigger::ResetToDefaults() {
    const Codec::Settings kept = Settings();
    std::array<quint8, ClauseObject::kConditionCount> recordFlags{};
    for (size_t i = 0; i < recordFlags.size(); ++i) {
        recordFlags[i] = Conditions()[i].recordFlags;
    }
    ClauseBusDialog::ResetToDefaults();
    Codec::Settings& settings = Settings();
    settings.trigData = kept.trigData;
    settings.daliLow = kept.daliLow;
    settings.checkFrame = kept.checkFrame;
    settings.checkIdleForward = kept.checkIdleForward;
    settings.checkIdleBackward = kept.checkIdleBackward;
    for (size_t i = 0; i < recordFlags.size(); ++i) {
        Conditions()[i].recordFlags = recordFlags[i];
    }
}

void DALI_Trigger::BuildEditor(BoundForm& form, Codec::Condition& condition) {
    DaliChoice& choice = condition.choice;
    const auto listed = [&condition] { return !condition.custom; };
    BoundForm top = form.Panel("", 2);
    top.Choice("cbDALIType", {}, {"102", "103"}, choice.type,
               [&condition] {
                   condition.choice = {condition.choice.type, DaliChoice::kShort, condition.choice.arcPower};
                   condition.Choose();
               })
        .EnabledIf(listed);
    CheckAndThen(top, "cbCustome", tr("Custom"), condition.custom, [&condition](bool on) { condition.SetCustom(on); });
    top.Choice(
           "cbDALICMDType", {}, [&choice] { return choice.Kinds(); }, choice.kind,
           [&condition] {
               DaliChoice& chosen = condition.choice;
               chosen.address = chosen.data = chosen.opcode = 0;
               condition.Choose();
           })
        .EnabledIf(listed);
    CheckAndThen(top, "cbArc", tr("Arc power"), choice.arcPower,
                 [&condition](bool on) {
                     condition.choice.arcPower = on;
                     condition.Choose();
                 })
        .EnabledIf(listed)
        .VisibleIf([&choice] { return choice.OffersArcPower(); });

    BoundForm lists = form.Panel("");
    lists.Label("labelAddr", [] { return tr("Address byte"); });
    lists
        .Choice(
            "cbAddr", {}, [&choice] { return choice.Addresses(); }, choice.address,
            [&condition] {
                // A control device's other lists depend on its address.
                if (condition.choice.type == DaliChoice::k103) {
                    condition.choice.data = condition.choice.opcode = 0;
                }
                condition.Choose();
            })
        .EnabledIf(listed);
    const auto hasData = [&condition] { return condition.choice.HasData() || condition.custom; };
    lists.Label("labelData", [] { return tr("Data byte"); }).VisibleIf(hasData);
    lists
        .Choice(
            "cbData", {}, [&choice] { return choice.Data(); }, choice.data,
            [&condition] {
                // The device commands have an opcode list of their own.
                DaliChoice& chosen = condition.choice;
                if (chosen.HasOpcode() && !chosen.IsSpecial() && chosen.data == 0xFE) {
                    chosen.opcode = 0;
                }
                condition.Choose();
            })
        .EnabledIf(listed)
        .VisibleIf([&choice] { return choice.HasData(); });
    const auto hasOpcode = [&choice] { return choice.HasOpcode(); };
    lists.Label("labelOpcode", [] { return tr("Opcode byte"); }).VisibleIf(hasOpcode);
    lists
        .Choice(
            "cbOpcode", {}, [&choice] { return choice.Opcodes(); }, choice.opcode, [&condition] { condition.Choose(); })
        .EnabledIf(listed)
        .VisibleIf(hasOpcode);

    BoundForm bytes = form.Group("gbData", tr("Data (8 bits)"), 3);
    AddCustomByte(bytes, "editAddr", tr("Address byte"), condition, &DaliBytes::address);
    AddCustomByte(bytes, "editData", tr("Data byte"), condition, &DaliBytes::data).VisibleIf(hasData);
    AddCustomByte(bytes, "editOpcode", tr("Opcode byte"), condition, &DaliBytes::opcode).VisibleIf(hasOpcode);
    form.AddStretch();
}

template struct TriggerDialogFactory<DALI_Trigger>;
