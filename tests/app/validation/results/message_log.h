#pragma once

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "common/widgets/ov_message_box.h"
#include "tests/support/wait_until.h"

/// Answers every message box for as long as it lives, and keeps what they said.
class MessageLog {
public:
    MessageLog() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Answer(QApplication::activeModalWidget()); });
        m_timer.start(5);
    }

    /// The titles and texts since the last call, one after the other.
    QString Take() { return std::exchange(m_texts, {}); }
    /// For a box that is shown without waiting: what has been said once `part` is among it.
    QString TakeOnce(const QString& part) {
        (void)WaitUntil([&] { return m_texts.contains(part); });
        return Take();
    }

    /// The button that is pressed when a box has it; otherwise the box is accepted.
    QString button;

private:
    void Answer(QWidget* box) {
        if (!qobject_cast<OvMessageBox*>(box) && !qobject_cast<QMessageBox*>(box)) {
            return;
        }
        m_texts += box->windowTitle() + '\n';
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            m_texts += label->text();
        }
        for (QPushButton* offered : box->findChildren<QPushButton*>()) {
            if (!button.isEmpty() && offered->text() == button) {
                offered->click();
                return;
            }
        }
        static_cast<QDialog*>(box)->accept();
    }

    QTimer m_timer;
    QString m_texts;
};
