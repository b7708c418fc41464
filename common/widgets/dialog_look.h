#pragma once

#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QTableView;
class QWidget;

/// @file
/// What makes the program's dialogs look alike.

/// Style sheet of a text that is out of range or clashes with another.
inline constexpr char kInvalidTextStyle[] = "color: rgb(255, 0, 0);";

/// Why a typed value is refused: it is no value, or out of range; empty when it is taken.
QString RefusedValueReason(bool parsed, bool inRange);
/// Marks an edit red and gives the reason as its tool tip, or takes both away; true when the value is taken.
bool ShowValueVerdict(QWidget* edit, bool parsed, bool inRange);
/// The same for a reason of any kind; an empty one takes the mark away.
void ShowValueRefusal(QWidget* edit, const QString& reason);

/// The program's grey look: light grey ground, rounded edits and buttons.
QString GreyDialogStyleSheet();

/// Sets the title and the dialog font, and removes the context-help button.
void PrepareDialog(QDialog* dialog, const QString& title);

enum class DialogButton { Ok, Cancel, Default };

/// A standard button with its text and icon, named "bnOK", "bnCancel" or "bnDefault".
QPushButton* MakeDialogButton(DialogButton kind, QWidget* parent);

/// The row at the foot of a settings dialog: "Default" at the left, "OK" and "Cancel" at the right.
/// The buttons take the focus by click only.
struct SettingsButtonRow {
    explicit SettingsButtonRow(QWidget* dialog);

    QPushButton* bnDefault;
    QPushButton* bnOK;
    QPushButton* bnCancel;
    QHBoxLayout* layout;  ///< To be added to the dialog's layout, which then owns it.
};

/// A table of settings, one a row, whose editors the dialog places in the cells.
QTableView* MakeSettingsTable(const QString& objectName, QWidget* parent);
