#pragma once

#include <functional>

#include <QWidget>

class QLineEdit;

/// A line edit that its creator lays over a value to edit it in place. Return reports the text;
/// Escape, a click elsewhere or the loss of focus drop it. Either way the editor deletes itself.
class OvClickLineEditor : public QWidget {
    Q_OBJECT

public:
    /// Why a text is no value of what is edited; empty when it is one.
    using Check = std::function<QString(const QString&)>;

    /// The leading number of `text` starts selected. `id` comes back with the result.
    OvClickLineEditor(const QString& text, int id, QWidget* parent = nullptr);

    /// Return on a text that `check` refuses reports nothing: the editor stays, its text red and the reason shown
    /// at once and as its tip, until the text is edited.
    void SetCheck(Check check);

signals:
    void sig_TextEditFinished(int id, QString text);

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onEditFinished();
    void onEditCanceled();
    void ShowRefusal(const QString& reason);
    bool eventFilter(QObject* watched, QEvent* event) override;

    Check m_check;
    int m_id;
    QLineEdit* m_edit;
    bool m_ended = false;
};
