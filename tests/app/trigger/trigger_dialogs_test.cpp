#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest/QTest>

#include "common/clause/buses/clause_buses.h"
#include "common/widgets/ov_spin_box.h"
#include "tests/app/trigger/trigger_user.h"

namespace {

/// Every bus whose trigger is a clause program, and so has a dialog.
std::vector<qint32> ClauseBuses() {
    std::vector<qint32> codes;
    for (const ClauseBusCodec& codec : ClauseBusCodecs()) {
        codes.push_back(codec.type);
    }
    return codes;
}

const std::vector<qint32> kClauseBuses = ClauseBuses();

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

TEST(TriggerDialogs, ABusWithoutAClauseProgramHasNoDialog) {
    TrigParam_Protocol i2c(TrigType::I2c);
    EXPECT_FALSE(ExecProtocolTriggerDialog(i2c, kChannels, {}, nullptr));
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

}  // namespace
