#include "display/painting.h"

#include "display/theme.h"

QImage TransparentImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    return image;
}

std::vector<int> DrawOrder(const CtrlPanelParam& panel) {
    std::vector<int> order;
    for (int channel = kMaxChannels - 1; channel >= 0; --channel) {
        order.push_back(channel);
    }
    std::ranges::stable_partition(order, [&](int channel) { return channel != panel.currentChannel; });
    return order;
}

int TextWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

QFont WithPointSize(QFont font, int points) {
    font.setPointSize(std::max(points, 1));
    return font;
}

int PointSize(const QFont& font) {
    return font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize();
}

bool TextFits(const QFont& font, const QString& text, QSize room) {
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height();
}

QFont FittedFont(const QFont& font, const QString& text, QSize room) {
    QFont fitted = font;
    for (int points = PointSize(font); points > kSmallestPoints && !TextFits(fitted, text, room);) {
        fitted = WithPointSize(font, --points);
    }
    return fitted;
}

void DrawFittedText(QPainter& painter, const QRect& rect, int alignment, const QString& text) {
    if (!rect.isValid()) {
        return;
    }
    const QFont font = painter.font();
    painter.setFont(FittedFont(font, text, rect.size()));
    painter.drawText(rect, alignment, text);
    painter.setFont(font);
}

QPainterPath GetRoundRectPath(const QRect& rect) {
    constexpr int kRadius = 3;
    QPainterPath path;
    path.addRoundedRect(rect, kRadius, kRadius);
    return path;
}

void DrawSmoothShape(QPainter& painter, const QPainterPath& shape, const QColor& outline, const QColor& fill) {
    const PainterScope scope(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0.5, 0.5);
    painter.setPen(outline);
    painter.setBrush(fill);
    painter.drawPath(shape);
}

void DrawTextBox(QPainter& painter, const QRect& box, const QColor& color, const QString& text) {
    painter.setPen(color);
    painter.setBrush(BoxFill(color));
    painter.drawRect(box);
    painter.drawText(box.adjusted(1, 1, 0, 0), Qt::AlignCenter, text);
}

void DrawPointMark(QPainter& painter, QPoint point, int crossReach) {
    constexpr int kRadius = 3;
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(point - QPoint(0, crossReach), point + QPoint(0, crossReach));
    painter.drawLine(point - QPoint(crossReach, 0), point + QPoint(crossReach, 0));
    painter.drawEllipse(point, kRadius, kRadius);
}
