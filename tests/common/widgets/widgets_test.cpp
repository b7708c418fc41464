#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "common/widgets/edit_value_checker.h"
#include "common/widgets/font_setting_dlg.h"
#include "common/widgets/input_edit.h"
#include "common/widgets/ov_click_line_editor.h"
#include "common/widgets/ov_hor_tab_widget.h"
#include "common/widgets/ov_input_dialog.h"
#include "common/widgets/ov_key_sequence_edit.h"
#include "common/widgets/ov_message_box.h"
#include "common/widgets/ov_save_load_wait_dlg.h"
#include "common/widgets/ov_spin_box.h"
#include "common/widgets/refusing_spin_box.h"
#include "common/widgets/status_line.h"
#include "tests/support/wait_until.h"

namespace {

/// Runs `answer` on the input dialog that opens next, then presses OK if that is enabled.
void AnswerInput(const std::function<void(QLineEdit&, QPushButton&)>& answer) {
    QTimer::singleShot(0, [answer] {
        QWidget* dialog = QApplication::activeModalWidget();
        auto* ok = dialog->findChild<QPushButton*>("bnOK");
        answer(*dialog->findChild<QLineEdit*>("edInput"), *ok);
        ok->click();
        dialog->close();
    });
}

TEST(OvInputDialog, AcceptsOnlyValuesInRange) {
    bool ok = false;
    AnswerInput([](QLineEdit& edit, QPushButton& button) {
        EXPECT_EQ(edit.text(), "1.50");
        edit.setText("11");
        EXPECT_FALSE(button.isEnabled());
    });
    EXPECT_EQ(OvInputDialog::GetVoltage(nullptr, "", "", {}, 1.5, 0, 10, 2, &ok), 0);
    EXPECT_FALSE(ok);

    // Text that is no number would read as 0, which lies in range; it is refused and the dialog says why.
    for (const auto& [text, reason] :
         {std::pair("abc", "This is not a number."), {"99", "The value is out of range (-10.00 to 10.00)."}}) {
        AnswerInput([text, reason](QLineEdit& edit, QPushButton& button) {
            edit.setText(text);
            EXPECT_FALSE(button.isEnabled()) << text;
            EXPECT_EQ(edit.toolTip(), reason);
            EXPECT_EQ(edit.parentWidget()->findChild<QLabel*>("lbReason")->text(), reason);
        });
        EXPECT_EQ(OvInputDialog::GetVoltage(nullptr, "", "", {}, 1.5, -10, 10, 2, &ok), 0);
        EXPECT_FALSE(ok) << text;
    }

    AnswerInput([](QLineEdit& edit, QPushButton&) { edit.setText("10 ns"); });
    EXPECT_EQ(OvInputDialog::GetTime(nullptr, "", "", {}, 1, 0, 10'000, &ok), 10'000);
    EXPECT_TRUE(ok);
}

TEST(OvInputDialog, ReadsTheWholeTextWithItsUnit) {
    bool ok = false;
    for (const char* text : {"500mV", "500 mV", "0,5", "0.5 V"}) {
        AnswerInput([text](QLineEdit& edit, QPushButton&) { edit.setText(text); });
        EXPECT_DOUBLE_EQ(OvInputDialog::GetVoltage(nullptr, "", "", {}, 1, -20, 20, 3, &ok, "V"), 0.5) << text;
    }
    // The front of a text is never taken: "3abc" was 3 and "1.2.3" 1.2.
    for (const char* text : {"3abc", "1.2.3", "2.5 mV"}) {
        AnswerInput([text](QLineEdit& edit, QPushButton& button) {
            edit.setText(text);
            EXPECT_FALSE(button.isEnabled()) << text;
            EXPECT_FALSE(edit.toolTip().isEmpty()) << text;
        });
        ok = false;
        EXPECT_EQ(OvInputDialog::GetVoltage(nullptr, "", "", {}, 1, -20, 20, 3, &ok), 0) << text;
        EXPECT_FALSE(ok) << text;
    }
    AnswerInput([](QLineEdit& edit, QPushButton&) { edit.setText("1,5us"); });
    EXPECT_EQ(OvInputDialog::GetTime(nullptr, "", "", {}, 1, 0, 10'000'000, &ok), 1'500'000);
}

// A channel's offset is in divisions; a level typed with its unit stands for the divisions that it spans.
TEST(OvInputDialog, ReadsAnOffsetInDivisionsOrAsALevel) {
    constexpr double kHalfVoltUv = 500'000;
    bool ok = false;
    for (const auto& [text, divisions] : {std::pair("500mV", 1.0),
                                          {"0.5 V", 1.0},
                                          {"-1,25 V", -2.5},
                                          {"2", 2.0},
                                          {"3 Div", 3.0},
                                          {"250 mv", 0.5},
                                          {"1500 \u00B5V", 0.003}}) {
        ok = false;
        AnswerInput([text](QLineEdit& edit, QPushButton& button) {
            edit.setText(QString::fromUtf8(text));
            EXPECT_TRUE(button.isEnabled()) << text << ": " << edit.toolTip().toStdString();
        });
        EXPECT_DOUBLE_EQ(OvInputDialog::GetDivisions(nullptr, "", "", {}, 0, -150, 150, 1, &ok, kHalfVoltUv, false),
                         divisions)
            << text;
        EXPECT_TRUE(ok) << text;
    }
    // Out of range, the limits are named as the value was typed: 150 divisions of 500 mV are 75 V.
    for (const auto& [text, reason, amperes] :
         {std::tuple("1000 V", "The value is out of range (-75 V to 75 V).", false),
          {"200", "The value is out of range (-150.0 Div to 150.0 Div).", false},
          {"500 mA", "\"mA\" is no unit of this value, which is in Div.", false},
          {"2 s", "\"s\" is no unit of this value, which is in Div.", true},
          {"100 A", "The value is out of range (-75 A to 75 A).", true}}) {
        AnswerInput([text, reason](QLineEdit& edit, QPushButton& button) {
            edit.setText(text);
            EXPECT_FALSE(button.isEnabled()) << text;
            EXPECT_EQ(edit.toolTip(), reason);
        });
        ok = false;
        EXPECT_EQ(OvInputDialog::GetDivisions(nullptr, "", "", {}, 0, -150, 150, 1, &ok, kHalfVoltUv, amperes), 0);
        EXPECT_FALSE(ok) << text;
    }
}

TEST(OvInputDialog, ShowsAReasonLongerThanItsWidthWhole) {
    bool ok = false;
    AnswerInput([](QLineEdit& edit, QPushButton&) {
        edit.setText("1.2.3");
        QWidget& dialog = *edit.window();
        dialog.layout()->activate();
        const auto& note = *dialog.findChild<QLabel*>("lbReason");
        const QFontMetrics metrics(note.font());
        ASSERT_GT(metrics.horizontalAdvance(note.text()), note.contentsRect().width())
            << "a reason shorter than a line";
        EXPECT_LE(note.geometry().right(), dialog.rect().right());
        EXPECT_LE(metrics.boundingRect(note.contentsRect(), Qt::TextWordWrap, note.text()).height(),
                  note.contentsRect().height());
    });
    OvInputDialog::GetVoltage(nullptr, "", "", {}, 1, -20, 20, 3, &ok);
}

TEST(OvInputDialog, SaysWhatASnappedValueBecomes) {
    bool ok = false;
    const auto toSteps = [](qint64 time) { return time < 350'000'000 ? qint64(200'000'000) : qint64(500'000'000); };
    AnswerInput([](QLineEdit& edit, QPushButton& button) {
        const auto* note = edit.parentWidget()->findChild<QLabel*>("lbReason");
        edit.setText("200 us");
        EXPECT_TRUE(note->isHidden());
        edit.setText("250 us");
        EXPECT_TRUE(button.isEnabled());
        EXPECT_FALSE(note->isHidden());
        EXPECT_EQ(note->text(), "This becomes 200 μs, the nearest value that the instrument offers.");
    });
    EXPECT_EQ(OvInputDialog::GetTime(nullptr, "", "", {}, 1, 0, 1'000'000'000, &ok, toSteps), 250'000'000);
}

TEST(OvInputDialog, ReadsItsOwnInitialTexts) {
    bool ok = false;
    AnswerInput([](QLineEdit& edit, QPushButton&) { EXPECT_EQ(edit.text(), "10 kS"); });
    EXPECT_EQ(OvInputDialog::GetRecordLength(nullptr, "", "", {}, 10'000, 1000, 1'000'000, &ok), 10'000);
    AnswerInput([](QLineEdit& edit, QPushButton&) { EXPECT_EQ(edit.text(), "2.5 MS/s"); });
    EXPECT_EQ(OvInputDialog::GetSampleRate(nullptr, "", "", {}, 2'500'000, 1, 1'000'000'000, &ok), 2'500'000);
}

TEST(EditValueRule, APatternFieldTakesEveryExampleThatItsTipNames) {
    for (const int bits : {1, 2, 3, 4, 7, 8, 11, 16, 32, 64}) {
        const EditValueRule rule{bits};
        const QString tip = rule.Refusal("Z");
        const QRegularExpressionMatch largest = QRegularExpression("from 0 to (\\d+)").match(tip);
        ASSERT_TRUE(largest.hasMatch()) << tip.toStdString();
        QStringList examples = {largest.captured(1)};
        for (QRegularExpressionMatchIterator brackets = QRegularExpression("\\(([^)]*)\\)").globalMatch(tip);
             brackets.hasNext();) {
            examples += brackets.next().captured(1).split(", ");
        }
        EXPECT_EQ(examples.size(), 5) << tip.toStdString();
        for (const QString& example : examples) {
            EXPECT_TRUE(rule.Refusal(example).isEmpty()) << bits << " bits: " << example.toStdString();
        }
    }
}

TEST(OvMessageBox, HidesAButtonWithoutText) {
    OvMessageBox box("title", "text", OvMessageBox::Warning, "Yes", "");
    EXPECT_TRUE(box.findChild<QPushButton*>("btnReject")->isHidden());
    QTimer::singleShot(0, box.findChild<QPushButton*>("btnAccept"), &QPushButton::click);
    EXPECT_EQ(box.exec(), QDialog::Accepted);
}

TEST(OvSpinBox, ParsesAChannelAsItIsShown) {
    OvSpinBox box;
    EXPECT_EQ(box.textFromValue(0), "1");
    EXPECT_EQ(box.valueFromText(" 1 2"), 11);
    EXPECT_EQ(box.valueFromText("32"), 31);
    OvSpinBox::SetZeroBased(true);
    EXPECT_EQ(OvSpinBox().valueFromText("12"), 12);
    EXPECT_EQ(box.textFromValue(3), "4");
    OvSpinBox::SetZeroBased(false);
}

// "99" was kept as "9", the second key dropped.
TEST(OvSpinBox, ShowsEveryChannelNumberTypedBeyondItsRange) {
    OvSpinBox box;
    box.setRange(0, 3);
    auto* edit = box.findChild<QLineEdit*>();
    for (const char* typed : {"99", "0", "123"}) {
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        EXPECT_EQ(box.text(), typed);
        EXPECT_EQ(box.Refusal(), "The value is out of range (1 to 4).") << typed;
        EXPECT_EQ(box.value(), 0);
    }
}

TEST(OvSpinBox, KeepsAChannelBeyondItsRangeAsTypedAndSaysWhy) {
    OvSpinBox box;
    box.setRange(0, 3);
    box.setValue(1);
    auto* edit = box.findChild<QLineEdit*>();
    // A plain box took channel 4 for a typed 9, and showed it once the focus left.
    edit->selectAll();
    QTest::keyClicks(edit, "9");
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&box, &leave);
    EXPECT_EQ(box.text(), "9");
    EXPECT_EQ(box.value(), 1);
    EXPECT_EQ(box.Refusal(), "The value is out of range (1 to 4).");
    edit->selectAll();
    QTest::keyClicks(edit, "4");
    EXPECT_EQ(box.value(), 3);
    EXPECT_TRUE(box.Refusal().isEmpty());
}

TEST(RefusingSpin, StaysRedUnderAStyleSheetAndDropsWhatItCouldNotTakeInRange) {
    QWidget dialog;
    dialog.setStyleSheet("QLineEdit:focus { border: 1px solid blue; }");
    auto* box = new RefusingDoubleSpinBox(&dialog);
    box->setLocale(QLocale::c());
    box->setDecimals(1);
    box->setRange(0.1, 100);
    box->setValue(2);
    auto* edit = box->findChild<QLineEdit*>();
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    // The text shown while typing, and after the focus has left.
    const auto type = [&](const char* text) {
        edit->selectAll();
        QTest::keyClicks(edit, text);
        const QString typed = box->text();
        QCoreApplication::sendEvent(box, &leave);
        return std::pair(typed, box->text());
    };
    // The sheet's polish on losing the focus put the theme's text colour back over the palette's red.
    EXPECT_EQ(type("250"), std::pair(QString("250"), QString("250")));
    EXPECT_EQ(edit->palette().color(QPalette::Text), Qt::red);
    EXPECT_TRUE(HoldsRefusal(&dialog));
    // A second decimal was shown as typed and then became 1.5 without a word.
    EXPECT_EQ(type("1.55"), std::pair(QString("1.5"), QString("1.5")));
    EXPECT_DOUBLE_EQ(box->value(), 1.5);
    EXPECT_NE(edit->palette().color(QPalette::Text), Qt::red);
    EXPECT_FALSE(HoldsRefusal(&dialog));
}

// A box of volts with the suffix " V" dropped the "m" of "500mV" as it was typed and took 500 V.
TEST(RefusingSpin, ReadsTheUnitTypedOrRefusesTheWholeText) {
    RefusingDoubleSpinBox volts;
    volts.setLocale(QLocale::c());
    volts.setDecimals(2);
    volts.setRange(0.5, 24);
    volts.setSuffix(" V");
    volts.SetUnit("V");
    volts.setValue(3.3);
    RefusingSpinBox kilohertz;
    kilohertz.setRange(1, 50'000);
    kilohertz.setSuffix(" kHz");
    kilohertz.SetUnit("Hz", kKilo);
    kilohertz.setValue(100);

    struct Case {
        QAbstractSpinBox* box;
        const char* typed;
        double value;         ///< that the box holds afterwards, when it takes the text
        const char* refusal;  ///< empty when the text is taken
    };
    const Case cases[] = {
        {&volts, "500mV", 0.5, ""},
        {&volts, "0.5 V", 0.5, ""},
        {&volts, "1500 \u00B5V", 3.3, "The value is out of range (0.50 to 24.00 V)."},
        {&volts, "5mV", 3.3, "The value is out of range (0.50 to 24.00 V)."},
        {&volts, "500mA", 3.3, "\"mA\" is no unit of this value, which is in V."},
        {&volts, "12", 12, ""},
        {&volts, "1234 mV", 3.3, "This box takes no finer steps than 0.01 V."},
        {&kilohertz, "1.5MHz", 1500, ""},
        {&kilohertz, "400", 400, ""},
        {&kilohertz, "2000 Hz", 2, ""},
        {&kilohertz, "20 us", 100, "\"us\" is no unit of this value, which is in Hz."},
    };
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    for (const Case& test : cases) {
        const QString typed = QString::fromUtf8(test.typed);
        auto* edit = test.box->findChild<QLineEdit*>();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        const QString refusal = dynamic_cast<SpinRefusal*>(test.box)->Refusal();
        EXPECT_EQ(refusal, test.refusal) << test.typed;
        if (refusal.isEmpty()) {
            EXPECT_DOUBLE_EQ(test.box == &volts ? volts.value() : kilohertz.value(), test.value) << test.typed;
        }
        QCoreApplication::sendEvent(test.box, &leave);
        // What is refused stays as typed; what is taken is then shown as the box writes it.
        if (!refusal.isEmpty()) {
            EXPECT_EQ(test.box->text(), typed) << test.typed;
        }
        volts.setValue(3.3);
        kilohertz.setValue(100);
    }
    // Taken, "500mV" is shown in the box's own unit.
    auto* edit = volts.findChild<QLineEdit*>();
    edit->selectAll();
    QTest::keyClicks(edit, "500mV");
    QCoreApplication::sendEvent(&volts, &leave);
    EXPECT_EQ(volts.text(), "0.50 V");
}

// After a refused text, select-all took the text minus the suffix's length, and the next value was glued to the
// old letters: "20us", Ctrl+A, "25000" gave "2500020us".
TEST(RefusingSpin, SelectAllAfterARefusedTextSelectsTheWholeText) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* kilohertz = new RefusingSpinBox;
    kilohertz->setRange(1, 50'000);
    kilohertz->setSuffix(" kHz");
    kilohertz->SetUnit("Hz", kKilo);
    kilohertz->setValue(100);
    auto* volts = new RefusingDoubleSpinBox;
    volts->setLocale(QLocale::c());
    volts->setRange(0.01, 10);
    volts->setSuffix(" V");
    volts->SetUnit("V");
    volts->setValue(1);
    auto* other = new QLineEdit;
    for (QWidget* widget : std::initializer_list<QWidget*>{kilohertz, volts, other}) {
        layout->addWidget(widget);
    }
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    enum class Select { CtrlA, TripleClick, TabIn, ContextMenu };
    const struct {
        QAbstractSpinBox* box;
        const char *refused, *next;
        Select select;
        double value;
    } cases[] = {{kilohertz, "20us", "25000", Select::CtrlA, 25'000},
                 {kilohertz, "20us", "25000", Select::TripleClick, 25'000},
                 {kilohertz, "20us", "25000", Select::TabIn, 25'000},
                 {volts, "5mV", "5", Select::CtrlA, 5},
                 {volts, "800 mVus", "800 mV", Select::CtrlA, 0.8},
                 {volts, "0 V", "2", Select::TripleClick, 2},
                 {kilohertz, "20us", "25000", Select::ContextMenu, 25'000},
                 {volts, "5mV", "5", Select::ContextMenu, 5}};
    for (const auto& [box, refused, next, select, value] : cases) {
        auto* edit = box->findChild<QLineEdit*>();
        box->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, refused);
        ASSERT_FALSE(dynamic_cast<SpinRefusal*>(box)->Refusal().isEmpty()) << refused;
        switch (select) {
        case Select::CtrlA: QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier); break;
        case Select::TripleClick: {
            const QPoint middle = edit->rect().center();
            QTest::mouseDClick(edit, Qt::LeftButton, {}, middle);
            QTest::mouseClick(edit, Qt::LeftButton, {}, middle);
            break;
        }
        case Select::TabIn:
            other->setFocus();
            box->setFocus(Qt::TabFocusReason);
            break;
        case Select::ContextMenu: {
            // The menu's own Select All, chosen with the keys as a user would.
            QTimer::singleShot(0, [] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                ASSERT_NE(menu, nullptr);
                for (QAction* action : menu->actions()) {
                    if (action->shortcut() == QKeySequence(QKeySequence::SelectAll)) {
                        menu->setActiveAction(action);
                    }
                }
                QTest::keyClick(menu, Qt::Key_Return);
            });
            QContextMenuEvent event(QContextMenuEvent::Mouse, edit->rect().center(),
                                    edit->mapToGlobal(edit->rect().center()));
            QApplication::sendEvent(box, &event);
            break;
        }
        }
        EXPECT_EQ(edit->selectedText().toStdString(), edit->text().toStdString()) << refused;
        QTest::keyClicks(edit, next);
        EXPECT_TRUE(box->text().startsWith(next)) << box->text().toStdString();
        EXPECT_EQ(dynamic_cast<SpinRefusal*>(box)->Refusal().toStdString(), "") << refused;
        EXPECT_DOUBLE_EQ(box->property("value").toDouble(), value) << refused;
        box->setProperty("value", 1);
    }
}

// Emptied by Backspace, a box of 3.30 V quietly took 3 V, the last value that a Backspace left, and an empty box
// kept the value before with OK on.
TEST(RefusingSpin, AnEmptyBoxOrASignAloneIsRefused) {
    QWidget dialog;
    auto* volts = new RefusingDoubleSpinBox(&dialog);
    volts->setLocale(QLocale::c());
    volts->setRange(-5, 5);
    volts->setSuffix(" V");
    volts->SetUnit("V");
    volts->setValue(3.3);
    auto* count = new RefusingSpinBox(&dialog);
    count->setRange(-10, 10);
    count->setValue(3);
    for (QAbstractSpinBox* box : std::initializer_list<QAbstractSpinBox*>{volts, count}) {
        auto* edit = box->findChild<QLineEdit*>();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        while (!box->text().trimmed().isEmpty() && box->text().trimmed() != "V") {
            QTest::keyClick(edit, Qt::Key_Backspace);
        }
        EXPECT_EQ(dynamic_cast<SpinRefusal*>(box)->Refusal().toStdString(), "The box is empty: type a value.");
        EXPECT_TRUE(HoldsRefusal(&dialog));
        QTest::keyClicks(edit, "-");
        EXPECT_EQ(dynamic_cast<SpinRefusal*>(box)->Refusal().toStdString(), "This is not a number.");
        QTest::keyClicks(edit, "2");
        EXPECT_EQ(dynamic_cast<SpinRefusal*>(box)->Refusal().toStdString(), "");
        EXPECT_DOUBLE_EQ(box->property("value").toDouble(), -2);
    }
    EXPECT_FALSE(HoldsRefusal(&dialog));
    // A box that has not been given a value yet holds no text, and is no refusal.
    const RefusingDoubleSpinBox fresh;
    EXPECT_EQ(fresh.Refusal().toStdString(), "");
}

TEST(OvClickLineEditor, SelectsTheNumberAndReportsReturnOnce) {
    QWidget parent;
    auto* editor = new OvClickLineEditor("12.5 mV", 7, &parent);
    auto* edit = editor->findChild<QLineEdit*>();
    EXPECT_EQ(edit->selectedText(), "12.5");
    const QSignalSpy finished(editor, &OvClickLineEditor::sig_TextEditFinished);
    QTest::keyClicks(edit, "3");
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0], (QVariantList{7, "3 mV"}));

    // A decimal comma and either micro sign are the user's to type.
    auto* other = new OvClickLineEditor("12.5 mV", 8, &parent);
    auto* otherEdit = other->findChild<QLineEdit*>();
    otherEdit->selectAll();
    // As a keyboard sends them: the test's own key names are ASCII only.
    for (const QChar typed : QString("0,25 µV 1 μs")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(otherEdit, &press);
    }
    EXPECT_EQ(otherEdit->text(), "0,25 µV 1 μs");
}

TEST(OvClickLineEditor, KeepsARefusedTextWithItsReasonUntilItIsMended) {
    QWidget parent;
    auto* editor = new OvClickLineEditor("12.5 mV", 3, &parent);
    editor->SetCheck([](const QString& text) { return ReadTypedValue(text, "V", kMicro, kMicro).refusal; });
    auto* edit = editor->findChild<QLineEdit*>();
    const QSignalSpy finished(editor, &OvClickLineEditor::sig_TextEditFinished);
    const QColor normal = edit->palette().color(QPalette::Text);
    edit->selectAll();
    QTest::keyClicks(edit, "5 ms");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_EQ(edit->toolTip(), ReadTypedValue("5 ms", "V", kMicro, kMicro).refusal);
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(edit->text(), "5 ms");

    // Editing takes the mark away; a value is then reported as ever.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, "V");
    EXPECT_TRUE(edit->toolTip().isEmpty());
    EXPECT_EQ(edit->palette().color(QPalette::Text), normal);
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0], (QVariantList{3, "5 V"}));
}

TEST(OvKeySequenceEdit, HoldsOnlyTheLastChord) {
    OvKeySequenceEdit edit;
    QTest::keyClick(&edit, Qt::Key_A);
    QTest::keyClick(&edit, Qt::Key_Comma, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Escape);
    EXPECT_EQ(edit.keySequence().toString(), "Ctrl+,");
}

TEST(OvHorTabWidget, OnlyTabsWithAPageCanBeChosen) {
    OvHorTabWidget tabs;
    tabs.SetStripWidth(80);
    tabs.AddTab("a", new QWidget);
    tabs.AddTab("b", new QWidget);
    tabs.AddTab("c", nullptr);
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, {10, 45});
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, {10, 75});
    EXPECT_EQ(tabs.CurrentIndex(), 1);
}

TEST(OvSaveLoadWaitDlg, ShowsProgressOverAllItemsAndOutlastsEscape) {
    _FILE_SAVE_PROGRESS progress{4, 1, 50};
    std::atomic_bool cancel = false;
    OvSaveLoadWaitDlg dialog("a.LYV", true, &progress, &cancel);
    dialog.show();
    EXPECT_EQ(dialog.findChild<QProgressBar*>()->value(), 37);
    EXPECT_EQ(dialog.findChild<QProgressBar*>()->text(), "50% - 1 / 4");
    for (const auto& [percent, shown] : {std::pair(42.6086, "42% - 1 / 4"), {99.9, "99% - 1 / 4"}}) {
        progress.percent = percent;
        EXPECT_TRUE(WaitUntil([&] { return dialog.findChild<QProgressBar*>()->text() == shown; })) << shown;
    }
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.findChild<QPushButton*>("bnCancel")->click();
    EXPECT_TRUE(cancel && dialog.isVisible());
}

TEST(cInputEdit, CompletesTheSuffixOfAFullField) {
    cInputEdit edit;
    edit.SetBitField(7, 8);
    edit.show();
    edit.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
    const QSignalSpy full(&edit, &cInputEdit::sig_MaxText);
    for (const char* text : {"300", "3f"}) {
        edit.setText(text);
        edit.on_TextChanged();
        EXPECT_EQ(edit.palette().color(QPalette::Text) == Qt::red, edit.text() == "300");
    }
    EXPECT_EQ(edit.text(), "3fh");
    EXPECT_EQ(full.size(), 1);
}

TEST(StatusLine, MovesNothingAndGivesWayToThePointer) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    layout->addWidget(content);
    window.resize(400, 300);
    window.show();
    QCursor::setPos(window.mapToGlobal(QPoint(200, 20)));
    QApplication::processEvents();
    const QRect before = content->geometry();

    ShowStatusLine(&window, "Saved to a");
    ShowStatusLine(&window, "Saved to b");
    auto* line = window.findChild<QLabel*>("statusLine");
    ASSERT_NE(line, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(StatusLineText(&window), "Saved to b");
    EXPECT_EQ(content->geometry(), before) << "what lay under the pointer has stayed";
    EXPECT_EQ(line->geometry().bottom(), window.height() - 1);
    EXPECT_EQ(line->x(), 0);
    EXPECT_LT(line->width(), window.width()) << "as wide as its text";

    // Where a click went before the line came, it still goes; over the line, the line makes way.
    EXPECT_EQ(window.childAt(200, 20), content);
    QCursor::setPos(line->mapToGlobal(line->rect().center()));
    EXPECT_TRUE(WaitUntil([&] { return line->isHidden(); }));
    EXPECT_EQ(content->geometry(), before);

    ShowStatusLine(&window, "Saved to c");
    EXPECT_FALSE(line->isHidden()) << "a pointer that stays where it was does not put it away";
    QTest::qWait(300);
    EXPECT_EQ(StatusLineText(&window), "Saved to c");
    line->findChildren<QTimer*>().first()->start(0);
    EXPECT_TRUE(WaitUntil([&] { return line->isHidden(); }));
}

// A long path ran past the window's edge and was cut there.
TEST(StatusLine, WrapsATextWiderThanItsWindow) {
    QWidget window;
    window.resize(300, 200);
    window.show();
    const QString path = "Saved to /home/someone/OSQ/Power_Sequence_Report/WFM_1/PowerSeq_2026_12_31_12_00_00.html";
    ShowStatusLine(&window, path);
    auto* line = window.findChild<QLabel*>("statusLine");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(StatusLineText(&window), path);
    EXPECT_LE(line->width(), window.width());
    EXPECT_EQ(line->geometry().bottom(), window.height() - 1);
    const QStringList lines = line->text().split('\n');
    EXPECT_GT(lines.size(), 1);
    EXPECT_EQ(lines.join("").remove(' '), QString(path).remove(' ')) << "nothing is left out";
    for (const QString& shown : lines) {
        EXPECT_LE(line->fontMetrics().horizontalAdvance(shown), line->contentsRect().width()) << shown.toStdString();
    }
    EXPECT_TRUE(lines[0].endsWith('/')) << "broken after a separator";
}

TEST(FontSettingDlg, DefaultIsStoredOnlyByOk) {
    for (const char* last : {"bnCancel", "bnOK"}) {
        EXPECT_EQ(GetUserFont(kFontAreaReport).family(), "Arial");
        auto* dialog = new FontSettingDlg;
        dialog->findChild<QPushButton*>("bnDefault")->click();
        dialog->findChild<QPushButton*>(last)->click();
    }
    EXPECT_EQ(GetUserFont(kFontAreaReport).family(), "Courier");
    EXPECT_EQ(GetUserFont(kFontAreaWaveform).family(), "Arial");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
