#include "common/widgets/status_line.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QTimer>

namespace {

constexpr char kLineName[] = "statusLine";
constexpr int kShownMs = 10'000;

/// Keeps the line at the bottom of its window as the window changes size, and hides it after a while. While it is
/// shown, the window's layout leaves it a strip of its own, so that it covers nothing, such as the last row of a table.
class StatusLine : public QLabel {
public:
    explicit StatusLine(QWidget* window) : QLabel(window), m_timer(this) {
        setObjectName(kLineName);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setStyleSheet("QLabel { background-color: rgb(32, 36, 44); color: white; padding: 5px 14px; }");
        m_timer.setSingleShot(true);
        m_timer.setInterval(kShownMs);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            hide();
            GiveBackRoom();
        });
        window->installEventFilter(this);
    }

    void Show(const QString& text) {
        setText(text);
        TakeRoom();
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
    /// The strip runs along the window's whole width, as a status bar does.
    void Place() {
        const QWidget* window = parentWidget();
        setGeometry(0, window->height() - StripHeight(), window->width(), StripHeight());
    }

    int StripHeight() const { return sizeHint().height(); }

    void TakeRoom() {
        QWidget* window = parentWidget();
        const QMargins own = m_windowMargins.value_or(window->contentsMargins());
        m_windowMargins = own;
        window->setContentsMargins(own + QMargins(0, 0, 0, StripHeight()));
    }

    void GiveBackRoom() {
        if (m_windowMargins) {
            parentWidget()->setContentsMargins(*std::exchange(m_windowMargins, std::nullopt));
        }
    }

    QTimer m_timer;
    std::optional<QMargins> m_windowMargins;  ///< the window's own, while the line keeps its strip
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
