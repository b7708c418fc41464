#include "display/overlay/cursors.h"

#include "common/color/color_table.h"
#include "display/pixel_math.h"
#include "display/value_texts.h"

namespace {

constexpr int kPenWidth = 2;
constexpr int kBoxDistance = 10;
constexpr int kTickReach = 3;

void DrawHandle(const Canvas& canvas, const QRect& region, int element, const QRect& strip) {
    QPainter& painter = canvas.painter;
    const int group = CursorHitGroup(element);
    const int which = CursorHitIsSecond(element);
    const bool isAmplitude = CursorHitIsAmplitude(element);
    const bool selected = (isAmplitude ? canvas.panel.cursorOptA : canvas.panel.cursorOptB)[group] == which;
    painter.setPen(QPen(CursorAccentColor(), kPenWidth, selected ? Qt::SolidLine : Qt::DashLine));

    const QString label = (which ? QStringLiteral("#%1'") : QStringLiteral("#%1")).arg(group + 1);
    const QSize size(canvas.Width(label) + 2, canvas.FontHeight());
    const int x = ToPixelWithin(strip.center().x(), region.left() + 1, region.right() - 1);
    const int y = ToPixelWithin(strip.center().y(), region.top() + 1, region.bottom() - 1);
    QPoint corner = region.topLeft() + QPoint(1, 1);
    if (isAmplitude) {
        corner.setY(ToPixelWithin(strip.top(), region.top(), region.bottom() + 1 - size.height()));
        DrawAxisLine(painter, strip.left() + size.width() + 3, y, region.right() - 1, y);
    } else {
        corner.setX(ToPixelWithin(x - size.width() / 2, region.left(), region.right() + 1 - size.width()));
        DrawAxisLine(painter, x, strip.top() + size.height() + 2, x, region.bottom() - 1);
    }
    painter.drawText(QRect(corner, size), Qt::AlignCenter, label);
}

void DrawCrossings(const Canvas& canvas, int row, int group, const CursorReadout& readout) {
    const QRect region = canvas.setting.DrawingRegion(row);
    const auto yOf = [&](double level) {
        return ToPixel(region.center().y() - level * region.height() / kVertDivisions);
    };
    std::array<QPoint, 2> anchors;
    std::array<QSize, 2> sizes;
    for (const int which : {0, 1}) {
        const QRect strip = canvas.setting.Rect(row, AreaElement::TimeCursor(group, which));
        const CursorCrossing& crossing = readout.crossings[which];
        if (!strip.isValid() || crossing.text.isEmpty()) {
            return;
        }
        anchors[which] = {strip.center().x(), yOf(crossing.labelLevel)};
        sizes[which] = {canvas.Width(crossing.text), canvas.FontHeight()};
    }

    const QColor color = ChannelColor(readout.source);
    const std::array<QRect, 2> boxes = PlaceCursorBoxes(anchors, sizes, region);
    for (const int which : {0, 1}) {
        const int x = anchors[which].x();
        const int y = yOf(readout.crossings[which].level);
        canvas.painter.setPen(QPen(canvas.theme.Ink(color), kPenWidth));
        DrawAxisLine(canvas.painter, x - kTickReach, y, x + kTickReach, y);
        DrawTextBox(canvas.painter, boxes[which], color, readout.crossings[which].text);
    }
}

/// On the background colour, since traces and cursor lines run through this corner.
void DrawHostLines(const Canvas& canvas, int row) {
    const QList<CursorReadoutLine>& lines = canvas.setting.cursorLines[row];
    const QStringList texts = CursorLineTexts(lines);
    QPoint corner = canvas.setting.DrawingRegion(row).topLeft() + QPoint(2, 2);
    for (int index = 0; index < lines.size(); ++index, corner.ry() += canvas.FontHeight()) {
        const QRect rect(corner, QSize(canvas.Width(texts[index]) + 4, canvas.FontHeight()));
        canvas.painter.fillRect(rect, canvas.theme.Background());
        canvas.painter.setPen(canvas.theme.Ink(lines[index].color));
        canvas.painter.drawText(rect, Qt::AlignCenter, texts[index]);
    }
}

}  // namespace

std::array<QRect, 2> PlaceCursorBoxes(const std::array<QPoint, 2>& crossings, const std::array<QSize, 2>& textSizes,
                                      const QRect& region) {
    /// How far a span of rows has to move to lie inside the region; the bottom edge wins.
    const auto shiftInside = [&](int top, int bottom) {
        return std::min(std::max(region.top() - top, 0), region.bottom() - bottom);
    };

    std::array<QRect, 2> boxes;
    for (const int which : {0, 1}) {
        QRect& box = boxes[which];
        box = QRect(crossings[which] - QPoint(textSizes[which].width() + kBoxDistance, textSizes[which].height() + 2),
                    textSizes[which] + QSize(4, 4));
        if (box.left() < region.left()) {
            box.moveLeft(crossings[which].x() + kBoxDistance);
        }
        box.translate(0, shiftInside(box.top(), box.bottom()));
    }

    if (boxes[0].intersects(boxes[1])) {
        const int middle = (boxes[0].top() + boxes[1].top()) >> 1;
        const int half = (boxes[0].height() + boxes[1].height() + 3) / 2;
        const int shift = shiftInside(middle - half, middle + half);
        const int upper = boxes[0].top() <= boxes[1].top() ? 0 : 1;
        boxes[upper].moveTop(middle - half + shift);
        boxes[1 - upper].moveBottom(middle + half + shift);
    }
    return boxes;
}

QStringList CursorLineTexts(const QList<CursorReadoutLine>& lines) {
    const bool severalGroups =
        std::ranges::adjacent_find(lines, std::not_equal_to(), &CursorReadoutLine::group) != lines.end();
    QStringList texts;
    for (const CursorReadoutLine& line : lines) {
        texts << (severalGroups ? line.text + QStringLiteral(" (#%1)").arg(line.group) : line.text);
    }
    return texts;
}

void DrawCursor(const Canvas& canvas, int row, const CursorReadouts& readouts) {
    const QRect region = canvas.setting.DrawingRegion(row);
    const PainterScope scope(canvas.painter);
    canvas.painter.setClipRect(region, Qt::IntersectClip);
    for (int element = AreaElement::kFirstCursor; element <= AreaElement::kLastCursor; ++element) {
        if (const QRect strip = canvas.setting.Rect(row, element); strip.isValid()) {
            DrawHandle(canvas, region, element, strip);
        }
    }
    for (int group = 0; group < kCursorGroups; ++group) {
        DrawCrossings(canvas, row, group, readouts[group]);
    }
    DrawHostLines(canvas, row);
}
