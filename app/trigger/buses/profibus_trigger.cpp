#include "app/trigger/buses/profibus_trigger.h"

#include <QLineEdit>

#include "app/trigger/buses/rate_row.h"
#include "app/trigger/trigger_dialog_factory.h"

namespace {

using Condition = ProfiBus_ClauseStruct::Condition;

QString BoxLabel(const Condition& condition, int box) {
    const std::optional<ProfiBusBox> at = condition.Delimiter().Box(box);
    if (!at) {
        return {};
    }
    const QString name = QString::fromLatin1(at->field->name);
    if (at->field->kind != ProfiBusField::kData) {
        return name;
    }
    return QStringLiteral("%1 %2%3").arg(name).arg(condition.offset + at->dataByte).arg(condition.anyOffset ? "+" : "");
}

/// A box of the telegram's layout: an 8-bit pattern, or the text of a field that is not compared.
void AddBox(BoundForm& form, Condition& condition, int box) {
    form.Label(qPrintable(QStringLiteral("lb_%1").arg(box + 1)), [&condition, box] { return BoxLabel(condition, box); })
        .VisibleIf([&condition, box] { return condition.Delimiter().Box(box).has_value(); });
    auto* edit = new QLineEdit;
    edit->setAlignment(Qt::AlignCenter);
    FormBinder& binder = form.Binder();
    binder.Bind(edit, [&condition, box, edit, checker = &binder.Checker()] {
        checker->RemoveEdit(edit);
        if (TypedPattern* pattern = condition.Pattern(box)) {
            edit->setText(pattern->Shown(8));
            checker->AddEdit(edit, 8);
        } else if (const std::optional<ProfiBusBox> at = condition.Delimiter().Box(box)) {
            edit->setText(*at->field->text != '\0' ? QString::fromLatin1(at->field->text) : QStringLiteral("XXh"));
        }
    });
    QObject::connect(edit, &QLineEdit::textChanged, &binder, [&binder, &condition, box, edit](const QString& typed) {
        if (TypedPattern* pattern = condition.Pattern(box)) {
            pattern->SetTyped(typed, 8);
            binder.Refresh(edit);
        }
    });
    form.Add(qPrintable(QStringLiteral("ed_%1").arg(box + 1)), {}, edit)
        .EnabledIf([&condition, box] { return condition.Pattern(box) != nullptr; })
        .VisibleIf([&condition, box] { return condition.Delimiter().Box(box).has_value(); });
}

}  // namespace

ProfiBus_Trigger::ProfiBus_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent)
    : ClauseBusDialog("ProfiBus_Trigger", block, channelCount, parent) {
    BoundForm channel = SettingsForm().Group("gbChannel", tr("Channel"));
    AddChannel(channel, "spCH", tr("CH"), 0);

    BoundForm option = SettingsForm().Group("groupBox", tr("Option"));
    option.Choice("cbInput", {}, {tr("Start bit is Low"), tr("Start bit is High")}, Settings().startBitHigh);
    option.Label("label_3", [] { return tr("Data Rate"); });
    AddRate(option, "cbDataRate",
            {"9600", "19200", "45450", "93750", "187500", "500000", "1500000", "3000000", "6000000", "12000000"},
            Settings().dataRate, tr("bps"));

    BoundForm simple = SettingsForm().Group("gbSimpleTrig", tr("Simple Trigger"));
    simple.Check("ckStartFrame", tr("Start of frame"), Settings().startOfFrame);
    simple.Check("ckEndFrame", tr("End of frame"), Settings().endOfFrame);
    simple.Check("ckChkSumErr", tr("Chksum Error"), Settings().checksumError);
    simple.Check("ckSDErr", tr("SD Error"), Settings().sdError);
    simple.Check("ckEDErr", tr("ED Error"), Settings().edError);
    simple.Check("ckLEErr", tr("LE Error"), Settings().leError);
    simple.Check("ckDASAErr", tr("DA/SA Error"), Settings().daSaError);
    simple.Check("ckParityErr", tr("Parity Error"), Settings().parityError);
    simple.Group("gbParity", tr("Parity Setting"))
        .Choice("cbParitySel", {}, {tr("Even"), tr("Odd")}, Settings().oddParity)
        .EnabledIf([this] { return Settings().parityError; });
    BuildClauseTabs(BuildEditor);
}

void ProfiBus_Trigger::BuildEditor(BoundForm& form, Codec::Condition& condition) {
    QStringList delimiters;
    for (const ProfiBusDelimiter& delimiter : ProfiBusDelimiters()) {
        delimiters.append(QString::fromLatin1(delimiter.name));
    }
    form.Choice("cbSDSel", tr("Start Delimiter (SD)"), delimiters, condition.delimiter);
    BoundForm boxes = form.Panel("", 4);
    for (int box = 0; box < kProfiBusBoxes; ++box) {
        AddBox(boxes, condition, box);
    }
    const auto hasData = [&condition] { return condition.Delimiter().HasData(); };
    BoundForm offset = form.Panel("", 2);
    offset.Check("ckAnyOfs", tr("Any Offset"), condition.anyOffset).VisibleIf(hasData);
    offset.Spin("spOffset", {}, condition.offset, [] { return Codec::kLastOffset; }).VisibleIf(hasData);
    form.AddStretch();
}

template struct TriggerDialogFactory<ProfiBus_Trigger>;
