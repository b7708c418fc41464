#include "tests/app/trigger/trigger_user.h"

#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <tuple>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>

#include "app/theme/theme.h"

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

void OnNextDialog(const std::function<void(QWidget&)>& steps) {
    QTimer::singleShot(0, [steps] { steps(*QApplication::activeModalWidget()); });
}

void Edit(TrigParam_Protocol& trigger, const Steps& steps, const char* lastButton, QString* refusal) {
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

namespace {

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

void ExpectRanges(const QByteArray& bytes, std::span<const ByteRange> ranges) {
    for (const ByteRange& range : ranges) {
        EXPECT_EQ(Hex(bytes, range.first, range.last), range.hex) << "bytes " << range.first << " to " << range.last;
    }
}

}  // namespace

void ExpectBytes(const QByteArray& bytes, std::initializer_list<ByteRange> ranges) {
    ExpectRanges(bytes, ranges);
}

void ExpectBytesAfter(qint32 code, std::initializer_list<StepsAndBytes> cases) {
    for (const StepsAndBytes& each : cases) {
        SCOPED_TRACE(each.name);
        ExpectRanges(BufferAfter(code, each.steps), each.bytes);
    }
}

bool IsZero(const QByteArray& bytes) {
    return bytes.count('\0') == bytes.size();
}

bool IsShown(const User& user, const QString& name) {
    const QList<QWidget*> widgets = user.Dialog().findChildren<QWidget*>(name);
    return std::ranges::any_of(widgets, &QWidget::isVisible);
}

void ExpectFreshBlock(qint32 code, const FreshBlock& fresh) {
    TrigParam_Protocol trigger(code);
    Edit(trigger);
    const QByteArray buffer = trigger.buffer.Get();
    EXPECT_EQ(buffer.size(), fresh.length);
    EXPECT_EQ(std::tuple(trigger.block.headerValue, trigger.block.flags, trigger.block.clauseButtons[0]),
              std::tuple(fresh.headerValue, 1, 0x80000001));
    EXPECT_EQ(Hex(buffer, 48, 55), "01 01 00 02 00 00 00 01");
    EXPECT_TRUE(IsZero(buffer.mid(56, 81)));
    EXPECT_EQ(Hex(buffer, 137, 137 + std::strlen(fresh.settings) / 3), fresh.settings);

    TrigParam_Protocol unedited(code);
    ASSERT_TRUE(ApplyUneditedProtocolTrigger(unedited, kChannels));
    EXPECT_EQ(unedited.buffer.Get(), buffer);
}

void ExpectEditsOutliveAFileAReopeningAndACancelledDefault(qint32 code, const Steps& keptByDefault,
                                                           const Steps& afterDefault) {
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

    Edit(loaded, [&](const User& user) {
        user.Click("bnDefault");
        if (afterDefault) {
            afterDefault(user);
        }
    });
    EXPECT_EQ(loaded.buffer.Get().toHex(), BufferAfter(code, keptByDefault).toHex());
}
