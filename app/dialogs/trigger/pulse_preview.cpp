#include "app/dialogs/trigger/pulse_preview.h"

#include <QPainter>

namespace {

constexpr int kGap = 5;
constexpr int kArrowHead = 5;
constexpr int kTextClearance = 30;

}  // namespace

PulsePreview::PulsePreview() {
    setMinimumSize(389, 100);
}

void PulsePreview::Show(bool negative, const QString& mark, const QString& condition) {
    m_negative = negative;
    m_mark = mark;
    setAccessibleDescription(condition);
    update();
}

void PulsePreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setPen(Qt::yellow);
    painter.setFont(QFont("Arial", 9));

    const QRect pulse(QPoint(width() / 10, height() / 10), QPoint(width() * 9 / 10, height() / 2));
    const int rest = m_negative ? pulse.top() : pulse.bottom();
    const int active = m_negative ? pulse.bottom() : pulse.top();
    painter.drawPolyline(QPolygon({{kGap, rest},
                                   {pulse.left(), rest},
                                   {pulse.left(), active},
                                   {pulse.right(), active},
                                   {pulse.right(), rest},
                                   {width() - kGap, rest}}));
    painter.drawText(pulse, Qt::AlignCenter, m_mark);

    const QString condition = accessibleDescription();
    const QRect band(pulse.left(), pulse.bottom() + kGap, pulse.width(), height() * 3 / 10);
    painter.drawText(band, Qt::AlignCenter, condition);
    const int shaft =
        std::max((band.width() - painter.fontMetrics().horizontalAdvance(condition)) / 2 - kTextClearance, kArrowHead);
    const int y = band.center().y();
    for (const auto& [x, inwards] : {std::pair(band.left(), 1), {band.right(), -1}}) {
        painter.drawLine(x, band.top(), x, band.bottom());
        painter.drawLine(x, y, x + inwards * shaft, y);
        painter.drawLine(x, y, x + inwards * kArrowHead, y - kArrowHead);
        painter.drawLine(x, y, x + inwards * kArrowHead, y + kArrowHead);
    }
}
