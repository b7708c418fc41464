#pragma once

#include <functional>

#include <QHBoxLayout>
#include <QPushButton>

#include "common/text/value_parse.h"

class QDialog;

// The pieces that these dialogs are put together from. They have no parent until they are in a layout.

template <typename Widget, typename... Arguments>
Widget* Named(const QString& objectName, Arguments&&... arguments) {
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(objectName);
    return widget;
}

QWidget* MakeRule(const QString& objectName = {});

/// Shows a value; it takes no focus and is never a dialog's default button.
QPushButton* MakeValueButton(const QString& objectName);
/// A value button that drops its own, still empty, menu.
QPushButton* MakeMenuButton(const QString& objectName);
/// Adds the sign that the wheel steps the value.
QPushButton* WithWheelIcon(QPushButton* button);

/// A click lays an editor over the button, holding its text. Return hands the value that `read` makes of what was typed
/// to `entered`; a text that `read` refuses stays in the editor, red, with the reason.
void EditInPlace(QPushButton* button, std::function<TypedValue(const QString&)> read,
                 std::function<void(double)> entered);

/// "OK" and "Cancel" at the right, which accept and reject the dialog. `leading` stands at the left.
QHBoxLayout* MakeOkCancelRow(QDialog* dialog, QWidget* leading = nullptr);
