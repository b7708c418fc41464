#include "tests/app/trigger/trigger_user.h"

#include <gtest/gtest.h>

#include <span>

#include <QApplication>
#include <QMessageBox>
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
