#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBox>
#include <QtTest/QTest>

#include "app/theme/theme.h"
#include "app/trigger/logic/la_channel_trigger.h"
#include "app/trigger/protocol_trigger_dialogs.h"
#include "common/clause/buses/espi_clause_struct.h"
#include "common/clause/buses/lpc_frames.h"
#include "common/clause/buses/sflash_clause_struct.h"
#include "common/clause/buses/svi3_clause_struct.h"
#include "common/clause/clause_trigger.h"
#include "common/settings/env_settings.h"
#include "common/trigger/trig_types.h"
#include "common/widgets/ov_spin_box.h"
#include "tests/support/catalogue.h"

namespace {

constexpr int kChannels = 16;
constexpr qint32 kClauseBuses[] = {
    TrigType::Spi,        TrigType::Uart,    TrigType::Modbus,      TrigType::Can,      TrigType::Spmi,
    TrigType::Svid,       TrigType::Svi2,    TrigType::Svi3,        TrigType::Dali,     TrigType::DpAux,
    TrigType::Lin,        TrigType::Sent,    TrigType::BissC,       TrigType::Profibus, TrigType::Mdio,
    TrigType::TenBaseT1s, TrigType::Mii,     TrigType::UsbPd,       TrigType::Espi,     TrigType::Lpc,
    TrigType::Usb11,      TrigType::MiniLed, TrigType::SerialFlash, TrigType::Sd,       TrigType::Emmc};

/// The open dialog, as its user works it.
class User {
public:
    explicit User(QWidget& dialog) : m_dialog(dialog) {}

    /// Of the condition editors, only the one in front is searched.
    template <typename Widget>
    Widget& Find(const QString& name) const {
        for (Widget* widget : m_dialog.findChildren<Widget*>(name)) {
            if (widget->isVisible()) {
                return *widget;
            }
        }
        qFatal("%s is not shown", qPrintable(name));
    }

    void Click(const QString& name) const { Find<QAbstractButton>(name).click(); }
    void Type(const QString& name, const QString& text) const { Find<QLineEdit>(name).setText(text); }
    void Choose(const QString& name, const QString& text) const { Find<QComboBox>(name).setCurrentText(text); }
    void Set(const QString& name, const QVariant& value) const { Find<QWidget>(name).setProperty("value", value); }
    QString Text(const QString& name) const { return Find<QWidget>(name).property("text").toString(); }
    QWidget& Dialog() const { return m_dialog; }

private:
    QWidget& m_dialog;
};

using Steps = std::function<void(const User&)>;

/// Presses `button` and returns what the message box that this opens says, after closing it; empty for none.
QString ClickPastMessage(const User& user, const char* button) {
    auto said = std::make_shared<QString>();
    QTimer::singleShot(0, [said] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            *said = box->text().trimmed();
            box->close();
        }
    });
    user.Click(button);
    return *said;
}

/// Runs `steps` on the dialog that the next click opens, once it is up.
void OnNextDialog(const std::function<void(QWidget&)>& steps) {
    QTimer::singleShot(0, [steps] { steps(*QApplication::activeModalWidget()); });
}

/// A dialog whose OK is refused is left with Cancel; the reason goes to `refusal`, and is a failure without one.
void Edit(TrigParam_Protocol& trigger, const Steps& steps = {}, const char* lastButton = "bnOK",
          QString* refusal = nullptr) {
    ApplyTheme();
    trigger.SetLaFlag(true);
    QString refused;
    QTimer::singleShot(0, [&] {
        const User user(*QApplication::activeModalWidget());
        if (steps) {
            steps(user);
        }
        refused = ClickPastMessage(user, lastButton);
        if (!refused.isEmpty()) {
            user.Click("bnCancel");
        }
    });
    const bool applied = ExecProtocolTriggerDialog(trigger, kChannels, {}, nullptr);
    EXPECT_EQ(applied, QString(lastButton) == "bnOK" && refused.isEmpty());
    if (refusal != nullptr) {
        *refusal = refused;
    } else {
        EXPECT_TRUE(refused.isEmpty()) << refused.toStdString();
    }
}

/// OK does not close the dialog while the red field `name` holds no value, and says which field; emptied, the field
/// compares nothing.
void ExpectRefusedThenEmpty(const User& user, const QString& name) {
    auto* edit = qobject_cast<QLineEdit*>(&user.Find<QWidget>(name));
    if (edit == nullptr) {
        edit = user.Find<QComboBox>(name).lineEdit();
    }
    EXPECT_EQ(edit->palette().text().color(), Qt::red) << name.toStdString();
    const QString said = ClickPastMessage(user, "bnOK");
    EXPECT_TRUE(said.contains("cannot be taken")) << name.toStdString() << ": " << said.toStdString();
    EXPECT_TRUE(user.Dialog().isVisible());
    edit->clear();
}

QByteArray BufferAfter(qint32 code, const Steps& steps) {
    TrigParam_Protocol trigger(code);
    Edit(trigger, steps);
    return trigger.buffer.Get();
}

std::string Hex(const QByteArray& bytes, int first, int last) {
    return bytes.mid(first, last - first + 1).toHex(' ').toUpper().toStdString();
}

bool IsZero(const QByteArray& bytes) {
    return bytes.count('\0') == bytes.size();
}

/// Moves every control that is shown and enabled off its value.
void EditEverythingIn(QWidget& parent, int seed) {
    const auto each = [&]<typename Widget>(Widget*, auto edit) {
        for (Widget* widget : parent.findChildren<Widget*>()) {
            if (widget->isVisible() && widget->isEnabled() && !widget->objectName().isEmpty()) {
                edit(*widget);
            }
        }
    };
    each(static_cast<QComboBox*>(nullptr),
         [&](QComboBox& box) { box.setCurrentIndex((box.currentIndex() + seed) % box.count()); });
    each(static_cast<QAbstractButton*>(nullptr), [&](QAbstractButton& button) {
        if (button.isCheckable() && seed % 2 == 1) {
            button.click();
        }
    });
    each(static_cast<QAbstractSpinBox*>(nullptr), [&](QAbstractSpinBox& box) { box.stepBy(seed); });
    each(static_cast<QLineEdit*>(nullptr), [&](QLineEdit& edit) {
        if (edit.objectName().startsWith("ed")) {
            edit.setText(QStringLiteral("1X%1b").arg(seed % 2));
            // A box too narrow for three bits refuses them.
            if (!edit.toolTip().isEmpty()) {
                edit.setText(QStringLiteral("%1b").arg(seed % 2));
            }
        }
    });
}

TEST(TriggerDialogs, AFreshBlockGivesTheOneStateProgramAndTheDefaults) {
    const struct {
        qint32 code;
        int length;
        const char* fields;
    } cases[] = {{TrigType::Spi, 424, "00 00 10 27 00 08 00"},
                 {TrigType::Uart, 416, "00 00 BA 65 00 DD 32 00 04 00 00"},
                 {TrigType::Modbus, 416, "00 00 BA 65 00 DD 32 00 03 00 02"},
                 {TrigType::Can, 364, "00 00 F4 01 90 01 F4 01 90 01 40"},
                 {TrigType::Spmi, 464, "00 00 00 4B 00 00 00"},
                 {TrigType::Svid, 216, "80 00 00 FF FF 00 00 00 00 FF FF"},
                 {TrigType::Svi2, 284, "22 00 00"},

                 // The engine's constant bytes; no simple trigger.
                 {TrigType::Dali, 200, "95 6C 01 4B B6 00 00"},
                 // Half and quarter of a 1 MHz bit, and 400 us, in 4 ns ticks.
                 {TrigType::DpAux, 484, "7D 00 3F 00 86 01 00"},
                 {TrigType::Svi3, 216, "20 05 64 01 00 00 00"},

                 // 26042 and 13021 samples to a 9600 bit/s bit and its half.
                 {TrigType::Lin, 297, "00 00 BA 65 00 DD 32 00"},
                 // 750 samples in a 3 us tick; six nibbles, fast messages, the recommended CRC.
                 {TrigType::Sent, 288, "EE 02 00 00 16 04 00"},
                 // 2 us in samples, 12 bits of data.
                 {TrigType::BissC, 344, "D0 07 F4 01 0C 00 80"},
                 {TrigType::Profibus, 399, "BA 65 DD 32 00 00"},
                 // 32 preamble bits; positions of 20 and 60 ns, 100 ns a bit, in 4 ns periods.
                 {TrigType::Mdio, 212, "00 1F 00"},
                 {TrigType::TenBaseT1s, 564, "00 00 00 61 05 0F 19 10"},
                 // MII, the rising edge.
                 {TrigType::Mii, 528, "00 00 10 00 00 00 00"},
                 // 417 and 208 samples to a half and a quarter of a 300 kbit/s bit; 30 quarters in 25 us.
                 {TrigType::UsbPd, 320, "A1 01 D0 00 1E 00 00"},
                 // 167 and 83 samples to a low-speed bit and its half; full speed.
                 {TrigType::Usb11, 297, "A7 53 02 00 00 00 00 00"},
                 // 15 ns at 4 ns a period: 3 periods and 6 eighths.
                 {TrigType::Espi, 584, "63 00 00 10 00 00 00"},
                 // Rising edge, no error trigger, then a first record for any start of frame.
                 {TrigType::Lpc, 324, "01 00 00 00 00 00 00 00"},
                 // One sampling phase at 20 MHz; no magnification.
                 {TrigType::MiniLed, 440, "80 00 00 00 00 00 00 00 00 00 01"},
                 // tCLQV 8 ns, a glitch of 8 ns, tSHSL 4 ns; a single command of 8 cycles, its end count 8.
                 {TrigType::SerialFlash, 484, "08 02 01 08 02 81 00 00 00 00 08 00 00 00 00 00 00 00 00 08"},
                 // 4-bit data; 5 ns device delay, 1 tick and 2 eighths; a gap of 10 ms in thousands of 4 ns ticks,
                 // on, CMD only; no CRC-status time-out.
                 {TrigType::Sd, 528, "01 00 21 C4 09 00 C0 FF FF FF 2F"},
                 // The same dialog: a fresh block is an SD card's.
                 {TrigType::Emmc, 528, "01 00 21 C4 09 00 C0 FF FF FF 2F"}};
    for (const auto& [code, length, fields] : cases) {
        TrigParam_Protocol trigger(code);
        Edit(trigger);
        const QByteArray buffer = trigger.buffer.Get();
        EXPECT_EQ(buffer.size(), length);
        EXPECT_EQ(std::tuple(trigger.block.headerValue, trigger.block.flags, trigger.block.clauseButtons[0]),
                  std::tuple(code == TrigType::SerialFlash ? 101 : 100, 1, 0x80000001));
        EXPECT_EQ(Hex(buffer, 48, 55), "01 01 00 02 00 00 00 01");
        EXPECT_TRUE(IsZero(buffer.mid(56, 81)));
        EXPECT_EQ(Hex(buffer, 137, 137 + std::strlen(fields) / 3), fields);

        TrigParam_Protocol unedited(code);
        ASSERT_TRUE(ApplyUneditedProtocolTrigger(unedited, kChannels));
        EXPECT_EQ(unedited.buffer.Get(), buffer);
    }
    TrigParam_Protocol i2c(TrigType::I2c);
    EXPECT_FALSE(ExecProtocolTriggerDialog(i2c, kChannels, {}, nullptr));
}

TEST(TriggerDialogs, EditsOutliveAFileAReopeningAndACancelledDefault) {
    for (const qint32 code : kClauseBuses) {
        SCOPED_TRACE(code);
        TrigParam_Protocol trigger(code);
        Edit(trigger, [](const User& user) {
            EditEverythingIn(user.Find<QWidget>("busSettings"), 1);
            for (int state = 1; state == 1 || user.Find<QWidget>("bnAddState").isEnabled(); ++state) {
                if (state > 1) {
                    user.Click("bnAddState");
                }
                EditEverythingIn(*user.Find<QTabWidget>("tabConditions").currentWidget(), state);
            }
            user.Click("bnAddTimer");
            user.Set("spTimer", 7.2);
            user.Click("bnAddCounter");
            user.Set("spCount", 3);
        });

        TrigParam_Protocol loaded(code);
        ASSERT_TRUE(loaded.Load(trigger.Save()));
        Edit(loaded, [](const User& user) {
            for (const char* state : {"bnState2", "bnState3", "bnState4", "bnState9"}) {
                user.Click(state);
            }
        });
        Edit(
            loaded, [](const User& user) { user.Click("bnDefault"); }, "bnCancel");
        EXPECT_EQ(loaded.block, trigger.block);
        EXPECT_EQ(loaded.buffer.Get().toHex(), trigger.buffer.Get().toHex());

        Edit(loaded, [](const User& user) {
            user.Click("bnDefault");
            // The one thing that a Default keeps: SVI3's simple trigger.
            for (QCheckBox* box : user.Dialog().findChildren<QCheckBox*>(QRegularExpression("^ckSV[DT](Start|End)$"))) {
                if (box->isChecked()) {
                    box->click();
                }
            }
        });
        // What a Default keeps, as the edits above moved it on by one.
        const std::map<qint32, Steps> keptByDefaults{
            {TrigType::Lin, [](const User& user) { user.Choose("cbLinVersion", "LIN 2.2"); }},
            {TrigType::TenBaseT1s, [](const User& user) { user.Set("spData", 1); }},
            {TrigType::SerialFlash, [](const User& user) { user.Choose("cbGlitchTrig", "Low"); }}};
        const Steps keptByDefault = keptByDefaults.contains(code) ? keptByDefaults.at(code) : Steps();
        EXPECT_EQ(loaded.buffer.Get().toHex(), BufferAfter(code, keptByDefault).toHex());
    }
}

TEST(TriggerDialogs, AnyBytesOpenAndSettleAfterOneApply) {
    std::mt19937 random(1);
    const int buses = std::size(kClauseBuses);
    for (int round = 0; round < 5 * buses; ++round) {
        TrigParam_Protocol trigger(kClauseBuses[round % buses]);
        auto* bytes = reinterpret_cast<quint8*>(&trigger.block);
        // Each bus first meets a block of all ones, then random ones.
        if (round < buses) {
            std::fill_n(bytes, sizeof trigger.block, 0xFF);
        } else {
            std::generate_n(bytes, sizeof trigger.block, std::ref(random));
        }
        trigger.block.flags = ProtocolTrigBlock::kApplied;
        // Every other pass over the buses keeps the buttons near sense, so that states and links are read too.
        for (quint32& button : trigger.block.clauseButtons) {
            button &= round / buses % 2 == 0 ? 0x800F0FFF : 0xFFFFFFFF;
        }
        QString refusal;
        Edit(trigger, {}, "bnOK", &refusal);
        if (!refusal.isEmpty()) {
            // Two lines of a bus on one input, which random bytes give now and then, are refused; on others, OK.
            EXPECT_TRUE(refusal.contains("same input")) << refusal.toStdString();
            Edit(trigger,
                 [](const User& user) { user.Set("spSCLK", user.Find<QSpinBox>("spCS").value() == 0 ? 1 : 0); });
        }
        for (const qint32 channel : trigger.channels.Get()) {
            EXPECT_TRUE(channel >= 0 && channel < kChannels);
        }
        const QByteArray first = trigger.buffer.Get();
        Edit(trigger);
        EXPECT_EQ(trigger.buffer.Get().toHex(), first.toHex()) << round;
    }
}

/// Types `text` over the whole of what `edit` holds, key by key, as a user does.
void TypeOver(QLineEdit& edit, const QString& text) {
    edit.selectAll();
    QTest::keyClicks(&edit, text);
}

/// A text that the number box cannot take: one step beyond its largest value.
QString BeyondRange(const QAbstractSpinBox& box) {
    if (const auto* spin = qobject_cast<const QSpinBox*>(&box)) {
        return QString::number(qint64{spin->maximum()} + 1);
    }
    const auto& spin = static_cast<const QDoubleSpinBox&>(box);
    return QString::number(spin.maximum() + 1, 'f', spin.decimals());
}

/// Puts what it cannot take into every number box and text field that `user`'s dialog shows, in turn, and expects OK
/// to name it and leave the dialog open; each field then gets its text back. Returns how many fields it tried.
int ExpectEveryShownFieldRefusedOnOk(const User& user) {
    // Texts of any characters, sent as they are.
    const QStringList kFreeText = {"edDataASCII"};
    const auto usable = [](const QWidget* widget) { return widget->isVisible() && widget->isEnabled(); };
    int tried = 0;
    const auto expectRefused = [&](QWidget& field, const QString& typed, const QString& reason) {
        const QString said = ClickPastMessage(user, "bnOK");
        EXPECT_TRUE(said.contains("cannot be taken: " + reason))
            << field.objectName().toStdString() << " \"" << typed.toStdString() << "\": " << said.toStdString();
        EXPECT_TRUE(user.Dialog().isVisible());
        EXPECT_FALSE(field.toolTip().isEmpty()) << field.objectName().toStdString();
        ++tried;
    };
    for (QAbstractSpinBox* box : user.Dialog().findChildren<QAbstractSpinBox*>()) {
        // A channel is chosen from the inputs that the dialog lists.
        if (!usable(box) || qobject_cast<OvSpinBox*>(box) != nullptr) {
            continue;
        }
        auto& edit = *box->findChild<QLineEdit*>();
        const QString before = edit.text();
        const QString typed = BeyondRange(*box);
        TypeOver(edit, typed);
        // A plain box drops the last key, and takes the rest.
        EXPECT_TRUE(box->text().startsWith(typed))
            << box->objectName().toStdString() << ": " << box->text().toStdString();
        expectRefused(*box, typed, "The value is out of range");
        TypeOver(edit, before.mid(box->property("prefix").toString().size()));
    }
    for (QLineEdit* edit : user.Dialog().findChildren<QLineEdit*>()) {
        const bool ownEdit = qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) == nullptr;
        if (!usable(edit) || edit->isReadOnly() || !ownEdit || kFreeText.contains(edit->objectName())) {
            continue;
        }
        const QString before = edit->text();
        TypeOver(*edit, "1.2.3");
        // A field of hexadecimal digits keeps only those, in sight.
        if (edit->text() == "1.2.3") {
            expectRefused(*edit, "1.2.3", "");
        }
        edit->setText(before);
    }
    return tried;
}

TEST(TriggerDialogs, EveryFieldOfEveryBusStopsOkWithItsReasonWhileItHoldsWhatItCannotTake) {
    // The bus settings and the condition in front; what only some settings show is shown first.
    const std::map<qint32, Steps> reveal = {{TrigType::Spi, [](const User& user) { user.Click("ckUseCS"); }}};
    for (const qint32 code : kClauseBuses) {
        SCOPED_TRACE(code);
        TrigParam_Protocol trigger(code);
        int tried = 0;
        Edit(trigger, [&](const User& user) {
            if (reveal.contains(code)) {
                reveal.at(code)(user);
            }
            tried = ExpectEveryShownFieldRefusedOnOk(user);
        });
        // Their conditions show no number or text until a kind of packet is chosen; the channels are chosen.
        EXPECT_TRUE(tried > 0 || code == TrigType::Svi2 || code == TrigType::Svi3 || code == TrigType::Espi);
    }
}

TEST(TriggerDialogs, EveryFieldOfASideDialogStopsItsOkWithItsReason) {
    const struct {
        qint32 code;
        const char* button;
        const char* group;  ///< a group to tick first, or null
    } cases[] = {{TrigType::Svi3, "BnClkCycleChk", "ckAckClk"}, {TrigType::Sd, "bnErrorChkSetting", "gbEnableTimeout"}};
    for (const auto& [code, button, group] : cases) {
        SCOPED_TRACE(button);
        TrigParam_Protocol trigger(code);
        int tried = 0;
        Edit(trigger, [&](const User& user) {
            OnNextDialog([&](QWidget& side) {
                const User sideUser(side);
                if (group != nullptr) {
                    sideUser.Find<QGroupBox>(group).setChecked(true);
                }
                tried = ExpectEveryShownFieldRefusedOnOk(sideUser);
                sideUser.Click("bnOK");
            });
            user.Click(button);
        });
        EXPECT_GT(tried, 0);
    }
}

TEST(SpiTrigger, PacksItsWordsAndComparesNothingThatWasNotTyped) {
    QByteArray buffer = BufferAfter(TrigType::Spi, [](const User& user) {
        user.Click("raFixOfs");
        user.Set("spOffset", 10);
        user.Type("edData_Value1", "A5h");
        user.Type("edData_Value2", "3Xh");
        user.Type("edData_Value3", "1FFh");
        ExpectRefusedThenEmpty(user, "edData_Value3");
    });
    EXPECT_EQ(Hex(buffer, 144, 148), "08 5F 00 30 A5");
    EXPECT_EQ(Hex(buffer, 163, 164), "F0 FF");

    buffer = BufferAfter(TrigType::Spi, [](const User& user) {
        user.Choose("cbWordSize", "16");
        EXPECT_EQ(user.Text("edData_Value1"), "XXXXh");
    });
    EXPECT_TRUE(IsZero(buffer.mid(144)));
}

TEST(SpiTrigger, KeepsGuardTimeAndOffsetWithinTheirFields) {
    TrigParam_Protocol trigger(TrigType::Spi);
    Edit(trigger, [](const User& user) {
        user.Click("ckUseCS");
        user.Set("spFrameTime", 0.5);
        user.Click("raFixOfs");
        user.Type("edData_Value2", "01h");
        user.Set("spOffset", 2047);
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 145, 146), "FF 0F");
    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Text("spFrameTime") + user.Text("bnFrameTime"), "500.00ns");
        EXPECT_EQ(user.Text("spOffset"), "510");
    });
}

TEST(UartTrigger, KeepsWideWordsAndSaturatesSlowRates) {
    TrigParam_Protocol trigger(TrigType::Uart);
    Edit(trigger, [](const User& user) {
        user.Choose("cbDataRate", "115200");
        user.Choose("cbDataBit", "12 bits");
        user.Choose("cbDataSize", "1");
        user.Type("edData", "ABCh");
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 139, 145), "7A 08 00 3D 04 00 08");
    EXPECT_EQ(Hex(trigger.buffer.Get(), 150, 152), "01 BC 0A");
    EXPECT_EQ(Hex(trigger.buffer.Get(), 183, 184), "FF 0F");

    Edit(trigger, [&](const User& user) {
        EXPECT_EQ(user.Text("edData"), "ABCh");
        user.Choose("cbDataRate", "110");
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 139, 141), "FF FF 1F");
    QString refusal;
    Edit(
        trigger, [&](const User& user) { user.Choose("cbDataRate", "fast"); }, "bnOK", &refusal);
    EXPECT_TRUE(refusal.contains("This is not a number.")) << refusal.toStdString();
    EXPECT_EQ(Hex(trigger.buffer.Get(), 139, 141), "FF FF 1F");
}

TEST(UartTrigger, SendsTextAsSignExtendedCharactersOnTheChosenLine) {
    const auto record = [](qint32 code, const Steps& steps) { return Hex(BufferAfter(code, steps), 148, 190); };
    // Rx, bypass 7, three words; values from 151, masks from 183.
    const std::string uart = record(TrigType::Uart, [](const User& user) {
        user.Click("raRx");
        user.Click("cbByPass");
        user.Set("spBypass", 7);
        user.Click("raASCII");
        user.Type("edDataASCII", QString::fromLatin1("A\xE9z"));
    });
    EXPECT_EQ(uart.substr(0, 3 * 9), "01 07 83 41 00 E9 FF 7A 00 ");
    EXPECT_EQ(uart.substr(3 * 35), "FF 00 FF 00 FF 00 00 00");
    const std::string modbus =
        record(TrigType::Modbus, [](const User& user) { user.Type("edDataASCII", QStringLiteral("ABC")); });
    EXPECT_EQ(modbus.substr(0, 3 * 9), "00 00 03 41 00 42 00 43 00 ");
    EXPECT_EQ(modbus.substr(3 * 35), "7F 00 7F 00 7F 00 00 00");
}

TEST(ModBusTrigger, TheModeDecidesWidthAndWhetherN81Counts) {
    const auto format = [](const char* lastMode) {
        return Hex(BufferAfter(TrigType::Modbus,
                               [&](const User& user) {
                                   user.Choose("cbMode", "RTU");
                                   user.Choose("cbParity", "Even");
                                   user.Click("ckRTUext");
                                   user.Choose("cbMode", lastMode);
                               }),
                   145, 147);
    };
    EXPECT_EQ(format("RTU"), "04 00 01");
    EXPECT_EQ(format("ASCII"), "03 00 02");
}

TEST(CanTrigger, SendsTheBaseOfAnIdentifierFirst) {
    const auto record = [](const char* kind, const char* id) {
        return Hex(BufferAfter(TrigType::Can,
                               [&](const User& user) {
                                   user.Choose("cbTrigMode", kind);
                                   user.Type("edID_Value", id);
                               }),
                   149, 158);
    };
    EXPECT_EQ(record("29 Bits ID", "12345678h"), "8D 64 FF 07 78 56 00 FF FF 03");
    EXPECT_EQ(record("11 Bits ID", "123h"), "23 21 FF 07 00 00 00 FF FF 03");
    EXPECT_EQ(record("11 Bits ID", "XXXh"), "00 20 00 00 00 00 00 FE FF 03");
}

TEST(CanTrigger, TimesBothPhasesAndMatchesDataAtItsOffset) {
    TrigParam_Protocol trigger(TrigType::Can);
    Edit(trigger, [](const User& user) {
        user.Choose("cbDataRate", "33.3 k");
        user.Find<QGroupBox>("m_cbCANFD").setChecked(true);
        user.Click("raNonIsoCRC");
        user.Choose("cbTrigMode", "Data");
        user.Set("spDataOfs", 5);
        user.Type("edData_Value1", "A5h");
        user.Type("edData_Value8", "1XXXXXX0b");
    });
    const QByteArray buffer = trigger.buffer.Get();
    // 250 MS/s: 7507.5 samples a bit, 6006 to the 80 % point; 5 Mbit/s: 50 and 40. ISO CRC off.
    EXPECT_EQ(Hex(buffer, 139, 147), "54 1D 76 17 32 00 28 00 00");
    // Frame-match code 4 alone, no identifier, offset 5 in the top six bits of the word.
    EXPECT_EQ(Hex(buffer, 149, 158), "00 80 00 00 00 00 00 00 00 14");
    EXPECT_EQ(Hex(buffer, 159, 174), "A5 00 00 00 00 00 00 80 FF 00 00 00 00 00 00 81");

    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Find<QComboBox>("cbDataRate").currentText(), "33.3 k");
        EXPECT_EQ(user.Text("edData_Value8"), "1XXXXXX0b");
        user.Find<QGroupBox>("m_cbCANFD").setChecked(false);
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 139, 146), "54 1D 76 17 54 1D 76 17");
}

TEST(SpmiTrigger, PacksEventsTimeoutAndTypedFieldsAndSendsTheHiddenAux) {
    TrigParam_Protocol trigger(TrigType::Spmi);
    Edit(trigger, [](const User& user) {
        user.Click("ckTrigSof");
        user.Click("ckTrigBusTimeout");
        user.Click("ckNonAck");
        user.Set("slBusTimeout", 32767);
        EXPECT_EQ(user.Text("lbBusTimeout"), QString::fromUtf8("131.068 \u03bcs"));
        user.Type("edDevID", "1Xb");
        user.Type("edData1", "A5h");
        user.Type("edData16", "1FFh");
        ExpectRefusedThenEmpty(user, "edData16");
    });
    const QByteArray buffer = trigger.buffer.Get();
    EXPECT_EQ(Hex(buffer, 8, 10), "00 01 02");
    EXPECT_EQ(Hex(buffer, 137, 140), "28 02 FF 7F");
    // Device address 001X: value 0010, mask 1110.
    EXPECT_EQ(Hex(buffer, 144, 152), "00 E2 00 00 00 00 00 00 A5");
    EXPECT_EQ(Hex(buffer, 168, 168), "FF");
    EXPECT_TRUE(IsZero(buffer.mid(169, 15)));
    EXPECT_EQ(trigger.channels.Get(), (QList<qint32>{0, 1, 2}));
}

TEST(SvidTrigger, ListsAndPayloadsFillTheRecordAndAuxMarksEveryOne) {
    TrigParam_Protocol trigger(TrigType::Svid);
    Edit(trigger, [](const User& user) {
        user.Click("ckParity");
        user.Click("ckAUX");
        user.Choose("cbAddress", "0Fh All Call");
        user.Choose("cbCommand", "05h SetRegADR");
        user.Click("bnNotCmd");
        user.Type("edMasterPayload", "1X0Xb");
        user.Choose("cbAck", "0 Error on all call");
        user.Choose("cbAlert", "1 High");
    });
    QByteArray buffer = trigger.buffer.Get();
    EXPECT_EQ(Hex(buffer, 137, 137), "82");
    // ACK 0 compared, alert high, AUX on; all call; command 5 negated; payload 00001X0X.
    EXPECT_EQ(Hex(buffer, 152, 159), "FC FF 85 1F 08 FA 00 00");
    for (int record = 1; record < 8; ++record) {
        EXPECT_EQ(Hex(buffer, 152 + 8 * record, 152 + 8 * record), "C0");
    }

    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Text("edMasterPayload"), "00001X0Xb");
        user.Click("ckAlert");
        EXPECT_FALSE(user.Find<QWidget>("cbAlert").isEnabled());
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 152, 152), "CC");
}

TEST(SvidTrigger, ControlAtOkStoresTheFixedProgramAndAPlainOkTheEditedOne) {
    TrigParam_Protocol trigger(TrigType::Svid);
    QTimer::singleShot(0, [] {
        const User user(*QApplication::activeModalWidget());
        user.Click("bnAddState");
        QTest::mouseClick(&user.Find<QPushButton>("bnOK"), Qt::LeftButton, Qt::ControlModifier);
    });
    EXPECT_TRUE(ExecProtocolTriggerDialog(trigger, kChannels, {}, nullptr));
    EXPECT_EQ(Hex(trigger.buffer.Get(), 48, 62), "01 01 20 00 00 00 00 00 02 10 00 04 30 02 02");
    EXPECT_EQ(trigger.block.clauseButtons[1], 0x80010002u);
    Edit(trigger);
    const QByteArray edited = BufferAfter(TrigType::Svid, [](const User& user) { user.Click("bnAddState"); });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 48, 136), Hex(edited, 48, 136));
    EXPECT_NE(Hex(edited, 55, 62), "02 10 00 04 30 02 02");
}

TEST(Svi2Trigger, PacksTheSvdFieldsAndSwapsTheComparisonBits) {
    TrigParam_Protocol trigger(TrigType::Svi2);
    Edit(trigger, [](const User& user) {
        user.Click("ckTrigSVDErr");
        user.Click("ckAUX");
        user.Choose("cbVDD", "VDD(1h)");
        user.Choose("cbLoadLineSlopeTrim", "Initial LL Slope(3h)");
        user.Find<QComboBox>("cbSVID").setCurrentIndex(249);
        user.Click("bnOperSVID");
        user.Click("bnOperVDDNB");
        user.Click("bnOperVDDNB");
    });
    const QByteArray buffer = trigger.buffer.Get();
    EXPECT_EQ(Hex(buffer, 137, 138), "02 01");
    // Not equal for the VID (code 01 stored as 10), AUX on; at-least for VDDNB (code 10 stored as 01).
    EXPECT_EQ(Hex(buffer, 140, 149), "C2 0C 02 1C 02 F8 FF 01 00 00");
    EXPECT_EQ(Hex(buffer, 140 + 18 * 7, 140 + 18 * 7), "C0");

    // A comparison alone compares nothing.
    EXPECT_EQ(Hex(BufferAfter(TrigType::Svi2, [](const User& user) { user.Click("bnOperSVID"); }), 137, 140),
              "22 00 00 02");
}

TEST(Svi2Trigger, TheSvtLineByteOutranksItsCopyInTheOptions) {
    TrigParam_Protocol trigger(TrigType::Svi2);
    Edit(trigger);
    trigger.block.protocolArea[345 - 240] &= ~0x02;
    Edit(trigger, [](const User& user) { EXPECT_TRUE(user.Find<QCheckBox>("ckSVT").isChecked()); });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 137, 137), "22");
    EXPECT_EQ(trigger.block.conditionArea[112 - 112], 1);
}

TEST(Svi2Trigger, TheSvtBitsChooseTheTelemetryListsAndTheSvtLineClearsThem) {
    TrigParam_Protocol trigger(TrigType::Svi2);
    Edit(trigger, [](const User& user) {
        user.Choose("cbVDDVolt", "1FFh (0.04375V)");
        user.Choose("cbSVT1", "0h");
        user.Choose("cbSVT0", "1h");
        EXPECT_EQ(user.Text("lbVDDVolt") + "/" + user.Text("lbVDDNBVolt"), "VDDNB Voltage/VDDNB Current");
        EXPECT_EQ(user.Find<QComboBox>("cbVDDNBVolt").count(), 257);
        EXPECT_EQ(user.Find<QComboBox>("cbVDDVolt").currentIndex(), 0);
        user.Choose("cbVDDNBVolt", "80h (49.92% IDDSpike)");
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 148, 157), "01 03 00 00 00 00 80 00 FF 01");

    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Find<QComboBox>("cbVDDNBVolt").currentText(), "80h (49.92% IDDSpike)");
        EXPECT_EQ(user.Find<QComboBox>("cbSVID").itemText(248), "F7h(0.00625V)");
        user.Click("bnNotSVT");
        user.Click("ckSVT");
        EXPECT_FALSE(user.Find<QWidget>("gbSVTPacket").isEnabled());
        user.Click("ckSVT");
        EXPECT_EQ(user.Find<QComboBox>("cbSVT1").currentText(), "Xh");
    });
    const QByteArray buffer = trigger.buffer.Get();
    EXPECT_EQ(Hex(buffer, 137, 137), "22");
    EXPECT_TRUE(IsZero(buffer.mid(140, 18)));
}

TEST(DaliTrigger, AnyEntryReopensAsItselfAndEveryByteOfARecordIsSent) {
    TrigParam_Protocol trigger(TrigType::Dali);
    Edit(trigger, [](const User& user) {
        user.Choose("cbDALICMDType", "Group Address");
        user.Choose("cbAddr", "Group Address = 3");
        user.Choose("cbData", "Any command");
        user.Click("cbTrigEnd");
        user.Type("leDatRate", "2400");
    });
    // End of frame in bit 5; then group 3 (1000 0111b), any data byte, no opcode.
    EXPECT_EQ(Hex(trigger.buffer.Get(), 143, 150), "20 00 87 FF 00 00 00 00");
    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Find<QComboBox>("cbData").currentText(), "Any command");
        EXPECT_EQ(user.Text("leDatRate"), "2400");
    });
}

TEST(DpAuxTrigger, ANativeWriteAfterANativeReadComparesAllItsData) {
    TrigParam_Protocol trigger(TrigType::DpAux);
    Edit(trigger, [](const User& user) {
        user.Choose("cbCmd", "Native Read");
        user.Choose("cbCmd", "Native Write");
        user.Choose("cbAddr", "00100h LINK_BW_SET");
        user.Choose("cbLen", "16 (0Fh)");
        user.Type("editD0", "0a");
        user.Type("editD15", "g7z");
        EXPECT_EQ(user.Text("editD15"), "7");
        EXPECT_EQ(user.Find<QLineEdit>("editD15").placeholderText(), "D15");
    });
    const QByteArray buffer = trigger.buffer.Get();
    // Count 20; write to 00100h, LEN 0Fh; data 0 and 15 compared, 1 to 14 typed as nothing.
    EXPECT_EQ(Hex(buffer, 149, 155), "14 80 01 00 0F 0A 00");
    EXPECT_EQ(Hex(buffer, 169, 169), "70");
    EXPECT_EQ(Hex(buffer, 170, 175), "FF FF FF FF FF 00");
    EXPECT_EQ(Hex(buffer, 189, 189), "FF");

    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Find<QComboBox>("cbAddr").currentText(), "00100h LINK_BW_SET");
        user.Type("leDatRate", "0.001");
    });
    // 2 Hz stored: a half bit is far more ticks than its field holds.
    EXPECT_EQ(Hex(trigger.buffer.Get(), 137, 140), "FF FF FF FF");
}

/// Types an offset as the user would, and returns the message that it brought up, if any.
QString TypeRegOffset(const User& user, const QString& offset) {
    QString message;
    QTimer::singleShot(0, [&message] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            message = box->text();
            box->accept();
        }
    });
    auto& edit = user.Find<QLineEdit>("leRegOfs");
    edit.setText(offset);
    emit edit.editingFinished();
    QApplication::processEvents();
    return message;
}

TEST(Svi3Trigger, EncodesARegisterWriteAndAnSvtTelemetryPacket) {
    QByteArray buffer = BufferAfter(TrigType::Svi3, [](const User& user) {
        user.Choose("cbPacketTypes", "Register Write");
        EXPECT_FALSE(user.Find<QWidget>("leVID").isEnabled());
        // A one-bit field's don't care carries its radix.
        EXPECT_EQ(user.Text("leMfg"), "Xh");
        EXPECT_NE(user.Find<QWidget>("leMfg").palette().text().color(), Qt::red);
        user.Type("leMfg", "1");
        EXPECT_EQ(TypeRegOffset(user, "20h"), "");
        user.Type("leDat", "A5h");
    });
    EXPECT_EQ(Hex(buffer, 137, 137), "00");
    EXPECT_EQ(Hex(buffer, 144, 152), "00 A5 20 17 00 FF FF FF 00");

    buffer = BufferAfter(TrigType::Svi3, [](const User& user) {
        user.Click("raTrigSVTPacket");
        user.Choose("cbPacketTypes", "16-bit Telemetry");
        EXPECT_EQ(user.Text("leTeleDat"), "XXXXh");
        user.Type("leTeleRegIdx", "3");
    });
    EXPECT_EQ(Hex(buffer, 144, 152), "01 00 00 A3 C0 00 00 FF C0");
}

TEST(Svi3Trigger, ANewPacketTypeClearsItsFieldsAndTheVoltageTypeRulesTheOffset) {
    TrigParam_Protocol trigger(TrigType::Svi3);
    Edit(trigger, [](const User& user) {
        user.Choose("cbPacketTypes", "Register Write");
        user.Type("leDat", "A5h");
        user.Choose("cbPacketTypes", "Register Read");
        user.Choose("cbPacketTypes", "Register Write");
        EXPECT_EQ(user.Text("leDat"), "XXh");
        user.Choose("cbPacketTypes", "Register Read");
        EXPECT_EQ(TypeRegOffset(user, "00101000b"), "");
        EXPECT_EQ(TypeRegOffset(user, "FFh"), "The Invalid Input of Register Offset!!");
        EXPECT_EQ(user.Text("leRegOfs"), "XXh");
        EXPECT_EQ(TypeRegOffset(user, "28h"), "");
        QTimer::singleShot(0, [] { qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->accept(); });
        user.Click("raVoltType2");
        EXPECT_EQ(user.Text("leRegOfs"), "XXh");
        EXPECT_EQ(TypeRegOffset(user, "2Xh"), "");
    });
    // Register Read, offset 0010XXXX compared whole; Type 2.
    EXPECT_EQ(Hex(trigger.buffer.Get(), 137, 152), "00 04 64 01 00 00 00 00 00 20 1B 00 00 FF FB 00");
}

TEST(Svi3Trigger, TheEdgesOfOneLineExcludeTheOtherAndChecksRemoveTheDefaultStart) {
    const auto bytes = [](const Steps& steps) { return Hex(BufferAfter(TrigType::Svi3, steps), 137, 140); };
    EXPECT_EQ(bytes([](const User& user) {
                  user.Click("ckSVDStart");
                  user.Click("ckSVTStart");
                  user.Click("ckSVTEnd");
                  EXPECT_FALSE(user.Find<QCheckBox>("ckSVDStart").isChecked());
              }),
              "30 07 64 01");
    EXPECT_EQ(bytes([](const User& user) { user.Click("ckSVDEnd"); }), "10 05 64 01");
    EXPECT_EQ(bytes([](const User& user) { user.Click("ckTrigSVDErrCRC"); }), "02 05 64 01");
    EXPECT_EQ(bytes([](const User& user) {
                  user.Click("ckEnableCRC");
                  EXPECT_FALSE(user.Find<QWidget>("ckTrigSVTErrCRC").isEnabled());
              }),
              "20 01 64 01");
}

TEST(Svi3Trigger, TheClockCycleChecksReachTheBlockAndDefaultResetsThem) {
    const auto setChecks = [](const char* lastButton) {
        return [lastButton](const User& user) {
            QTimer::singleShot(0, [lastButton] {
                QWidget& dialog = *QApplication::activeModalWidget();
                EXPECT_EQ(dialog.objectName(), "cChkClkCyclesDlg");
                const User checks(dialog);
                checks.Find<QGroupBox>("ckAckClk").setChecked(true);
                checks.Set("spSlaveCnt", 5);
                checks.Find<QGroupBox>("ckInitClk").setChecked(true);
                checks.Set("SlidTimeout", 2);
                checks.Click(lastButton);
            });
            user.Click("BnClkCycleChk");
        };
    };
    TrigParam_Protocol trigger(TrigType::Svi3);
    Edit(trigger, setChecks("bnCancel"));
    EXPECT_EQ(Hex(trigger.buffer.Get(), 137, 140), "20 05 64 01");
    Edit(trigger, setChecks("bnOK"));
    // 600 ns in ticks of 4 ns; ACK and init checks.
    EXPECT_EQ(Hex(trigger.buffer.Get(), 137, 140), "00 2D 96 05");
    EXPECT_EQ(trigger.block.conditionArea[219 - 112], 2);
    Edit(trigger, [](const User& user) {
        user.Click("ckSVTEnd");
        user.Click("raVoltType2");
        user.Click("bnDefault");
    });
    // Checks, timeout and voltage type back to their defaults; the end of SVT packets kept.
    EXPECT_EQ(Hex(trigger.buffer.Get(), 137, 140), "10 07 64 01");
    EXPECT_EQ(trigger.block.conditionArea[219 - 112], 0);
}

TEST(Svi3Trigger, AGivenFieldIsComparedWholeAndASingleFieldReturnsOnlyFromItsOwnMask) {
    using Svi3 = SVI3_ClauseStruct;
    Svi3::Condition address;
    address.packets[Svi3::kSvdLine] = {1, {TypedPattern{"00XXXXb"}}};
    const Svi3::Condition::Match match = address.Encode();
    EXPECT_EQ(std::pair(match.value, match.mask), std::pair(0x400000u, 0xFF0000u));
    Svi3::Condition loaded;
    loaded.Decode(match, address.TypeCode());
    EXPECT_EQ(loaded.packets[Svi3::kSvdLine].fields[0].Shown(6), "00h");

    // A header packet whose mask is not the one that it writes comes back with its address don't care.
    loaded.watchesSvt = true;
    loaded.Decode({0xC5000000, 0xF0000000}, 2 * 1 + 1);
    EXPECT_EQ(loaded.packets[Svi3::kSvtLine].type, 1);
    EXPECT_EQ(loaded.packets[Svi3::kSvtLine].fields[0].Shown(6), "XXh");
}

TEST(Svi3Trigger, ConditionsSixAndSevenKeepTheirTypesOffTheEnableBytes) {
    using Trigger = ClauseTrigger<SVI3_ClauseStruct>;
    ProtocolTrigBlock block{.sampleRate = 250'000'000};
    Trigger trigger = Trigger::Decode(block, kChannels);
    while (trigger.program.AddState(8)) {
    }
    trigger.program.AddCounter();
    trigger.conditions[6].watchesSvt = true;
    trigger.conditions[6].packets[SVI3_ClauseStruct::kSvtLine].type = 5;
    trigger.conditions[7].packets[SVI3_ClauseStruct::kSvdLine].type = 7;
    trigger.Encode(block);
    const auto bytes = [&](int first) {
        return Hex(QByteArray(reinterpret_cast<const char*>(&block), sizeof block), first, first + 1);
    };
    EXPECT_EQ(bytes(222), "0B 0E");
    EXPECT_EQ(bytes(230), "01 FF");
    const Trigger decoded = Trigger::Decode(block, kChannels);
    EXPECT_EQ(decoded.conditions[6].TypeCode(), 11);
    EXPECT_EQ(decoded.conditions[7].TypeCode(), 14);
}

TEST(TriggerDialogs, NoConditionEditorIsSqueezed) {
    const auto check = [](const User& user) {
        const QWidget& editor = *user.Find<QTabWidget>("tabConditions").currentWidget();
        const auto place = [&](const QWidget& widget) {
            return QRect(widget.mapTo(&editor, QPoint(0, 0)), widget.size());
        };
        for (const QWidget* field : editor.findChildren<QWidget*>()) {
            // The line edit inside a spin box is the spin box's own business.
            if (field->isVisible() && !field->objectName().startsWith("qt_") &&
                (qobject_cast<const QLineEdit*>(field) || qobject_cast<const QAbstractSpinBox*>(field))) {
                EXPECT_GE(field->height(), field->minimumSizeHint().height()) << qPrintable(field->objectName());
                EXPECT_TRUE(editor.rect().contains(place(*field))) << qPrintable(field->objectName());
            }
        }
        for (const QLabel* label : editor.findChildren<QLabel*>(QRegularExpression("^label_[DS]A$"))) {
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
            for (const QLineEdit* field : editor.findChildren<QLineEdit*>(QRegularExpression("^in_[DS]A"))) {
                EXPECT_FALSE(place(*label).intersects(place(*field))) << qPrintable(field->objectName());
            }
        }
    };
    for (const qint32 code : kClauseBuses) {
        SCOPED_TRACE(code);
        TrigParam_Protocol trigger(code);
        Edit(trigger, check);
    }
    TrigParam_Protocol t1s(TrigType::TenBaseT1s);
    Edit(t1s, [&](const User& user) {
        user.Choose("cbDataType", "IPv4 ");
        check(user);
    });
}

TEST(LinTrigger, SplitsBitTimesAndPacksTheProtectedIdentifier) {
    TrigParam_Protocol trigger(TrigType::Lin);
    Edit(trigger, [](const User& user) {
        user.Choose("cbDataRate", "600");
        user.Choose("cbLinVersion", "LIN 2.2");
        user.Type("edID_Value", "3Ch");
        user.Type("edParity", "11b");
        user.Set("spDataSize", 3);
        EXPECT_FALSE(user.Find<QWidget>("edData_Value4").isEnabled());
        user.Set("spDataSize", 8);
        user.Type("edData_Value1", "A5h");
    });
    QByteArray buffer = trigger.buffer.Get();
    // 416,667 samples a bit: 16 bits, then 3.
    EXPECT_EQ(Hex(buffer, 139, 141), "9B 5B 06");
    // Both compared, length 8; identifier 3Ch with both parity bits.
    EXPECT_EQ(Hex(buffer, 145, 148), "1F FC FF A5");
    EXPECT_EQ(Hex(buffer, 156, 157), "FF 00");

    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Text("edParity"), "3h");
        user.Choose("cbDataRate", "300");
    });
    // 833,333 samples do not fit: the bit time saturates, its half still fits.
    EXPECT_EQ(Hex(trigger.buffer.Get(), 139, 144), "FF FF 07 9B 5B 06");

    Edit(trigger, [](const User& user) {
        user.Choose("cbDataRate", "fast");
        ExpectRefusedThenEmpty(user, "cbDataRate");
        user.Choose("cbDataRate", "1,5 M");
    });
    // 1.5 Mbit/s: 166.67 samples, rounded to 167, and its half.
    EXPECT_EQ(Hex(trigger.buffer.Get(), 139, 144), "A7 00 00 53 00 00");
}

TEST(SentTrigger, PacksOnlyTheComparedNibblesAndDropsWhatThe2008EditionLacks) {
    TrigParam_Protocol trigger(TrigType::Sent);
    Edit(trigger, [](const User& user) {
        user.Set("spNumOfNibbles", 6);
        for (int nibble = 1; nibble <= 6; ++nibble) {
            user.Type(QStringLiteral("edNumDat%1").arg(nibble), QStringLiteral("%1h").arg(nibble));
        }
        user.Choose("cbPause", "ON");
        user.Click("ckTrigFastCrcErr");
    });
    QByteArray buffer = trigger.buffer.Get();
    // The pause and the CRC errors; then four nibbles in the first group, two in the second, the first nibble highest.
    EXPECT_EQ(Hex(buffer, 142, 143), "1C 80");
    EXPECT_EQ(Hex(buffer, 152, 161), "04 34 12 FF FF 02 56 00 FF 00");

    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Text("edNumDat6"), "6h");
        user.Choose("cbVerSENT", "2008");
        EXPECT_FALSE(user.Find<QWidget>("cbPause").isEnabled());
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 142, 143), "04 80");
    Edit(trigger, [](const User& user) { EXPECT_EQ(user.Find<QComboBox>("cbPause").currentText(), "OFF"); });

    buffer = BufferAfter(TrigType::Sent, [](const User& user) {
        user.Set("spNumOfNibbles", 5);
        user.Type("edNumDat1", "1h");
        user.Choose("cbMsgFormat", "Enhanc.");
        user.Type("edMsgID", "A5h");
        user.Type("edDat", "1234h");
    });
    EXPECT_EQ(Hex(buffer, 141, 141), "56");
    EXPECT_EQ(Hex(buffer, 145, 150), "A5 FF 34 12 FF FF");
    // The five nibbles stay counted, and compare nothing.
    EXPECT_EQ(Hex(buffer, 152, 161), "04 00 00 00 00 01 00 00 00 00");
}

TEST(SentTrigger, ANibbleInErrorStopsOkWithTheFieldAndWhatItTakes) {
    const QString takes =
        "This is no value of 4 bits.\nType it in binary with a \"b\" (1010b), in hexadecimal with an \"h\" (Ah), with "
        "X for bits of any value (10X1b, Xh), or as a decimal number from 0 to 15.";
    TrigParam_Protocol trigger(TrigType::Sent);
    Edit(trigger, [&](const User& user) {
        user.Set("spNumOfNibbles", 1);
        // What the tip names is taken; "F" and "1010" were red, yet OK stored them as don't care.
        for (const char* taken : {"Ah", "1010b", "5", "12", "10X1b", "Xh"}) {
            user.Type("edNumDat1", taken);
            EXPECT_TRUE(user.Find<QWidget>("edNumDat1").toolTip().isEmpty()) << taken;
        }
        for (const char* refused : {"F", "1010", "0101"}) {
            user.Type("edNumDat1", refused);
            EXPECT_EQ(user.Find<QWidget>("edNumDat1").toolTip().toStdString(), takes.toStdString()) << refused;
            EXPECT_EQ(ClickPastMessage(user, "bnOK").toStdString(),
                      ("\"#1~4\" cannot be taken: " + takes + "\nMend it, or leave with Cancel.").toStdString());
        }
        user.Type("edNumDat1", "Fh");
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 153, 153), "0F");

    // A field of a condition in another state is brought to the front; one of a condition that no state holds is not
    // sent and holds nobody up.
    Edit(trigger, [&](const User& user) {
        user.Click("bnAddState");
        user.Set("spNumOfNibbles", 1);
        user.Type("edNumDat1", "F");
        QWidget& field = user.Find<QWidget>("edNumDat1");
        user.Click("bnState1");
        EXPECT_FALSE(field.isVisible());
        EXPECT_FALSE(ClickPastMessage(user, "bnOK").isEmpty());
        EXPECT_TRUE(field.isVisible());
        user.Click("bnDeleteState");
    });
}

TEST(EspiTrigger, TakesNoTwoLinesOnOneInput) {
    TrigParam_Protocol trigger(TrigType::Espi);
    QString refusal;
    Edit(
        trigger, [](const User& user) { user.Set("spSCLK", user.Find<QSpinBox>("spCS").value()); }, "bnOK", &refusal);
    EXPECT_EQ(refusal,
              "\"SCLK\" cannot be taken: CS# and SCLK are on the same input; each needs one of its own.\n"
              "Mend it, or leave with Cancel.");
    Edit(trigger, [](const User& user) { user.Set("spSCLK", 3); });
    EXPECT_EQ(trigger.channels.Get().value(ESPI_ClauseStruct::kClock), 3);
}

TEST(BissCTrigger, LaysCommandsAndRegistersIntoTheControlField) {
    const auto record = [](const Steps& steps) { return Hex(BufferAfter(TrigType::BissC, steps), 145, 168); };
    const std::string command = record([](const User& user) {
        user.Choose("cbCTS", "Commands(0h)");
        user.Type("leIDS", "A5h");
        user.Choose("cbCMD", "02h");
    });
    EXPECT_EQ(command.substr(0, 11), "96 02 FF 83");
    const std::string registers = record([](const User& user) {
        user.Choose("cbCTS", "Register Communication(1h)");
        user.Type("leIDS", "7Fh");
        user.Choose("cbCMD", "03h");
        user.Choose("cbDataSize", "3");
        user.Type("edData", "11h");
        user.Type("edData_3", "3Xh");
    });
    EXPECT_EQ(registers.substr(0, 11), "FF 81 FF 83");
    EXPECT_EQ(registers.substr(3 * 7), "03 11 00 30 00 00 00 00 00 FF 00 F0 00 00 00 00 00");

    TrigParam_Protocol trigger(TrigType::BissC);
    Edit(trigger, [](const User& user) { user.Set("leBitLength", 300); });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 141, 141), "FF");
}

TEST(ProfiBusTrigger, EachDelimiterHasItsFieldsAndSlowRatesSaturate) {
    TrigParam_Protocol trigger(TrigType::Profibus);
    Edit(trigger, [](const User& user) {
        user.Choose("cbDataRate", "1200");
        user.Choose("cbSDSel", "SD3");
        EXPECT_EQ(user.Text("lb_4") + user.Text("lb_11") + user.Text("ed_13"), "DU 0+DU 7+16h");
        user.Type("ed_3", "12h");
        user.Type("ed_4", "12h");
        user.Type("ed_6", "34h");
    });
    QByteArray buffer = trigger.buffer.Get();
    EXPECT_EQ(Hex(buffer, 137, 140), "FF 7F FF 7F");
    // SD3 with three header fields; FC 12h; three data bytes, the middle one not compared.
    EXPECT_EQ(Hex(buffer, 144, 146), "A2 FF 03");
    EXPECT_EQ(Hex(buffer, 149, 149) + Hex(buffer, 154, 154), "12FF");
    EXPECT_EQ(Hex(buffer, 158, 161), "03 12 00 34");
    EXPECT_EQ(Hex(buffer, 167, 174), "FF 00 FF 00 00 00 00 00");

    Edit(trigger, [](const User& user) {
        user.Choose("cbSDSel", "SD4");
        EXPECT_FALSE(user.Dialog().findChild<QWidget*>("ckAnyOfs")->isVisible());
    });
    // FC keeps its bytes; only the count says that SD4 has two header fields.
    EXPECT_EQ(Hex(trigger.buffer.Get(), 144, 146) + Hex(trigger.buffer.Get(), 149, 149), "DC FF 0212");
}

TEST(TriggerDialogs, ControlsHaveTheNamesAndTitlesOfTheirForms) {
    TrigParam_Protocol aux(TrigType::DpAux);
    Edit(aux, [](const User& user) { user.Set("spAuxCh", 3); });
    EXPECT_EQ(aux.channels.Get(), QList<qint32>{3});
    for (const qint32 code : {TrigType::Dali, TrigType::DpAux}) {
        TrigParam_Protocol trigger(code);
        Edit(trigger,
             [](const User& user) { EXPECT_TRUE(user.Find<QLineEdit>("leDatRate").alignment() & Qt::AlignRight); });
    }

    TrigParam_Protocol mdio(TrigType::Mdio);
    Edit(mdio, [](const User& user) {
        EXPECT_EQ(user.Find<QGroupBox>("frame").title() + " " + user.Find<QGroupBox>("frame_2").title(),
                  "PHYADR (P) REGADR (R)");
    });

    TrigParam_Protocol lin(TrigType::Lin);
    Edit(lin, [](const User& user) {
        for (const char* field : {"edID_Value", "edParity"}) {
            user.Type(field, "000000000001b");
            EXPECT_EQ(user.Text(field), "00000000") << field;
        }
    });

    TrigParam_Protocol t1s(TrigType::TenBaseT1s);
    Edit(t1s, [](const User& user) {
        EXPECT_EQ(user.Find<QGroupBox>("gbRaw").title(), "Raw Data");
        // Five dashes between the six bytes of each address.
        const QWidget& editor = *user.Find<QTabWidget>("tabConditions").currentWidget();
        EXPECT_EQ(std::ranges::count_if(editor.findChildren<QLabel*>(),
                                        [](const QLabel* label) { return label->isVisible() && label->text() == "-"; }),
                  10);
        user.Choose("cbDataType", "IPv4 ");
        EXPECT_EQ(user.Find<QGroupBox>("gbIPv4").title(), "IPv4");
    });
}

TEST(XBaseT1sTrigger, ComparesIpv4AddressesWholeAtTheirOffset) {
    TrigParam_Protocol trigger(TrigType::TenBaseT1s);
    Edit(trigger, [](const User& user) {
        user.Choose("cbDataType", "IPv4 ");
        for (const auto& [field, text] :
             {std::pair{"Input_D1_IP", "192"}, {"Input_D2_IP", "168"}, {"Input_D3_IP", "0"}, {"Input_D4_IP", "1"}}) {
            user.Type(field, text);
        }
        user.Set("sp1stPos", 21);
    });
    QByteArray buffer = trigger.buffer.Get();
    // 21 ns is 5 periods of 4 ns.
    EXPECT_EQ(Hex(buffer, 141, 141), "05");
    // Offset 12 in force, eight bytes compared: source 192.168.0.1, destination 0.0.0.0.
    EXPECT_EQ(Hex(buffer, 181, 191), "0C 80 08 C0 A8 00 01 00 00 00 00");
    EXPECT_EQ(Hex(buffer, 192, 199), "FF FF FF FF FF FF FF FF");

    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Text("Input_D1_IP") + "." + user.Text("Input_D4_IP"), "192.1");
        EXPECT_EQ(user.Text("sp1stPos"), "20");
        user.Choose("cbDataType", "Raw Data");
        user.Find<QGroupBox>("cbOffset").setChecked(true);
        user.Set("spOfs", 1499);
        EXPECT_EQ(user.Text("label_D1"), "Byte 1500");
        for (int byte = 1; byte <= 8; ++byte) {
            user.Type(QStringLiteral("Input_D%1").arg(byte), byte == 3 ? "1Fh" : "");
        }
    });
    buffer = trigger.buffer.Get();
    // The offset's bits 8-10 share a byte with its flag; one byte compared.
    EXPECT_EQ(Hex(buffer, 181, 183), "DB 85 01");
    EXPECT_EQ(Hex(buffer, 194, 194), "FF");
}

TEST(MdioTrigger, SendsOperandsAndNegationForEachOperator) {
    const auto record = [](const Steps& steps) { return Hex(BufferAfter(TrigType::Mdio, steps), 140, 148); };
    EXPECT_EQ(record([](const User& user) {
                  user.Choose("cbST", "01 (Clause22)");
                  user.Choose("cbOP", "10 (Read)");
                  user.Type("edPhyAdr1", "01h");
              }),
              "34 01 1F 00 00 00 00 00 00");
    const auto phyAddress = [&](const char* op, const char* first, const char* second) {
        return record([&](const User& user) {
                   user.Choose("cbPhyAdrRange", op);
                   user.Type("edPhyAdr1", first);
                   if (second != nullptr) {
                       user.Type("edPhyAdr2", second);
                   }
               })
            .substr(3, 5);
    };
    EXPECT_EQ(phyAddress("In Range", "2", "5"), "02 05");
    EXPECT_EQ(phyAddress("Not In Range", "2", "5"), "82 05");
    EXPECT_EQ(phyAddress("=", "1XX0Xb", nullptr), "10 12");
    EXPECT_EQ(phyAddress("<=", "3", nullptr), "83 1F");

    TrigParam_Protocol trigger(TrigType::Mdio);
    Edit(trigger, [](const User& user) {
        user.Set("spIdleBit", 128);
        user.Choose("cbRegAdrRange", "Not In Range");
        user.Type("edRegAdr1", "4");
        user.Type("edRegAdr2", "9");
        user.Type("edData_Value1", "12XXh");
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 138, 138), "7F");
    EXPECT_EQ(Hex(trigger.buffer.Get(), 143, 148), "84 09 12 00 FF 00");
    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Text("lbRegAdrRange1") + "|" + user.Text("lbRegAdrRange2"), "R >|OR  R <");
        EXPECT_EQ(user.Text("edRegAdr2"), "09h");
    });
}

TEST(MiiTrigger, SendsEveryLineAndTheTypeAndComparesTheDirection) {
    TrigParam_Protocol trigger(TrigType::Mii);
    Edit(trigger);
    QByteArray buffer = trigger.buffer.Get();
    // The default lines, those above the last of 16 channels on it.
    EXPECT_EQ(Hex(buffer, 8, 30), "00 05 06 07 01 02 03 04 08 09 0A 0B 0C 0F 0F 0D 0E 0F 0F 0F 0F 0F 0F");
    EXPECT_TRUE(IsZero(buffer.mid(31, 17)));
    EXPECT_EQ(trigger.channels.Get().size(), 40);

    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Find<QComboBox>("cbMIIType").count(), 2);
        user.Click("ckStart");
        user.Choose("cbMIIType", "RMII");
        EXPECT_FALSE(user.Find<QWidget>("ckStart").property("checked").toBool());
        EXPECT_FALSE(user.Find<QWidget>("spTX_ER").isEnabled());
        QTimer::singleShot(0, [] {
            const User lines(*QApplication::activeModalWidget());
            EXPECT_FALSE(lines.Dialog().findChild<QWidget*>("spTX_D2")->isVisible());
            lines.Set("spTX_D0", 9);
            lines.Click("bnOK");
        });
        user.Click("bnDataPin");
        user.Click("raRX");
        user.Find<QGroupBox>("cbOffset").setChecked(true);
        user.Set("spOfs", 1499);
        user.Type("Input_D3", "1Fh");
        user.Type("in_DA1", "1XXX0000b");
    });
    buffer = trigger.buffer.Get();
    EXPECT_EQ(Hex(buffer, 12, 12), "09");
    EXPECT_EQ(Hex(buffer, 137, 139), "00 00 08");
    // RX; the first address byte; offset 1499 in force; one data byte compared.
    EXPECT_EQ(Hex(buffer, 144, 145) + " " + Hex(buffer, 151, 151), "01 80 8F");
    EXPECT_EQ(Hex(buffer, 173, 175), "DB 85 01");
    EXPECT_EQ(Hex(buffer, 178, 178) + " " + Hex(buffer, 186, 186), "1F FF");
}

bool IsShown(const User& user, const QString& name) {
    const QList<QWidget*> widgets = user.Dialog().findChildren<QWidget*>(name);
    return std::ranges::any_of(widgets, &QWidget::isVisible);
}

TEST(UsbPdTrigger, SendsTheOrderedSetAndTheDataObjectAtItsPosition) {
    QByteArray buffer = BufferAfter(TrigType::UsbPd, [](const User& user) {
        user.Choose("cbSOPType", "Hard Reset");
        user.Type("leMsgHeader", "0XXXh");
        EXPECT_FALSE(IsShown(user, "edData_Value1"));
        user.Set("spDatObjOfs", 2);
        user.Type("leDatObj", "XXXX1234h");
    });
    // Data-object mode at byte 4 x 2; the header's top nibble compared as 0; the data most significant byte first.
    EXPECT_EQ(Hex(buffer, 144, 165), "08 40 34 33 FF FF 00 00 00 F0 00 00 00 00 00 00 12 34 00 00 FF FF");
    EXPECT_EQ(Hex(buffer, 142, 142), "82");
    EXPECT_EQ(
        Hex(BufferAfter(TrigType::UsbPd, [](const User& user) { user.Choose("cbSOPType", "Hard Reset"); }), 144, 149),
        "00 40 34 33 FF FF");
}

TEST(UsbPdTrigger, AnExtendedHeaderComparesDataBytesAtAFixedOffset) {
    TrigParam_Protocol trigger(TrigType::UsbPd);
    const auto typeBytes = [](const User& user) {
        user.Type("leMsgHeader", "8XXXh");
        user.Click("ckFixOfs");
        user.Set("spOffset", 10);
        EXPECT_EQ(user.Text("lbD0") + user.Text("lbD3"), "1013");
        for (const auto& [edit, text] : {std::pair{"edData_Value1", "12h"},
                                         {"edData_Value2", "XXh"},
                                         {"edData_Value3", "34h"},
                                         {"edData_Value4", "XXh"}}) {
            user.Type(edit, text);
        }
        user.Type("leExtMsgHeader", "XX5Ah");
        user.Click("ckSOP");
        user.Click("ckCRC32Error");
    };
    Edit(trigger, typeBytes);
    const QByteArray buffer = trigger.buffer.Get();
    EXPECT_EQ(Hex(buffer, 142, 143), "C0 01");
    EXPECT_EQ(Hex(buffer, 144, 165), "0A 10 00 00 00 00 00 80 00 F0 5A 00 FF 00 12 00 34 00 FF 00 FF 00");

    // Reopened, it shows what was typed; Default clears the fixed position too.
    Edit(trigger, [](const User& user) {
        EXPECT_TRUE(user.Find<QAbstractButton>("ckFixOfs").isChecked());
        EXPECT_EQ(user.Text("spOffset") + user.Text("edData_Value3") + user.Text("edData_Value2"), "1034hXXh");
    });
    EXPECT_EQ(trigger.buffer.Get().toHex(), buffer.toHex());
    Edit(trigger, [](const User& user) {
        user.Click("bnDefault");
        user.Type("leMsgHeader", "8XXXh");
        EXPECT_FALSE(user.Find<QAbstractButton>("ckFixOfs").isChecked());
        EXPECT_FALSE(IsShown(user, "lbD0"));
    });
    // Without a fixed position the offset is 0.
    EXPECT_EQ(Hex(trigger.buffer.Get(), 144, 145), "00 10");
}

TEST(UsbPdTrigger, TimesItsBitsFromTheRateAndRefusesOneThatIsNone) {
    const struct {
        const char* rate;
        const char* shown;
        const char* timing;
    } cases[] = {
        // 125 and 62.5 samples; 6250 / 63 quarters in 25 us.
        {"1000", "1000", "7D 00 3F 00 63"},
        // With the unit that the field names; it was taken, and the default of 300 sent.
        {"1000 kbps", "1000", "7D 00 3F 00 63"},
        // 125000 samples do not fit in 10 bits; 6250 / 1023 = 6.
        {"1", "1", "FF 03 FF 03 06"},
    };
    for (const auto& [rate, shown, timing] : cases) {
        TrigParam_Protocol trigger(TrigType::UsbPd);
        Edit(trigger, [&](const User& user) { user.Type("leDatRate", rate); });
        EXPECT_EQ(Hex(trigger.buffer.Get(), 137, 141), timing) << rate;
        Edit(trigger, [&](const User& user) { EXPECT_EQ(user.Text("leDatRate"), shown); });
        EXPECT_EQ(Hex(trigger.buffer.Get(), 137, 141), timing) << rate;
    }
    // A rate that is none, or more than the field holds, was sent as the default or cut to 4000000 kbps unseen.
    for (const auto& [rate, reason] : {std::pair("fast", "This is not a number."),
                                       {"0", "The rate is out of range (1 to 4000000 kbps)."},
                                       {"99999999999", "The rate is out of range (1 to 4000000 kbps)."}}) {
        TrigParam_Protocol trigger(TrigType::UsbPd);
        QString refusal;
        Edit(
            trigger, [&](const User& user) { user.Type("leDatRate", rate); }, "bnOK", &refusal);
        EXPECT_TRUE(refusal.contains(reason)) << rate << ": " << refusal.toStdString();
        EXPECT_FALSE(trigger.block.flags & ProtocolTrigBlock::kApplied) << rate;
    }
}

TEST(Usb11Trigger, ComparesThePidAndTheAddressWithEachOperator) {
    const auto record = [](const Steps& steps) { return Hex(BufferAfter(TrigType::Usb11, steps), 145, 163); };
    EXPECT_EQ(record([](const User& user) { user.Choose("cbPIDSel", "SETUP"); }),
              "00 FD 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    const auto address = [&](const char* op, const char* first, const char* second) {
        return record([&](const User& user) {
                   user.Choose("cbAddrRange", op);
                   user.Type("edAddress_1", first);
                   if (second != nullptr) {
                       EXPECT_EQ(user.Text("lbAddrRange2"), op == std::string("In Range") ? "< A <" : "OR  A <");
                       user.Type("edAddress_2", second);
                   }
               })
            .substr(21, 5);
    };
    EXPECT_EQ(address("=", "05h", nullptr), "05 7F");
    EXPECT_EQ(address("!=", "05h", nullptr), "85 7F");
    EXPECT_EQ(address(">=", "05h", nullptr), "05 7F");
    EXPECT_EQ(address("<=", "05h", nullptr), "85 7F");
    EXPECT_EQ(address("In Range", "10h", "20h"), "10 20");
    EXPECT_EQ(address("Not In Range", "10h", "20h"), "90 20");

    TrigParam_Protocol trigger(TrigType::Usb11);
    Edit(trigger, [](const User& user) {
        user.Type("edAddress_1", "0Xh");
        user.Type("edFrameNum", "7FFh");
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 148, 153), "FF 07 FF 07 00 70");
    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Text("lbAddrRange1"), "A =");
        EXPECT_FALSE(IsShown(user, "edAddress_2"));
        EXPECT_EQ(user.Text("edAddress_1") + user.Text("edFrameNum"), "0Xh7FFh");
    });
}

TEST(Usb11Trigger, CountsTheDataBytesUpToTheLastGivenAtAnyOrAFixedOffset) {
    TrigParam_Protocol trigger(TrigType::Usb11);
    Edit(trigger, [](const User& user) { user.Type("edData_Value1", "12h"); });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 140, 140), "80");
    EXPECT_EQ(Hex(trigger.buffer.Get(), 154, 163), "00 01 12 00 00 00 FF 00 00 00");

    Edit(trigger, [](const User& user) {
        user.Type("edData_Value1", "XXh");
        user.Type("edData_Value3", "34h");
        user.Click("raFixPos");
        user.Set("spOffset", 5);
        EXPECT_EQ(user.Text("lbD0") + " " + user.Text("lbD3"), "5 8");
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 154, 163), "05 83 00 00 34 00 00 00 FF 00");
    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Text("spOffset"), "5");
        user.Click("raAnyPos");
        EXPECT_FALSE(IsShown(user, "lbD0"));
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 154, 155), "00 03");
}

TEST(Usb11Trigger, EachCheckBoxAndTheSpeedHaveTheirBit) {
    const struct {
        const char* box;
        int byte;
        const char* bits;
    } cases[] = {
        {"ckIdleState", 140, "02"},  {"ckBusIdle", 140, "04"},     {"ckSe0Frame", 140, "08"}, {"ckEndFrame", 140, "10"},
        {"ckStartFrame", 140, "40"}, {"ckBitstuffErr", 141, "01"}, {"ckEopError", 141, "02"}, {"ckCRC16Err", 141, "04"},
        {"ckCRC5Err", 141, "08"},    {"ckPidErr", 141, "10"},
    };
    for (const auto& [box, byte, bits] : cases) {
        const QByteArray buffer = BufferAfter(TrigType::Usb11, [&](const User& user) { user.Click(box); });
        EXPECT_EQ(Hex(buffer, 140, 141), byte == 140 ? std::string(bits) + " 00" : "00 " + std::string(bits)) << box;
    }
    TrigParam_Protocol trigger(TrigType::Usb11);
    Edit(trigger, [](const User& user) { user.Choose("cbSpeed", "Low Speed"); });
    // The bit times are those of low speed at either speed.
    EXPECT_EQ(Hex(trigger.buffer.Get(), 137, 139), "A7 53 01");
    Edit(trigger, [](const User& user) { EXPECT_EQ(user.Find<QComboBox>("cbSpeed").currentText(), "Low Speed"); });
}

TEST(LpcTrigger, EachCycleTypeShowsItsFrameAndSendsItsFields) {
    QByteArray buffer = BufferAfter(TrigType::Lpc, [](const User& user) {
        user.Choose("cbCycleType", "I/O Read");
        QStringList clocks;
        for (int row = 0; row < kLpcRows; ++row) {
            const auto* label = user.Dialog().findChild<QLabel*>(QStringLiteral("lbClkNum%1").arg(row));
            if (label->isVisible()) {
                clocks.append(label->text());
            }
        }
        EXPECT_EQ(clocks.join(' '), "1 1 4 2 1 2");
        EXPECT_EQ(user.Text("edFixed1"), "000Xb");
        EXPECT_EQ(user.Text("edField2"), "XXXXh");
        EXPECT_FALSE(user.Find<QWidget>("edData1").isEnabled());
        user.Type("edField2", "80h");
    });
    EXPECT_EQ(Hex(buffer, 141, 152), "F0 E0 00 00 80 00 00 00 FF FF 00 00");
    EXPECT_EQ(Hex(buffer, 153, 162), "00 00 00 00 00 00 00 00 00 00");

    // Boxes beyond the data's length compare nothing, whatever they hold.
    buffer = BufferAfter(TrigType::Lpc, [](const User& user) {
        user.Choose("cbCycleType", "DMA Read");
        user.Choose("cbSize", "0000b 8Bits");
        for (const char* box : {"edData0", "edData1", "edData2", "edData3"}) {
            user.Find<QLineEdit>(box).setText("A5h");
        }
        user.Find<QLineEdit>("edField6").setText("1XXXb");
        user.Click("bnCompare");
    });
    EXPECT_EQ(Hex(buffer, 140, 162), "02 F0 E8 F0 88 FF FF FF FF 00 00 00 00 00 01 A5 00 00 00 FF 00 00 00");

    buffer = BufferAfter(TrigType::Lpc, [](const User& user) {
        user.Choose("cbCycleType", "Firmware Memory Read");
        EXPECT_EQ(user.Text("lbClkNum6"), "8");
        user.Choose("cbMSize", "0000b 1Byte");
        EXPECT_EQ(user.Text("lbClkNum6"), "2");
        user.Choose("cbMSize", "0111b 128Bytes");
        EXPECT_TRUE(user.Find<QWidget>("edData3").isEnabled());
        user.Type("edField2", "123456Gh");
        ExpectRefusedThenEmpty(user, "edField2");
        user.Type("edData3", "0Fh");
        for (int click = 0; click < 3; ++click) {
            user.Click("bnCompare");
        }
    });
    EXPECT_EQ(Hex(buffer, 140, 162), "06 FD 00 F7 00 00 00 00 00 00 00 00 00 00 04 00 00 00 0F 00 00 00 FF");
}

TEST(LpcTrigger, ListsAndSettingsReopenAsTheyWereAndDefaultResetsTheComparison) {
    TrigParam_Protocol trigger(TrigType::Lpc);
    Edit(trigger, [](const User& user) {
        user.Choose("cbClockEdge", "Falling Edge");
        user.Click("ckStartError");
        user.Click("ckAUX");
        user.Choose("cbCycleType", "Bus Master 1 - Memory Write");
        user.Choose("cbSize", "1111b");
        user.Click("bnCompare");
    });
    QByteArray buffer = trigger.buffer.Get();
    EXPECT_EQ(Hex(buffer, 137, 144), "41 40 00 C2 F3 E6 FF 00");
    EXPECT_EQ(reinterpret_cast<const quint8*>(&trigger.block)[120], 1);
    // The AUX channel is sent whether AUX is on or not.
    EXPECT_EQ(trigger.channels.Get().value(6), 6);
    EXPECT_EQ(buffer[14], BufferAfter(TrigType::Lpc, {})[14]);

    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Find<QComboBox>("cbSize").currentText(), "1111b");
        EXPECT_TRUE(user.Find<QWidget>("spAUX").isEnabled());
    });
    EXPECT_EQ(trigger.buffer.Get().toHex(), buffer.toHex());

    Edit(trigger, [](const User& user) {
        user.Click("bnDefault");
        user.Choose("cbCycleType", "I/O Read");
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 137, 141), "01 00 00 00 F0");

    // A cycle type beyond the list is read as a start of frame.
    reinterpret_cast<quint8*>(&trigger.block)[112] = 17;
    Edit(trigger, [](const User& user) { EXPECT_EQ(user.Find<QComboBox>("cbCycleType").currentIndex(), 0); });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 140, 141), "00 00");
}

TEST(MiniLedTrigger, SendsThePatternLastByteFirstAndReopensItAsTyped) {
    const struct {
        bool shift;
        const char* sum;
    } cases[] = {{false, "0F 00"}, {true, "12 00"}};
    for (const auto& [shift, sum] : cases) {
        TrigParam_Protocol trigger(TrigType::MiniLed);
        Edit(trigger, [&](const User& user) {
            user.Type("edData_2", "5a");
            if (shift) {
                user.Click("ckShift");
                user.Type("leShift", "3");
            }
        });
        const QByteArray buffer = trigger.buffer.Get();
        EXPECT_EQ(Hex(buffer, 153, 154) + " | " + Hex(buffer, 156, 157) + " | " + Hex(buffer, 172, 173),
                  std::string(sum) + " | 5A 00 | FF 00");
        // The leading don't-care word stays where it was typed.
        Edit(trigger, [&](const User& user) {
            EXPECT_EQ(user.Text("edData") + user.Text("edData_2") + user.Text("leShift"), shift ? "XX5A3" : "XX5A0");
        });
        EXPECT_EQ(trigger.buffer.Get().toHex(), buffer.toHex());
    }

    // A block that does not keep the pattern's length starts it at its first compared byte.
    TrigParam_Protocol trigger(TrigType::MiniLed);
    Edit(trigger, [](const User& user) { user.Type("edData_2", "5A"); });
    trigger.block.conditionArea[178 - 112] = 0;
    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Text("edData") + user.Text("edData_2") + user.Text("leShift"), "5AXX8");
    });
}

TEST(MiniLedTrigger, WordsFollowTheirSizeAndTheShiftAndEdgesStayInTheirFields) {
    TrigParam_Protocol trigger(TrigType::MiniLed);
    Edit(trigger, [](const User& user) {
        user.Choose("cbSize", "13");
        EXPECT_EQ(user.Text("edData_16"), "XXXX");
        const QList<QLineEdit*> edits =
            user.Find<QWidget>("gbData").findChildren<QLineEdit*>(QRegularExpression("^edData"));
        EXPECT_EQ(std::ranges::count_if(edits, &QWidget::isEnabled), 9);
        user.Type("edData", "1fffx");
        EXPECT_EQ(user.Text("edData"), "1FFF");
        // Thirteen bits have one bit before the first full digit.
        user.Type("edData_2", "2");
        EXPECT_EQ(user.Find<QWidget>("edData_2").palette().text().color(), Qt::red);
        user.Type("edData_2", "1");
        user.Click("ckShift");
        QLineEdit& shift = user.Find<QLineEdit>("leShift");
        shift.clear();
        QTest::keyClicks(&shift, "5000");
        EXPECT_EQ(user.Text("leShift"), "4096");
        user.Find<QGroupBox>("gbCmd").setChecked(true);
        user.Set("sbClk", 99);
    });
    const QByteArray buffer = trigger.buffer.Get();
    // Fourteen bits compared, all ones: two bytes, the last first, ending at bit 15 after 4096 shifted ones.
    EXPECT_EQ(Hex(buffer, 152, 155), "08 0F 10 3F");
    EXPECT_EQ(Hex(buffer, 156, 159) + " | " + Hex(buffer, 172, 175), "FC FF 00 00 | FC FF 00 00");
    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Text("edData") + " " + user.Text("edData_2") + " " + user.Text("sbClk"), "1FFF 1XXX 63");
        user.Find<QGroupBox>("gbData").setChecked(false);
        EXPECT_EQ(user.Find<QComboBox>("cbSize").currentText() + user.Text("leShift") + user.Text("edData"), "80XX");
        EXPECT_FALSE(user.Find<QAbstractButton>("ckShift").isChecked());
        user.Find<QGroupBox>("gbCmd").setChecked(false);
        EXPECT_EQ(user.Text("sbClk"), "1");
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 152, 156), "00 00 00 00 00");
}

TEST(MiniLedTrigger, PlacesTheSamplingPhasesInTheDclkPeriod) {
    const struct {
        const char* multiply;
        int delay;
        const char* bytes;  ///< 344-354
    } cases[] = {
        // 50 ns a period, four phases of 12.5 ns, in 4 ns ticks.
        {"4", 0, "80 00 00 03 06 09 00 00 00 00 41"},
        // 20 ns early: -5 ticks, the 27th of 32.
        {"1", -5, "80 1B 1B 00 00 00 00 00 00 00 01"},
    };
    for (const auto& [multiply, delay, bytes] : cases) {
        TrigParam_Protocol trigger(TrigType::MiniLed);
        Edit(trigger, [&](const User& user) {
            user.Choose("cbMulti", multiply);
            user.Set("sbDelay", delay);
        });
        EXPECT_EQ(Hex(trigger.buffer.Get(), 137, 147), bytes) << multiply;
    }

    TrigParam_Protocol trigger(TrigType::MiniLed);
    Edit(trigger, [](const User& user) {
        user.Click("ckDDR");
        EXPECT_FALSE(user.Find<QWidget>("cbLatch").isEnabled());
        user.Choose("cbMulti", "8");
        EXPECT_FALSE(user.Find<QAbstractButton>("ckDDR").isChecked());
        EXPECT_FALSE(user.Find<QWidget>("ckDDR").isEnabled());
        user.Choose("cbLatch", "Falling");
        user.Type("leDClkRate", "12.5");
    });
    // The latch edge is kept for the dialog only.
    EXPECT_EQ(std::tuple(trigger.block.conditionArea[121 - 112], Hex(trigger.buffer.Get(), 137, 137)),
              std::tuple(quint8{1}, std::string("80")));
    QString refusal;
    Edit(
        trigger,
        [](const User& user) {
            EXPECT_EQ(user.Text("leDClkRate"), "12.5");
            user.Type("leDClkRate", "none");
        },
        "bnOK", &refusal);
    EXPECT_TRUE(refusal.contains("DCLK Rate")) << refusal.toStdString();
    Edit(trigger, [](const User& user) { EXPECT_EQ(user.Text("leDClkRate"), "12.5"); });
}

TEST(SFlashTrigger, EncodesAQuadReadACommandPairAndAnOctalDtrAddress) {
    TrigParam_Protocol trigger(TrigType::SerialFlash);
    Edit(trigger, [](const User& user) {
        user.Choose("cbAddrMode", "Quad Mode");
        EXPECT_EQ(user.Text("lbAddrCycle"), "6 cycles");
        user.Set("spDummyCycle", 6);
        user.Choose("cbDataMode", "Quad Mode");
        user.Type("edData0", "A5h");
        user.Type("edData2", "1Xh");
        user.Type("edCmdA", "9Fh");
    });
    QByteArray buffer = trigger.buffer.Get();
    // Three data bytes up to the last one compared, the last first.
    EXPECT_EQ(Hex(buffer, 140, 160), "40 02 88 9F FF 9F FF 0E 00 00 00 00 00 00 00 00 1A 10 00 A5 00");
    EXPECT_EQ(Hex(buffer, 161, 163), "F0 00 FF");
    const auto* block = reinterpret_cast<const quint8*>(&trigger.block);
    EXPECT_EQ(std::tuple(block[124], block[132], block[156]), std::tuple(6, 24, 3));
    Edit(trigger, [](const User& user) { EXPECT_EQ(user.Text("edData2"), "1Xh"); });
    EXPECT_EQ(trigger.buffer.Get().toHex(), buffer.toHex());

    buffer = BufferAfter(TrigType::SerialFlash, [](const User& user) {
        user.Choose("cbCmdMode", "Octal Mode");
        user.Choose("cbDDRMode", "DTR Mode");
        user.Choose("cbAddrMode", "Octal Mode");
        user.Click("tbAddr32");
        user.Type("edAddr", "12345678h");
        user.Click("tbCmdEqual");
        user.Type("edCmdA", "EEh");
        user.Type("edCmdB", "11h");
    });
    EXPECT_EQ(Hex(buffer, 140, 149), "81 30 A1 EE FF 11 FF 03 78 34");
    EXPECT_EQ(Hex(buffer, 165, 167) + " " + Hex(buffer, 170, 171), "03 56 12 FF FF");
}

TEST(SFlashTrigger, TimesReachTheEngineInItsTicksAndDefaultKeepsTheGlitchMode) {
    TrigParam_Protocol trigger(TrigType::SerialFlash);
    Edit(trigger, [](const User& user) {
        user.Choose("cbGlitchTrig", "Either");
        user.Set("slGlitchTrigTime", 126);
        user.Set("sltSHSL", 31);
        EXPECT_EQ(user.Find<QWidget>("sltSHSL").property("value").toInt(), 30);
        user.Set("sltCLQV", 14);
        EXPECT_EQ(user.Find<QGroupBox>("gbtCLQV").title(), "tCLQV >= 15 ns");
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 137, 139), "3F 7F 1F");
    Edit(trigger, [](const User& user) { user.Click("bnDefault"); });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 137, 139), "38 02 01");
}

TEST(SFlashTrigger, NoSampleRateGivesCountsOfZero) {
    ProtocolTrigBlock block;
    block.sampleRate = 0;
    auto trigger = ClauseTrigger<SFlash_ClauseStruct>::Decode(block, kChannels);
    trigger.settings.glitchMode = SFlash_ClauseStruct::kHigh;
    trigger.Encode(block);
    const auto* bytes = reinterpret_cast<const quint8*>(&block);
    EXPECT_EQ(Hex(QByteArray(reinterpret_cast<const char*>(bytes) + 377, 3), 0, 2), "20 00 00");
}

TEST(SFlashTrigger, AnOldBlockIsConvertedOnceAndItsDataCountHeld) {
    TrigParam_Protocol trigger(TrigType::SerialFlash);
    auto* block = reinterpret_cast<quint8*>(&trigger.block);
    trigger.block.headerValue = 100;
    trigger.block.flags = ProtocolTrigBlock::kApplied;
    const quint8 legacy[] = {0x10, 0x02, 0x02, 0x9F, 0xFF, 0x9F, 0xFF, 32, 1, 2, 3, 4, 0xFF, 0xFF, 0xFF, 0xFF, 48};
    std::copy(std::begin(legacy), std::end(legacy), block + 380);
    // A second, enabled condition, and one whose end count would give more than four bytes.
    std::copy(std::begin(legacy), std::end(legacy), block + 405);
    block[231] = 0x02;
    block[430 + 16] = 200;
    std::copy(std::begin(legacy), std::end(legacy), block + 430);
    block[430 + 16] = 200;

    TrigParam_Protocol once = trigger;
    Edit(once, {}, "bnCancel");
    EXPECT_EQ(once.block.headerValue, 101);
    EXPECT_EQ(std::tuple(once.block.conditionArea[156 - 112], once.block.conditionArea[157 - 112],
                         once.block.conditionArea[158 - 112]),
              std::tuple(2, 2, 4));
    EXPECT_EQ(Hex(once.buffer.Get(), 140, 156), "10 02 02 9F FF 9F FF 20 01 02 03 04 FF FF FF FF 30");
    EXPECT_EQ(Hex(once.buffer.Get(), 183, 186), "10 02 02 9F");

    Edit(trigger, {}, "bnCancel");
    Edit(trigger, {}, "bnCancel");
    EXPECT_EQ(trigger.block, once.block);
}

TEST(LaTrigSingle, HasOneEdgeAtMostAndSendsItsMasks) {
    TrigParam_Protocol trigger(TrigType::LaEdge);
    Edit(trigger, [](const User& user) {
        const auto& selector = *user.Dialog().findChild<LaChannelTrigger*>();
        const auto choose = [&](int channel, LaCondition condition) {
            selector.findChildren<LaTrigButton*>()[channel]->click();
            QMenu* menu = selector.findChild<QMenu*>();
            menu->actions()[static_cast<int>(condition)]->trigger();
            menu->close();
        };
        choose(0, LaCondition::High);
        choose(1, LaCondition::Low);
        choose(4, LaCondition::Rising);
        choose(9, LaCondition::Falling);
    });
    Edit(trigger);
    const QByteArray buffer = trigger.buffer.Get();
    ASSERT_EQ(buffer.size(), 412);
    EXPECT_EQ(Hex(buffer, 156, 157) + Hex(buffer, 220, 221) + Hex(buffer, 284, 285) + Hex(buffer, 348, 349),
              "01 00"
              "03 00"
              "00 00"
              "00 02");
}

TEST(EspiTrigger, EncodesACommandWithItsHeaderAndTheResponseDataSide) {
    QByteArray buffer = BufferAfter(TrigType::Espi, [](const User& user) {
        user.Choose("cbOpCodeType", "GET_CONFIGURATION (21h)");
        user.Type("edCmd0", "00h");
        user.Type("edCmd1", "08h");
    });
    ASSERT_EQ(buffer.size(), 584);
    // SCLK first, though the grid shows CS# first.
    EXPECT_EQ(Hex(buffer, 8, 14), "01 00 02 03 04 05 06");
    EXPECT_EQ(Hex(buffer, 145, 146), "21 FF");
    EXPECT_EQ(Hex(buffer, 147, 148), "00 00");
    EXPECT_EQ(Hex(buffer, 149, 151), "02 00 08");
    EXPECT_EQ(Hex(buffer, 161, 162), "FF FF");
    // Data in the response, at any offset.
    EXPECT_EQ(Hex(buffer, 182, 182), "40");

    // A cycle type goes into header byte 0; half a byte typed compares half a byte.
    buffer = BufferAfter(TrigType::Espi, [](const User& user) {
        user.Choose("cbOpCodeType", "PUT_PC (00h)");
        user.Choose("cbCmdCycleType", "Mem Write 32 (01h)");
        user.Type("edCmd3", "AXh");
        user.Choose("cbRespType", "ACCEPT (08h)");
        user.Type("edResp0", "12h");
        user.Click("ckDataAnyOfs");
        user.Set("slDataOfs", 5);
    });
    EXPECT_EQ(Hex(buffer, 145, 148), "00 FF 08 0F");
    EXPECT_EQ(Hex(buffer, 149, 152), "03 01 00 A0");
    EXPECT_EQ(Hex(buffer, 161, 163), "FF 00 F0");
    EXPECT_EQ(Hex(buffer, 176, 179), "12 00 FF 00");
    EXPECT_EQ(Hex(buffer, 180, 182), "05 00 80");

    // What is no pattern of its box is red and refused; an empty box compares nothing.
    buffer = BufferAfter(TrigType::Espi, [](const User& user) {
        user.Choose("cbOpCodeType", "GET_CONFIGURATION (21h)");
        user.Type("edCmd0", "1Zh");
        user.Type("edCmd1", "08h");
        EXPECT_EQ(user.Find<QLineEdit>("edCmd1").palette().color(QPalette::Text), QColor(Qt::black));
        ExpectRefusedThenEmpty(user, "edCmd0");
    });
    EXPECT_EQ(Hex(buffer, 149, 151), "02 00 08");
    EXPECT_EQ(Hex(buffer, 161, 162), "00 FF");
}

TEST(EspiTrigger, TheRowsLayTheirPacketsOutAndOnlyTheUserSetsTheDataSide) {
    TrigParam_Protocol trigger(TrigType::Espi);
    Edit(trigger, [](const User& user) {
        user.Choose("cbOpCodeType", "PUT_VWIRE (04h)");
        EXPECT_TRUE(user.Find<QAbstractButton>("raDataCmd").isChecked());
        const QStringList labels{"Count",       "Index (D0+)", "Data (D1+)",  "Index (D2+)", "Data (D3+)",
                                 "Index (D4+)", "Data (D5+)",  "Index (D6+)", "Data (D7+)",  "CRC"};
        QStringList shown;
        for (QLabel* label : user.Find<QWidget>("saCmdData").findChildren<QLabel*>()) {
            if (label->isVisible() && label->frameShape() == QFrame::Box) {
                shown.append(label->text());
            }
        }
        EXPECT_EQ(shown, labels);
        EXPECT_FALSE(user.Find<QLineEdit>("edCmd9").isEnabled());
        // Any Command leaves the response nothing to compare.
        user.Choose("cbOpCodeType", "Any Command (XXh)");
        user.Choose("cbRespType", "ACCEPT (08h)");
        EXPECT_FALSE(user.Find<QLineEdit>("edResp0").isEnabled());
        user.Choose("cbOpCodeType", "RESET (FFh)");
        EXPECT_FALSE(user.Find<QComboBox>("cbRespType").isEnabled());
        user.Choose("cbOpCodeType", "GET_VWIRE (05h)");
        EXPECT_TRUE(user.Find<QAbstractButton>("raDataResp").isChecked());
        user.Choose("cbRespType", "ACCEPT (x1 Data) (08h)");
        user.Type("edResp0", "5Ah");
        // A stored direction stays when the dialog opens again.
        user.Click("raDataCmd");
    });
    Edit(trigger, [](const User& user) { EXPECT_TRUE(user.Find<QAbstractButton>("raDataCmd").isChecked()); });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 182, 182), "00");
}

TEST(EspiTrigger, StoresTheStartupAndErrorBitsAndSaturatesTheOutputDelay) {
    const QByteArray buffer = BufferAfter(TrigType::Espi, [](const User& user) {
        for (const char* box : {"ckFormatErr", "ckOPCodeErr", "ckRespErr", "ckStatusErr", "ckCRCErr"}) {
            user.Click(box);
        }
        user.Choose("cbIOMode", "Quad Mode");
        user.Choose("cbAlertMode", "Alert From Alert Pin");
        user.Choose("cbCRCMode", "CRC Check Disable");
        user.Set("slTCLQV", 30);
        EXPECT_EQ(user.Find<QGroupBox>("gbTCLQV").title(), "tCLQV  150ns");
    });
    // 150 ns is 37.5 periods of 4 ns: more than the four bits hold.
    EXPECT_EQ(Hex(buffer, 137, 140), "7F B0 3D 10");
}

void Click(QWidget& dialog, const char* button) {
    dialog.findChild<QAbstractButton*>(button)->click();
}

TEST(SdTrigger, EncodesTheChosenCommandWithItsNumberAndOneDataLevel) {
    const QByteArray buffer = BufferAfter(TrigType::Sd, [](const User& user) {
        user.Choose("cbCmdType", "CMD 17 - READ_SINGLE_BLOCK");
        EXPECT_EQ(user.Text("edField2"), "17");
        EXPECT_FALSE(user.Find<QLineEdit>("edField0").isEnabled());
        user.Type("edField6", "A5h");
        user.Click("bnData0_0");
        user.Click("bnData0_1");
        EXPECT_EQ(std::tuple(user.Find<QAbstractButton>("bnData0_X").isChecked(),
                             user.Find<QAbstractButton>("bnData0_0").isChecked()),
                  std::tuple(false, false));
    });
    // Start 0, transmission 1, command 17; the address's low byte; five bytes in use, DATA0 high.
    EXPECT_EQ(Hex(buffer, 240, 246), "00 C5 51 00 00 00 A5");
    EXPECT_EQ(Hex(buffer, 259, 264), "FF 00 00 00 FF 00");
}

TEST(SdTrigger, TheListsFollowTheCardTypeAndResponsesKeepWhatTheEditorHolds) {
    TrigParam_Protocol trigger(TrigType::Emmc);
    Edit(trigger, [](const User& user) {
        EXPECT_TRUE(user.Find<QAbstractButton>("raProtocolSD").isChecked());
        EXPECT_FALSE(user.Find<QWidget>("raResp").isEnabled());
        user.Choose("cbCmdType", "CMD 16 - SET_BLOCKLEN");
        user.Type("edField3", "12h");
        user.Click("raCmdResp");
        EXPECT_EQ(user.Text("edField3"), "12h");
        user.Click("raProtocolMMC");
        EXPECT_EQ(user.Find<QComboBox>("cbCmdType").currentText(), "Any Command");
        user.Find<QToolBox>("tbSetting").setCurrentIndex(1);
        EXPECT_TRUE(user.Find<QAbstractButton>("raDataBit_4").isChecked());
        EXPECT_TRUE(user.Find<QWidget>("raDataBit_8").isEnabled());
        user.Click("raResp");
        user.Choose("cbCmdType", "MMC R4");
        EXPECT_EQ(user.Text("edField2"), "27h");
    });
    // eMMC; with responses, so neither word marks CMD only.
    EXPECT_EQ(Hex(trigger.buffer.Get(), 156, 156), "20");
    EXPECT_EQ(Hex(trigger.buffer.Get(), 143, 143) + Hex(trigger.buffer.Get(), 147, 147), "400F");
    // A fixed command index of 39 after start 0 and transmission 0.
    EXPECT_EQ(Hex(trigger.buffer.Get(), 242, 242), "27");
    EXPECT_EQ(Hex(trigger.buffer.Get(), 259, 259), "FF");
}

TEST(SdTrigger, AnUntouchedFilterListsCommandZeroEightTimes) {
    const QByteArray buffer = BufferAfter(TrigType::Sd, [](const User& user) {
        user.Choose("cbCmdType", "Filter");
        for (int header = 0; header < 8; ++header) {
            EXPECT_EQ(user.Text(QStringLiteral("edField%1").arg(3 * header + 2)), "0");
        }
        user.Type("edLongIdle", "11");
        user.Click("bnLongIdleUnit");
        EXPECT_EQ(user.Text("bnLongIdleUnit"), "s");
        // More than 10 s is refused, not held to 10 s unseen.
        EXPECT_EQ(user.Find<QWidget>("edLongIdle").toolTip(), "The value is out of range.");
        ExpectRefusedThenEmpty(user, "edLongIdle");
        user.Type("edLongIdle", "10");
    });
    EXPECT_EQ(Hex(buffer, 240, 241), "01 08");
    EXPECT_EQ(Hex(buffer, 242, 249), "00 00 00 00 00 00 00 00");
    EXPECT_EQ(Hex(buffer, 259, 266), "BF BF BF BF BF BF BF BF");
    // 10 s: 2,500,000 thousands of ticks.
    EXPECT_EQ(Hex(buffer, 140, 143), "A0 25 26 C0");
}

TEST(SdTrigger, TheErrorDialogFirstShowsItsOwnListsAndArmsOneTimeout) {
    TrigParam_Protocol trigger(TrigType::Sd);
    Edit(trigger, [](const User& user) {
        OnNextDialog([](QWidget& errors) {
            const auto command = [&](const char* box) {
                return errors.findChild<QComboBox*>(box)->currentText().toStdString();
            };
            EXPECT_EQ(command("cbWrCmd3") + command("cbRdCmd4"), "Cmd 47Cmd 53");
            Click(errors, "bnDefault");
            EXPECT_EQ(command("cbWrCmd3") + command("cbRdCmd4"), "Cmd 24Cmd 25");
            errors.findChild<QGroupBox*>("gbEnableTimeout")->setChecked(true);
            Click(errors, "rbChkCmdBusy");
            EXPECT_FALSE(errors.findChild<QWidget*>("cbBusyTimeoutSel1")->isEnabled());
            EXPECT_FALSE(errors.findChild<QWidget*>("gbTrigDataTimeout")->isEnabled());
            Click(errors, "bnOK");
        });
        user.Click("bnErrorChkSetting");
    });
    // 5 ms in 4 ns ticks after the command; the error settings are stored.
    EXPECT_EQ(Hex(trigger.buffer.Get(), 148, 151), "D0 12 13 40");
    EXPECT_EQ(trigger.block.flags & 0x10, 0x10u);
    Edit(trigger, [](const User& user) {
        OnNextDialog([](QWidget& errors) {
            EXPECT_TRUE(errors.findChild<QGroupBox*>("gbEnableTimeout")->isChecked());
            EXPECT_TRUE(errors.findChild<QWidget*>("gbTrigCBusyTimeout")->isEnabled());
            EXPECT_EQ(errors.findChild<QComboBox*>("cbWrCmd3")->currentText(), "Cmd 24");
            Click(errors, "bnCancel");
        });
        user.Click("bnErrorChkSetting");
    });
}

TEST(SdTrigger, AValueMenuTypesItsChoiceAndTheHelpNamesTheField) {
    const auto menuOf = [](QLineEdit& box) {
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(&box, &focus);
        QStringList texts;
        if (const QMenu* menu = box.findChild<QMenu*>()) {
            for (const QAction* action : menu->actions()) {
                texts.append(action->text());
            }
        }
        return texts;
    };
    BufferAfter(TrigType::Sd, [&](const User& user) {
        user.Choose("cbCmdType", "CMD 5 - IO_SEND_OP_COND");
        QLineEdit& volts = user.Find<QLineEdit>("edField5");
        EXPECT_EQ(menuOf(volts), QStringList({"Xh (Any)", "0h", "1h"}));
        EXPECT_TRUE(user.Text("lbDetail").startsWith("3.5-3.6V"));
        volts.findChild<QMenu*>()->actions()[2]->trigger();
        EXPECT_EQ(volts.text(), "1");
        EXPECT_TRUE(menuOf(user.Find<QLineEdit>("edField2")).isEmpty());
        EXPECT_EQ(user.Text("lbDetail"), "Command\n\nCMD 5 - IO_SEND_OP_COND");

        user.Click("raProtocolMMC");
        user.Click("raCmdResp");
        user.Click("raResp");
        user.Choose("cbCmdType", "MMC R1");
        // CURRENT_STATE and EXCEPTION_EVENT of the device status.
        EXPECT_EQ(menuOf(user.Find<QLineEdit>("edField22")).size(), 12);
        EXPECT_EQ(menuOf(user.Find<QLineEdit>("edField25")),
                  QStringList({"Xh (Any)", "0h (No event)", "1h (An exception event has occurred)"}));
    });

    TrigParam_Protocol trigger(TrigType::Sd);
    Edit(trigger, [&](const User& user) {
        user.Choose("cbCmdType", "CMD 5 - IO_SEND_OP_COND");
        QLineEdit& volts = user.Find<QLineEdit>("edField5");
        menuOf(volts);
        volts.findChild<QMenu*>()->actions()[2]->trigger();
        user.Find<QToolBox>("tbSetting").setCurrentIndex(1);
        user.Click("raDataBit_1");
        EXPECT_FALSE(user.Find<QWidget>("raDataBit_8").isEnabled());
    });
    // The first voltage bit is frame bit 16: bit 7 of byte 2, compared.
    EXPECT_EQ(Hex(trigger.buffer.Get(), 244, 244) + Hex(trigger.buffer.Get(), 261, 261), "8080");
    EXPECT_EQ(Hex(trigger.buffer.Get(), 137, 137), "01");
    Edit(trigger, [](const User& user) {
        EXPECT_TRUE(user.Find<QWidget>("spDATA0").isVisible());
        EXPECT_FALSE(user.Dialog().findChild<QWidget*>("spDAT1")->isVisible());
    });
}

TEST(SdTrigger, AUserCommandIsNamedInItsFileAndListedAfterReopening) {
    const QString path = GetWorkingDirectory() + "SD_UserDef.ovr";
    QFile::remove(path);
    TrigParam_Protocol trigger(TrigType::Sd);
    Edit(trigger, [](const User& user) {
        OnNextDialog([](QWidget& names) {
            QAbstractItemModel* model = names.findChild<QTableView*>("tvCmdList")->model();
            EXPECT_EQ(model->index(2, 0).data().toString(), "Cmd 14");
            EXPECT_EQ(model->index(2, 1).data().toString(), "Click To Edit...");
            model->setData(model->index(2, 1), "a,b", Qt::EditRole);
            Click(names, "bnOK");
        });
        user.Click("bnSLOption");
        user.Choose("cbCmdType", "Cmd 14 - a,b");
    });
    Edit(trigger, [](const User& user) {
        EXPECT_EQ(user.Find<QComboBox>("cbCmdType").currentText(), "Cmd 14 - a,b");
        EXPECT_EQ(user.Text("edField2"), "14");
    });
    EXPECT_EQ(Hex(trigger.buffer.Get(), 242, 242), "4E");
    QFile::remove(path);

    // A file that cannot be written is reported, and the names stay open for another try.
    ASSERT_TRUE(QDir().mkpath(path));
    Edit(trigger, [](const User& user) {
        OnNextDialog([](QWidget& names) {
            bool reported = false;
            OnNextDialog([&](QWidget& message) {
                reported = true;
                message.close();
            });
            Click(names, "bnOK");
            EXPECT_TRUE(reported);
            EXPECT_TRUE(names.isVisible());
            Click(names, "bnCancel");
        });
        user.Click("bnSLOption");
    });
    QDir().rmdir(path);
}

}  // namespace

TEST(TriggerDialogs, TheSerialLineDialogsAndThePaintedTypeSpeakChinese) {
    struct Case {
        const char* language;
        QString channel, simpleTrigger, option, hexData, width, eightBits;
    };
    for (const Case& row : {Case{"zh_tw", "通道", "簡易觸發", "選項", "資料 (十六進位)", "脈寬", "8 位元"},
                            Case{"zh_cn", "通道", "简单触发", "选项", "数据 (十六进制)", "脉宽", "8 位"}}) {
        SCOPED_TRACE(row.language);
        const InstalledCatalogue catalogue(row.language);
        EXPECT_EQ(TrigTypeText(TrigType::Width), row.width);
        EXPECT_EQ(TrigTypeName(TrigType::Width), "Width");
        EXPECT_EQ(TrigTypeText(TrigType::Uart), TrigTypeName(TrigType::Uart));
        for (const qint32 code : {TrigType::Uart, TrigType::Modbus}) {
            TrigParam_Protocol trigger(code);
            Edit(trigger, [&](const User& user) {
                EXPECT_EQ(user.Find<QGroupBox>("gbChannel").title(), row.channel);
                EXPECT_EQ(user.Find<QGroupBox>("gbSimpleTrig").title(), row.simpleTrigger);
                EXPECT_EQ(user.Find<QGroupBox>("groupBox_2").title(), row.option);
                EXPECT_EQ(user.Dialog().findChild<QGroupBox*>("gbDataHex")->title(), row.hexData);
                if (code == TrigType::Uart) {
                    EXPECT_EQ(user.Find<QComboBox>("cbDataBit").currentText(), row.eightBits);
                }
            });
        }
    }
}

TEST(SFlashTrigger, EachPhaseHasItsColouredTitleAndItsModeNamed) {
    TrigParam_Protocol trigger(TrigType::SerialFlash);
    Edit(trigger, [](const User& user) {
        // Inside the title's border, beside its text.
        const auto background = [&](const char* name) {
            return user.Find<QLabel>(name).grab().toImage().pixelColor(3, 3);
        };
        const struct {
            const char* name;
            const char* text;
            QColor colour;
        } titles[] = {{"lbCommand", "Command", {255, 153, 48}},
                      {"lbAddress", "Address", {255, 204, 153}},
                      {"lbDummyCycle", "Dummy cycles", {153, 204, 255}},
                      {"lbData", "Data", {204, 255, 204}}};
        for (const auto& [name, text, colour] : titles) {
            EXPECT_EQ(user.Text(name), text);
            EXPECT_EQ(background(name), colour) << name;
        }
        EXPECT_EQ(std::tuple(user.Text("lbCmdMode"), user.Text("lbAddrMode"), user.Text("lbDataMode")),
                  std::tuple(QString("Single Mode"), QString(), QString()));
        user.Choose("cbAddrMode", "Quad Mode");
        user.Choose("cbDataMode", "Dual Mode");
        user.Choose("cbCmdMode", "---");
        EXPECT_EQ(std::tuple(user.Text("lbCmdMode"), user.Text("lbAddrMode"), user.Text("lbDataMode")),
                  std::tuple(QString(), QString("Quad Mode"), QString("Dual Mode")));
        user.Click("raDataIn");
        EXPECT_EQ(background("lbData"), QColor(255, 255, 153));
    });
}
