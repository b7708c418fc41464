#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBox>
#include <QToolButton>

#include "app/trigger/framework/side_dialog.h"
#include "common/clause/clause_trigger.h"

namespace {

constexpr int kErrorLockByte = 222;

/// A bus with every hook: its own header value, a second applied test and an older layout that it converts.
struct ConvertingBus {
    static constexpr TrigBufferLayout kLayout{329, 1, 341, 200};
    static constexpr int kConditionLimit = 8;
    static constexpr quint16 kHeaderValue = 101;

    struct Settings {
        std::array<int, 1> channels{0};
        int delayPs = 5000;
    };
    struct Condition {};

    static bool IsApplied(const ProtocolTrigBlock& block) {
        return (block.flags & ProtocolTrigBlock::kApplied) != 0 && block.conditionArea[kErrorLockByte - 112] == 0;
    }
    /// The delay moved from 400 to 345.
    static void ConvertOldBlock(ProtocolTrigBlock& block) {
        if (block.headerValue == 100) {
            std::swap(block.protocolArea[400 - 240], block.protocolArea[345 - 240]);
            block.headerValue = kHeaderValue;
        }
    }
    static void TransferBusSettings(BlockCodec& io, Settings& settings) { io.Signed(settings.delayPs, {345, 0, 8}); }
    static void TransferCondition(BlockCodec&, const Settings&, Condition&, int) {}
};

using Trigger = ClauseTrigger<ConvertingBus>;

TEST(ClauseTrigger, ABusMayNameItsHeaderItsAppliedTestAndItsOlderLayout) {
    ProtocolTrigBlock block;
    Trigger trigger = Trigger::Open(block, 4);
    trigger.settings.delayPs = -3;
    trigger.Encode(block);
    EXPECT_EQ(block.headerValue, 101);
    EXPECT_EQ(Trigger::Open(block, 4).settings.delayPs, -3);

    ProtocolTrigBlock locked = block;
    locked.conditionArea[kErrorLockByte - 112] = 1;
    EXPECT_EQ(Trigger::Open(locked, 4).settings.delayPs, 5000);

    ProtocolTrigBlock old = block;
    old.headerValue = 100;
    std::swap(old.protocolArea[400 - 240], old.protocolArea[345 - 240]);
    EXPECT_EQ(Trigger::Open(old, 4).settings.delayPs, -3);
    EXPECT_EQ(old, block);  // converted in place
}

struct Timeouts {
    bool enabled = false;
    double time = 5;
    int unit = 3;
    int comparison = 0;
};

void BuildTimeouts(BoundForm& form, Timeouts& record) {
    form.Check("ckEnable", "Enable", record.enabled);
    form.Number("Time", record.time, record.unit,
                {"edTime", "bnTimeUnit", {"ps", "ns", "us", "ms", "s"}, 1, [](double time, int unit) {
                     return time >= 0 && time * std::pow(1000, unit - 1) <= 1e10;
                 }});
    form.Cycle("bnOper", record.comparison, {":image/res/OV_EQU", ":image/res/OV_NEQ", ":image/res/OV_GRE"});
}

/// Runs the dialog, and `steps` on it once it is open.
int RunDialog(QDialog& dialog, const std::function<void()>& steps) {
    QTimer::singleShot(0, &dialog, steps);
    return dialog.exec();
}

TEST(RecordDialog, EditsACopyThatOnlyOkWritesBack) {
    Timeouts record{.enabled = true, .time = 7};
    const auto edit = [&](const char* lastButton, bool defaultFirst) {
        RecordDialog<Timeouts> dialog("cTimeoutDlg", "Timeouts", record, BuildTimeouts, nullptr, Timeouts{});
        return RunDialog(dialog, [&] {
            dialog.findChild<QLineEdit*>("edTime")->setText("2.5");
            dialog.findChild<QToolButton*>("bnTimeUnit")->click();
            dialog.findChild<QToolButton*>("bnOper")->click();
            if (defaultFirst) {
                dialog.findChild<QPushButton*>("bnDefault")->click();
                EXPECT_EQ(dialog.findChild<QLineEdit*>("edTime")->text(), "5");
                EXPECT_FALSE(dialog.Working().enabled);
            }
            dialog.findChild<QPushButton*>(lastButton)->click();
        });
    };
    EXPECT_EQ(edit("bnCancel", false), QDialog::Rejected);
    EXPECT_EQ(std::tuple(record.enabled, record.time, record.unit), std::tuple(true, 7.0, 3));
    EXPECT_EQ(edit("bnOK", false), QDialog::Accepted);
    EXPECT_EQ(std::tuple(record.time, record.unit, record.comparison), std::tuple(2.5, 4, 1));
    edit("bnOK", true);
    EXPECT_EQ(std::tuple(record.enabled, record.time, record.unit, record.comparison), std::tuple(false, 5.0, 3, 0));

    RecordDialog<Timeouts> plain("cPlainDlg", "Plain", record, BuildTimeouts, nullptr);
    EXPECT_TRUE(plain.findChild<QPushButton*>("bnDefault")->isHidden());
}

bool IsMarked(const QLineEdit& edit) {
    return edit.palette().text().color() == Qt::red && !edit.toolTip().isEmpty();
}

TEST(BoundForm, AUnitNumberStepsRoundItsUnitsAndRefusesWhatItCannotTake) {
    Timeouts record;
    FormBinder binder;
    QWidget host;
    BoundForm form(binder, &host);
    BuildTimeouts(form, record);
    auto& edit = *host.findChild<QLineEdit*>("edTime");
    auto& unit = *host.findChild<QToolButton*>("bnTimeUnit");

    QStringList shown;
    for (int click = 0; click < 4; ++click) {
        unit.click();
        shown.append(unit.text());
    }
    EXPECT_EQ(shown, QStringList({"s", "ns", "us", "ms"}));

    unit.click();  // s: at most 10 s
    edit.setText("11");
    EXPECT_TRUE(IsMarked(edit));
    ASSERT_EQ(binder.Refusals().size(), 1);
    EXPECT_EQ(binder.Refusals().first().field, &edit);
    EXPECT_EQ(binder.Refusals().first().reason, "The value is out of range.");
    EXPECT_EQ(FieldName(&edit), "Time");
    unit.click();  // ns
    EXPECT_FALSE(IsMarked(edit));
    EXPECT_TRUE(binder.Refusals().isEmpty());
    // The whole text or nothing: "1,5" is 1.5, "3abc" is refused, not 3.
    edit.setText("1,5");
    EXPECT_EQ(record.time, 1.5);
    edit.setText("3abc");
    EXPECT_TRUE(IsMarked(edit));
    EXPECT_EQ(binder.Refusals().first().reason, "Only a number is taken here, not \"abc\".");
    // A refused field that its form hides or disables holds nobody up.
    edit.setEnabled(false);
    EXPECT_TRUE(binder.Refusals().isEmpty());
    edit.setEnabled(true);
    edit.parentWidget()->hide();
    EXPECT_TRUE(binder.Refusals().isEmpty());
}

TEST(BoundForm, ASpinBoxKeepsANumberBeyondItsRangeAsTypedAndRefusesIt) {
    int count = 3;
    bool other = false;
    FormBinder binder;
    QWidget host;
    BoundForm form(binder, &host);
    form.Spin("spCount", "Count", count, [] { return 7; });
    form.Check("ckOther", "Other", other);
    auto& box = *host.findChild<QSpinBox*>("spCount");
    auto* edit = box.findChild<QLineEdit*>();
    // A plain box dropped the second digit of "12" and the sign of "-1", and took what was left.
    for (const char* typed : {"12", "-1"}) {
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        EXPECT_EQ(box.text(), typed);
        ASSERT_EQ(binder.Refusals().size(), 1) << typed;
        EXPECT_EQ(binder.Refusals().first().reason, "The value is out of range (0 to 7).");
        // Another field's edit leaves it as typed.
        host.findChild<QCheckBox*>("ckOther")->click();
        EXPECT_EQ(box.text(), typed);
    }
    edit->selectAll();
    QTest::keyClicks(edit, "6");
    EXPECT_TRUE(binder.Refusals().isEmpty());
    EXPECT_EQ(count, 6);
}

TEST(RecordDialog, OkDoesNotCloseOnARefusedField) {
    Timeouts record;
    RecordDialog<Timeouts> dialog("cTimeoutDlg", "Timeouts", record, BuildTimeouts, nullptr, Timeouts{});
    QString said;
    const int result = RunDialog(dialog, [&] {
        dialog.findChild<QLineEdit*>("edTime")->setText("ten");
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            said = box->text().trimmed();
            box->close();
        });
        dialog.findChild<QPushButton*>("bnOK")->click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.findChild<QLineEdit*>("edTime")->setText("2");
        dialog.findChild<QPushButton*>("bnOK")->click();
    });
    EXPECT_EQ(said, "\"Time\" cannot be taken: This is not a number.\nMend it, or leave with Cancel.");
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(record.time, 2);
}

TEST(BoundForm, AValueMenuFillsItsBoxAndPagesHoldFormsOfTheirOwn) {
    TypedPattern wide;
    TypedPattern bit;
    double level = 1.5;
    FormBinder binder;
    QWidget host;
    BoundForm form(binder, &host);
    PagedForm pages = form.Pages("tbSettings", BoundForm::PageKind::ToolBox);
    BoundForm first = pages.Page("pgFirst", "First");
    first.Pattern(
        "edWide", "Wide", wide, [] { return 8; },
        [] {
            return QStringList{"XXh (Any)", "5Ah Start"};
        });
    first.Pattern(
        "edBit", "Bit", bit, [] { return 1; },
        [] {
            return QStringList{"Xh (Any)", "1h"};
        });
    pages.Page("pgSecond", "Second").DoubleSpin("spLevel", "Level", level, 0, 3.3, 2, "V");
    EXPECT_EQ(host.findChild<QToolBox*>("tbSettings")->count(), 2);

    const auto pick = [&](const char* name, int entry) {
        auto* edit = host.findChild<QLineEdit*>(name);
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &focus);
        QMenu* menu = edit->findChild<QMenu*>();
        menu->actions()[entry]->trigger();
        menu->close();
        return edit->text();
    };
    EXPECT_EQ(pick("edWide", 1), "5Ah");
    EXPECT_EQ(wide.Bits(8), (ValueMask{0x5A, 0xFF}));
    EXPECT_EQ(pick("edBit", 1), "1");
    EXPECT_EQ(bit.Bits(1), (ValueMask{1, 1}));
    EXPECT_EQ(pick("edWide", 0), "XXh");
    EXPECT_EQ(wide.Bits(8), ValueMask{});

    host.findChild<QDoubleSpinBox*>("spLevel")->setValue(2.25);
    EXPECT_EQ(level, 2.25);
}

}  // namespace
