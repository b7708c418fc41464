#include "tests/e2e/support/virtual_screen.h"

#include <gtest/gtest.h>

#include "tests/support/wait_until.h"

VirtualScreen::VirtualScreen(QSize size) : m_size(size) {
    const QString geometry = QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height());
    // The server picks a free display number and prints it once it is ready.
    m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", geometry, "-dpi", "96", "-nolisten", "tcp", "-noreset"});
    EXPECT_TRUE(WaitUntil([this] { return m_server.canReadLine() || m_server.state() == QProcess::NotRunning; }));
    m_display = ':' + m_server.readLine().trimmed();
    EXPECT_GT(m_display.size(), 1) << "Xvfb did not start: " << m_server.readAllStandardError().toStdString();
}

VirtualScreen::~VirtualScreen() {
    m_server.terminate();
    m_server.waitForFinished();
}

QProcessEnvironment VirtualScreen::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", m_display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    return environment;
}

void VirtualScreen::Xdotool(const QStringList& arguments) const {
    QProcess tool;
    tool.setProcessEnvironment(Environment());
    tool.start("xdotool", arguments);
    EXPECT_TRUE(tool.waitForFinished() && tool.exitCode() == 0)
        << "xdotool " << arguments.join(' ').toStdString() << ": " << tool.readAllStandardError().toStdString();
}
