#pragma once

#include <QProcess>
#include <QSize>

/// An X server of the test's own, without a window manager.
class VirtualScreen {
public:
    explicit VirtualScreen(QSize size = {1366, 768});
    ~VirtualScreen();

    QSize Size() const { return m_size; }
    /// The test's environment, with DISPLAY leading here.
    QProcessEnvironment Environment() const;
    /// Runs xdotool with these arguments, to its end.
    void Xdotool(const QStringList& arguments) const;

private:
    QSize m_size;
    QProcess m_server;
    QString m_display;
};
