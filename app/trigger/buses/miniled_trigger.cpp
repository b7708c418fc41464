#include "app/trigger/buses/miniled_trigger.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>

#include "app/trigger/buses/hex_byte_edit.h"
#include "app/trigger/buses/rate_row.h"
#include "app/trigger/trigger_dialog_factory.h"
#include "common/text/value_parse.h"

namespace {

using MiniLed = MINILED_ClauseStruct;
constexpr int kWordsPerRow = 4;
constexpr const char* kRowTitles[] = {"label_7", "label_8", "label_9", "label_11"};

/// A word in hexadecimal without a suffix: what is typed keeps only digits and "X", as many as the word has.
void AddWord(BoundForm& form, MiniLed::Condition& condition, int word) {
    const QByteArray name = word == 0 ? QByteArray("edData") : "edData_" + QByteArray::number(word + 1);
    QString& text = condition.words[word];
    FormRow row = AddHexByte(
        form, name, {},
        [&condition](const QString& typed) {
            return typed.toUpper().remove(QRegularExpression("[^0-9A-FX]")).left((condition.WordBits() + 3) / 4);
        },
        [&text] { return text; }, [&text](const QString& kept) { text = kept; });
    row.EnabledIf([&condition, word] { return word < condition.UsableWords(); });
    form.Binder().Refuse(static_cast<QLineEdit*>(row.Control()), [&condition, &text] {
        return MiniLed::IsValidWord(text, condition.WordBits())
                   ? QString()
                   : MINILED_Trigger::tr("This is no word of %1 bits: type its hexadecimal digits, X for any.")
                         .arg(condition.WordBits());
    });
}

}  // namespace

MINILED_Trigger::MINILED_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent)
    : ClauseBusDialog("MINILED_Trigger", block, channelCount, parent) {
    BoundForm channels = SettingsForm().Group("gbChannel", tr("Channel"));
    AddChannel(channels, "spClk", tr("DCLK"), Codec::kDclk);
    AddChannel(channels, "spLe", tr("LE"), Codec::kLe);
    AddChannel(channels, "spDat", tr("Data"), Codec::kData);

    BoundForm rate = SettingsForm().Group("groupBox_2", tr("DCLK Rate"), 2);
    auto* rateEdit = static_cast<QLineEdit*>(rate.Text("leDClkRate", Settings().rateMHz, 12).Control());
    rate.Label("label_3", [] { return tr("MHz"); });
    rate.Binder().Refuse(rateEdit, [this] {
        return RateRefusal(Settings().rateMHz, Codec::kSlowestRateMHz, Codec::kFastestRateMHz, QStringLiteral("MHz"));
    });

    BoundForm options = SettingsForm().Group("groupBox", tr("Option (GCLK)"));
    constexpr int kEightPhases = MiniLed::kMagnifications - 1;
    options.Choice("cbMulti", tr("Magnification"), {"1", "2", "4", "8"}, Settings().magnification, [this] {
        if (Settings().magnification == kEightPhases) {
            Settings().ddr = false;
        }
    });
    options.Choice("cbLatch", tr("Latch data"), {tr("Rising"), tr("Falling")}, Settings().latchFalling)
        .EnabledIf([this] { return !Settings().ddr; });
    options.Check("ckDDR", tr("DDR mode"), Settings().ddr).EnabledIf([this] {
        return Settings().magnification != kEightPhases;
    });
    FormRow delay = options.Spin(
        "sbDelay", tr("Delay"), Settings().delay, [] { return MiniLed::kLongestDelay; }, tr("sample"));
    static_cast<QSpinBox*>(delay.Control())->setMinimum(-MiniLed::kLongestDelay);
    BuildClauseTabs(BuildEditor);
}

void MINILED_Trigger::BuildEditor(BoundForm& form, Codec::Condition& condition) {
    BoundForm command = form.Group("gbCmd", tr("Command (LE high)"), 1, &condition.commandEnabled);
    FormRow edges =
        command.Spin("sbClk", tr("DCLK edge count"), condition.edgeCount, [] { return MiniLed::kMostEdges; });
    static_cast<QSpinBox*>(edges.Control())->setMinimum(1);
    QObject::connect(static_cast<QGroupBox*>(command.Control()), &QGroupBox::toggled, &form.Binder(),
                     [&condition, binder = &form.Binder()](bool checked) {
                         if (!checked) {
                             condition.edgeCount = 1;
                             binder->Refresh();
                         }
                     });

    BoundForm data = form.Group("gbData", tr("Data (LE low)"), 1, &condition.dataEnabled);
    QObject::connect(static_cast<QGroupBox*>(data.Control()), &QGroupBox::toggled, &form.Binder(),
                     [&condition, binder = &form.Binder()](bool checked) {
                         if (!checked) {
                             const MiniLed::Condition defaults;
                             condition.wordSizeIndex = defaults.wordSizeIndex;
                             condition.shiftEnabled = false;
                             condition.shift = defaults.shift;
                             condition.ClearWords();
                             binder->Refresh();
                         }
                     });
    QStringList sizes;
    for (int bits = MiniLed::kFewestWordBits; bits <= MiniLed::kMostWordBits; ++bits) {
        sizes.append(QString::number(bits));
    }
    BoundForm size = data.Panel("", 2);
    size.Choice("cbSize", tr("Word size"), sizes, condition.wordSizeIndex, [&condition] { condition.ClearWords(); });
    size.Label("label_12", [] { return tr("bits"); });

    BoundForm shift = data.Panel("", 3);
    FormRow shiftOn = shift.Check("ckShift", tr("Data Shift"), condition.shiftEnabled);
    QObject::connect(static_cast<QAbstractButton*>(shiftOn.Control()), &QAbstractButton::toggled, &form.Binder(),
                     [&condition, binder = &form.Binder()](bool checked) {
                         if (!checked) {
                             condition.shift = QStringLiteral("0");
                             binder->Refresh();
                         }
                     });
    auto* shiftEdit = static_cast<QLineEdit*>(
        shift.Text("leShift", condition.shift, 6).EnabledIf([&condition] { return condition.shiftEnabled; }).Control());
    QObject::connect(shiftEdit, &QLineEdit::textEdited, shiftEdit, [shiftEdit](const QString& typed) {
        if (QString(typed).remove(QRegularExpression("[^0-9]")).toDouble() > MiniLed::kLongestShift) {
            shiftEdit->setText(QString::number(MiniLed::kLongestShift));
        }
    });
    shift.Label("label_26", [] { return tr("bits"); });

    BoundForm words = data.Panel("", 1 + kWordsPerRow);
    for (int word = 0; word < MiniLed::kWords; ++word) {
        if (word % kWordsPerRow == 0) {
            words.Label(kRowTitles[word / kWordsPerRow],
                        [word] { return QStringLiteral("%1-%2").arg(word).arg(word + kWordsPerRow - 1); });
        }
        AddWord(words, condition, word);
    }
    form.AddStretch();
}

template struct TriggerDialogFactory<MINILED_Trigger>;
