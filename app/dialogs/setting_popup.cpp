#include "app/dialogs/setting_popup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include "common/widgets/dialog_look.h"

namespace {

constexpr std::chrono::milliseconds kCloseDelay{500};
constexpr int kBorderWidth = 5;
constexpr QColor kBorderEdge(192, 192, 192);

}  // namespace

// A tool window, as window managers may deny a splash screen the keyboard.
SettingPopup::SettingPopup(const QString& name, const QFont& font, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(name);
    setAccessibleName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    setFont(font);
    setStyleSheet(GreyDialogStyleSheet());
    connect(&m_closeTimer, &QTimer::timeout, this, &SettingPopup::on_CloseTimer);
}

void SettingPopup::PopUp(QPoint topLeft) {
    adjustSize();
    const QScreen* under = QGuiApplication::screenAt(topLeft);
    const QRect room = (under ? under : screen())->availableGeometry();
    move(std::max(std::min(topLeft.x(), room.right() + 1 - width()), room.left()),
         std::max(std::min(topLeft.y(), room.bottom() + 1 - height()), room.top()));
    show();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void SettingPopup::SetBorderColor(const QColor& color) {
    if (std::exchange(m_borderColor, color) != color) {
        update();
    }
}

void SettingPopup::enterEvent(QEvent*) {
    m_mouseInside = true;
    m_closeTimer.stop();
}

void SettingPopup::leaveEvent(QEvent*) {
    m_mouseInside = false;
    CloseAfter(kCloseDelay);
}

void SettingPopup::focusOutEvent(QFocusEvent*) {
    if (isVisible() && !m_mouseInside && !Owns(QApplication::focusWidget()) &&
        !Owns(QApplication::activePopupWidget())) {
        close();
    }
}

void SettingPopup::keyPressEvent(QKeyEvent* event) {
    event->setAccepted(event->key() == Qt::Key_Escape);
    if (event->isAccepted()) {
        close();
    }
}

void SettingPopup::closeEvent(QCloseEvent* event) {
    event->setAccepted(!m_dialogOpen);
}

void SettingPopup::paintEvent(QPaintEvent*) {
    PaintPanelBorder(this, m_borderColor);
}

void SettingPopup::on_CloseTimer() {
    if (!m_mouseInside && !Owns(QApplication::widgetAt(QCursor::pos())) && !Owns(QApplication::activePopupWidget())) {
        close();
    }
}

bool SettingPopup::Owns(const QWidget* widget) const {
    while (widget && widget != this) {
        widget = widget->parentWidget();
    }
    return widget != nullptr;
}

void PaintPanelBorder(QWidget* panel, const QColor& color) {
    QPainter painter(panel);
    for (int ring = 0; ring < kBorderWidth; ++ring) {
        painter.setPen(ring == 0 || ring == kBorderWidth - 1 ? kBorderEdge : color);
        painter.drawRect(panel->rect().adjusted(ring, ring, -ring - 1, -ring - 1));
    }
}
