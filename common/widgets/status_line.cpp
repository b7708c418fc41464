#include "common/widgets/status_line.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QTimer>

namespace {

constexpr char kLineName[] = "statusLine";
constexpr int kShownMs = 10'000;
constexpr int kInsetPx = 6;

/// Keeps the line at the bottom left of its window as the window changes size, and hides it after a while.
class StatusLine : public QLabel {
public:
    explicit StatusLine(QWidget* window) : QLabel(window) {
        setObjectName(kLineName);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setStyleSheet(
            "QLabel { background-color: rgba(32, 36, 44, 230); color: white; padding: 3px 8px;"
            " border-radius: 3px; }");
        m_timer.setSingleShot(true);
        m_timer.setInterval(kShownMs);
        QObject::connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
        window->installEventFilter(this);
    }

    void Show(const QString& text) {
        setText(text);
        Place();
        show();
        raise();
        m_timer.start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Resize) {
            Place();
        }
        return false;
    }

private:
    void Place() {
        const QWidget* window = parentWidget();
        const int width = std::min(sizeHint().width(), window->width() - 2 * kInsetPx);
        setGeometry(kInsetPx, window->height() - sizeHint().height() - kInsetPx, width, sizeHint().height());
    }

    QTimer m_timer;
};

}  // namespace

void ShowStatusLine(QWidget* window, const QString& text) {
    if (!window) {
        return;
    }
    window = window->window();
    // The line has no meta-object of its own; its name is what finds it.
    auto* line = static_cast<StatusLine*>(window->findChild<QLabel*>(kLineName, Qt::FindDirectChildrenOnly));
    (line ? line : new StatusLine(window))->Show(text);
}

QString StatusLineText(const QWidget* window) {
    const auto* line = window ? window->window()->findChild<QLabel*>(kLineName, Qt::FindDirectChildrenOnly) : nullptr;
    return line && !line->isHidden() ? line->text() : QString();
}

QString SavedToText(const QString& path) {
    return QCoreApplication::translate("StatusLine", "Saved to %1").arg(QDir::toNativeSeparators(path));
}
