#include "common/widgets/status_line.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

namespace {

constexpr char kLineName[] = "statusLine";
constexpr int kShownMs = 10'000;
constexpr int kPointerPollMs = 100;

/// The text in lines no wider than `width`: each ends after the last blank or path separator that fits, or, in a part
/// that is wider on its own, after the last character that fits.
QString WrappedText(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString rest = text;
    while (rest.size() > 1 && metrics.horizontalAdvance(rest) > width) {
        int fits = 1;
        while (fits < rest.size() && metrics.horizontalAdvance(rest.left(fits + 1)) <= width) {
            ++fits;
        }
        int end = fits;
        while (end > 0 && rest[end - 1] != ' ' && rest[end - 1] != '/' && rest[end - 1] != '\\') {
            --end;
        }
        end = end > 0 ? end : fits;
        lines.append(rest.left(end).trimmed());
        rest = rest.mid(end);
    }
    lines.append(rest);
    return lines.join('\n');
}

/// Lies over the bottom left of its window, as wide as its text, and hides after a while. It takes no room of the
/// window's layout, so that neither showing nor hiding it moves what is under the pointer, and it gives way as soon as
/// the pointer moves over it, so that nothing beneath it, such as the last row of a table, stays out of reach.
class StatusLine : public QLabel {
public:
    explicit StatusLine(QWidget* window) : QLabel(window), m_timer(this), m_pointerTimer(this) {
        setObjectName(kLineName);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setStyleSheet("QLabel { background-color: rgb(32, 36, 44); color: white; padding: 5px 14px; }");
        m_timer.setSingleShot(true);
        m_timer.setInterval(kShownMs);
        QObject::connect(&m_timer, &QTimer::timeout, this, &StatusLine::GiveWay);
        // Clicks go through the line, so it learns of the pointer by looking where it is.
        m_pointerTimer.setInterval(kPointerPollMs);
        QObject::connect(&m_pointerTimer, &QTimer::timeout, this, [this] {
            const QPoint pointer = QCursor::pos();
            if (pointer != std::exchange(m_pointer, pointer) && rect().contains(mapFromGlobal(pointer))) {
                GiveWay();
            }
        });
        window->installEventFilter(this);
    }

    void Show(const QString& text) {
        m_text = text;
        Place();
        show();
        raise();
        m_pointer = QCursor::pos();
        m_timer.start();
        m_pointerTimer.start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Resize) {
            Place();
        }
        return false;
    }

public:
    const QString& WholeText() const { return m_text; }

private:
    /// A text wider than the window, such as a long path, wraps onto more lines rather than run past its edge.
    void Place() {
        const QWidget* window = parentWidget();
        setText(m_text);
        const int beside = sizeHint().width() - fontMetrics().horizontalAdvance(m_text);
        setText(WrappedText(m_text, fontMetrics(), window->width() - beside));
        const QSize size(std::min(sizeHint().width(), window->width()), sizeHint().height());
        setGeometry(QRect(QPoint(0, window->height() - size.height()), size));
    }

    void GiveWay() {
        hide();
        m_timer.stop();
        m_pointerTimer.stop();
    }

    QTimer m_timer;
    QTimer m_pointerTimer;
    QPoint m_pointer;  ///< in screen coordinates, where it was last seen
    QString m_text;    ///< as given, on one line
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
    return line && !line->isHidden() ? static_cast<const StatusLine*>(line)->WholeText() : QString();
}

QString SavedToText(const QString& path) {
    return QCoreApplication::translate("StatusLine", "Saved to %1").arg(QDir::toNativeSeparators(path));
}
