#pragma once

#include <QDialog>

/// The program's message box: an icon, a word-wrapped message and up to two buttons.
/// `exec()` returns Accepted for the first button.
class OvMessageBox : public QDialog {
    Q_OBJECT

public:
    /// Numbered like QMessageBox::Icon.
    enum Icon : int { NoIcon = 0, Information = 1, Warning = 2, Critical = 3, Question = 4 };

    /// A button with an empty text is hidden. With `dontRemind` the box offers a check box whose
    /// state it writes there.
    OvMessageBox(const QString& title, const QString& text, int icon, const QString& acceptText,
                 const QString& rejectText = {}, QWidget* parent = nullptr, bool* dontRemind = nullptr);
};

/// Shows the box modal to its window and returns at once: the box deletes itself when closed. For messages that
/// must not hold up the event loop, and remote control with it, until somebody clicks.
void OpenMessageBox(const QString& title, const QString& text, int icon, const QString& acceptText, QWidget* parent);

/// Shows a plain message with an "OK" button and waits for it. `icon` is an OvMessageBox::Icon.
void ShowMessage(const QString& title, const QString& text, int icon, QWidget* parent = nullptr);
