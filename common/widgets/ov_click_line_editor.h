#pragma once

#include <QWidget>

class QLineEdit;

/// A line edit that its creator lays over a value to edit it in place. Return reports the text;
/// Escape, a click elsewhere or the loss of focus drop it. Either way the editor deletes itself.
class OvClickLineEditor : public QWidget {
    Q_OBJECT

public:
    /// The leading number of `text` starts selected. `id` comes back with the result.
    OvClickLineEditor(const QString& text, int id, QWidget* parent = nullptr);

signals:
    void sig_TextEditFinished(int id, QString text);

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onEditFinished();
    void onEditCanceled();

    int m_id;
    QLineEdit* m_edit;
    bool m_ended = false;
};
