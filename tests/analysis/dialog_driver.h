#pragma once

#include <functional>
#include <stdexcept>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

/// Works the controls of a dialog by their object names.
class DialogDriver {
public:
    explicit DialogDriver(QWidget* dialog) : m_dialog(dialog) {}

    template <typename Widget = QWidget>
    Widget* Get(const QString& name) const {
        auto* widget = m_dialog->findChild<Widget*>(name);
        if (!widget) {
            throw std::runtime_error("no control " + name.toStdString());
        }
        return widget;
    }

    std::string Text(const QString& name) const { return Get(name)->property("text").toString().toStdString(); }
    void Click(const QString& name) const { Get<QAbstractButton>(name)->click(); }
    void Select(const QString& name, int index) const {
        Get(name)->setProperty(Get(name)->inherits("QComboBox") ? "currentIndex" : "currentRow", index);
    }

    /// Replaces the text in one edit by the user.
    void Type(const QString& name, const QString& text) const {
        Get<QLineEdit>(name)->selectAll();
        Get<QLineEdit>(name)->insert(text);
    }

    QStringList MenuTexts(const QString& button) const {
        QStringList texts;
        for (const QAction* action : Get(button)->findChild<QMenu*>()->actions()) {
            texts.append(action->text());
        }
        return texts;
    }
    void Choose(const QString& button, const QString& entry) const {
        Get(button)->findChild<QMenu*>()->actions().at(MenuTexts(button).indexOf(entry))->trigger();
    }

    void Wheel(const QString& name, int delta) const {
        QWheelEvent event({}, {}, {}, {0, delta}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Get(name), &event);
    }

private:
    QWidget* m_dialog;
};

/// Lets `act` work the next modal dialog, which it has to close.
inline void OnNextDialog(std::function<void(const DialogDriver&)> act) {
    QTimer::singleShot(0, [act] { act(DialogDriver(QApplication::activeModalWidget())); });
}
