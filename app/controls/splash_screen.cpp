#include "app/controls/splash_screen.h"

namespace {

constexpr int kDotPeriodMs = 500;
constexpr int kMaxDots = 4;

}  // namespace

OvSplashScreen::OvSplashScreen(const QPixmap& picture) : QSplashScreen(picture) {
    setFont(QFont("Arial", 10));
    connect(&m_timer, &QTimer::timeout, this, &OvSplashScreen::onTimer);
    m_timer.start(kDotPeriodMs);
}

void OvSplashScreen::ShowProgress(const QString& message) {
    m_message = message;
    ShowDots(0);
}

void OvSplashScreen::onTimer() {
    ShowDots((m_dots + 1) % (kMaxDots + 1));
}

void OvSplashScreen::ShowDots(int count) {
    m_dots = count;
    // Showing a message processes events, which the timer must not do behind the running program's back.
    if (isVisible()) {
        showMessage(m_message + QString(count, '.'), Qt::AlignLeft | Qt::AlignBottom, Qt::black);
    }
}
