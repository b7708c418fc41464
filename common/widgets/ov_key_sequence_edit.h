#pragma once

#include <QKeySequenceEdit>

/// Edits a shortcut of exactly one chord, and finishes as soon as that is pressed.
class OvKeySequenceEdit : public QKeySequenceEdit {
    Q_OBJECT

public:
    explicit OvKeySequenceEdit(QWidget* parent = nullptr);

    /// Shows the shortcut in red, for one that another action already uses.
    void SetConflict(bool conflict);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
