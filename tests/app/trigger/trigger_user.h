#pragma once

// What the tests of the protocol trigger dialogs share: a user who works the open dialog, and the bytes it leaves.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include "app/trigger/protocol_trigger_dialogs.h"
#include "common/trigger/trig_types.h"

/// The inputs that the dialogs are offered.
constexpr int kChannels = 16;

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
QString ClickPastMessage(const User& user, const char* button);

/// Runs `steps` on the dialog that the next click opens, once it is up.
void OnNextDialog(const std::function<void(QWidget&)>& steps);

/// A dialog whose OK is refused is left with Cancel; the reason goes to `refusal`, and is a failure without one.
void Edit(TrigParam_Protocol& trigger, const Steps& steps = {}, const char* lastButton = "bnOK",
          QString* refusal = nullptr);

/// OK does not close the dialog while the red field `name` holds no value, and says which field; emptied, the field
/// compares nothing.
void ExpectRefusedThenEmpty(const User& user, const QString& name);

/// The buffer of a new trigger of `code` after `steps` and OK.
QByteArray BufferAfter(qint32 code, const Steps& steps);

/// Bytes `first` to `last` of `bytes`, as "0A FF".
std::string Hex(const QByteArray& bytes, int first, int last);

/// Bytes `first` to `last` of a buffer, as `Hex` writes them.
struct ByteRange {
    int first;
    int last;
    const char* hex;
};

/// Expects each range of `bytes` to hold its bytes, and names a range that does not.
void ExpectBytes(const QByteArray& bytes, std::initializer_list<ByteRange> ranges);

/// What the user does in the dialog of a new trigger, and ranges of the buffer that it then sends.
struct StepsAndBytes {
    const char* name;
    Steps steps;
    std::vector<ByteRange> bytes;
};

/// For each case, opens the dialog of a new trigger of `code`, takes its steps and OK, and expects its ranges.
void ExpectBytesAfter(qint32 code, std::initializer_list<StepsAndBytes> cases);

bool IsZero(const QByteArray& bytes);

/// Whether any control of that name is shown.
bool IsShown(const User& user, const QString& name);

/// What a new trigger of a bus holds after OK with nothing edited, besides the one-state program that all share.
struct FreshBlock {
    int length;             ///< of the buffer
    const char* settings;   ///< the bus's own settings from byte 137 on, as `Hex` writes them
    int headerValue = 100;  ///< the block's layout
};

/// A new trigger of `code` after OK with nothing edited holds the one-state program and `fresh`; a block brought up to
/// date without the dialog gives the same buffer.
void ExpectFreshBlock(qint32 code, const FreshBlock& fresh);

/// Moves every shown control of the bus settings and of each state it can add, a timer and a counter off their values,
/// and expects the edits to outlive a saved file, a reopening and a Default that is cancelled. A Default taken then
/// gives the buffer of a new trigger after `keptByDefault`, which sets what a Default keeps as the edits left it;
/// `afterDefault` runs in the dialog after that Default.
void ExpectEditsOutliveAFileAReopeningAndACancelledDefault(qint32 code, const Steps& keptByDefault = {},
                                                           const Steps& afterDefault = {});
