#pragma once

#include <QSplashScreen>
#include <QTimer>

/// The start-up picture, with a progress message whose dots move while events are processed.
class OvSplashScreen : public QSplashScreen {
public:
    explicit OvSplashScreen(const QPixmap& picture);

    void ShowProgress(const QString& message);
    void onTimer();

private:
    void ShowDots(int count);

    QTimer m_timer;
    QString m_message;
    int m_dots = 0;
};
