#include "app/subwindow/zone_window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>

#include "display/osq_display.h"

namespace {

/// From the corner of the tab, with room for the window's frame.
constexpr QPoint kInset(16, 48);

}  // namespace

ZoneWindow::ZoneWindow(const ViewContext& context, QWidget* parent)
    : ScreenWidget(context, &ScreenState::zoneWindowSize, parent) {
    setObjectName("wdZone");
    setWindowFlag(Qt::Tool);
    setMinimumSize(480, 280);
    resize(720, 340);
}

void ZoneWindow::ShowZone(const SecondWindowSetting& zone) {
    setWindowTitle(tr("Zone View"));
    if (!testAttribute(Qt::WA_Moved))
        move(parentWidget()->mapToGlobal(parentWidget()->rect().bottomRight()) - rect().bottomRight() - kInset);
    SetZone(zone);
    show();
    raise();
    activateWindow();
}

void ZoneWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    m_context.display.Paint_SecDisplayWnd(rect(), &painter);
}

void ZoneWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel))
        close();
    else
        QCoreApplication::sendEvent(parentWidget(), event);  // so that the shortcuts go on working
}

void ZoneWindow::closeEvent(QCloseEvent*) {
    SetZone({});
}

void ZoneWindow::SetZone(const SecondWindowSetting& zone) {
    m_context.screen.state.Update([&](ScreenState& screen) { screen.zone = zone; });
    emit redrawNeeded();
}
