#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <tuple>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest/QTest>

#include "common/clause/buses/lpc_frames.h"
#include "common/widgets/ov_spin_box.h"
#include "tests/app/trigger/trigger_user.h"

namespace {

constexpr qint32 kClauseBuses[] = {
    TrigType::Spi,        TrigType::Uart,    TrigType::Modbus,      TrigType::Can,      TrigType::Spmi,
    TrigType::Svid,       TrigType::Svi2,    TrigType::Svi3,        TrigType::Dali,     TrigType::DpAux,
    TrigType::Lin,        TrigType::Sent,    TrigType::BissC,       TrigType::Profibus, TrigType::Mdio,
    TrigType::TenBaseT1s, TrigType::Mii,     TrigType::UsbPd,       TrigType::Espi,     TrigType::Lpc,
    TrigType::Usb11,      TrigType::MiniLed, TrigType::SerialFlash, TrigType::Sd,       TrigType::Emmc};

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

/// Types `text` over the whole of what `edit` holds, key by key, as a user does.
void TypeOver(QLineEdit& edit, const QString& text) {
    edit.selectAll();
    QTest::keyClicks(&edit, text);
}

/// A text that the number box cannot take: one step beyond its largest value.
QString BeyondRange(const QAbstractSpinBox& box) {
    // A channel, as the box shows it.
    if (const auto* channel = qobject_cast<const OvSpinBox*>(&box)) {
        return QString::number(channel->textFromValue(channel->maximum()).toInt() + 1);
    }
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
        if (!usable(box)) {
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

}  // namespace
