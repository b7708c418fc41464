#pragma once

#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

/// Runs `drive` on the next modal dialog, from inside its event loop. `drive` has to close it.
inline void OnNextDialog(std::function<void(QWidget& dialog)> drive) {
    QTimer::singleShot(0, [drive = std::move(drive)] { drive(*QApplication::activeModalWidget()); });
}

template <typename Widget>
Widget& Child(QWidget& dialog, const QString& objectName) {
    auto* child = dialog.findChild<Widget*>(objectName);
    if (!child)
        qFatal("no widget named %s", qPrintable(objectName));
    return *child;
}

inline void Click(QWidget& dialog, const QString& objectName) {
    Child<QAbstractButton>(dialog, objectName).click();
}
