#include "display/painting.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

#include <QGuiApplication>

#include "display/theme.h"

namespace {

/// Whether the painter's thin lines may be drawn as fills and strips: no smoothing, no mixing other than drawing
/// over, and a shift by whole pixels at most.
bool DrawsThinLinesAsRuns(const QPainter& painter) {
    const QPen& pen = painter.pen();
    const QTransform& transform = painter.transform();
    return pen.widthF() <= 1 && pen.brush().style() == Qt::SolidPattern &&
           !painter.testRenderHint(QPainter::Antialiasing) &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           transform.type() <= QTransform::TxTranslate && transform.dx() == std::round(transform.dx()) &&
           transform.dy() == std::round(transform.dy());
}

/// The pen's pattern along `length` pixels from a line's start, drawn once by the pen itself. A few of them serve a
/// screen; kept for the thread that paints, since pictures are also made off the GUI thread.
const QImage& DashStrip(const QPen& pen, int length, bool vertical) {
    struct Strip {
        QRgb color;
        Qt::PenStyle style;
        int length;
        bool vertical;
        QImage image;
    };
    constexpr std::size_t kMostStrips = 32;
    thread_local std::vector<Strip> strips;
    const QRgb color = pen.color().rgba();
    const auto found = std::ranges::find_if(strips, [&](const Strip& strip) {
        return strip.color == color && strip.style == pen.style() && strip.length == length &&
               strip.vertical == vertical;
    });
    if (found != strips.end()) {
        return found->image;
    }
    if (strips.size() == kMostStrips) {
        strips.clear();
    }
    QImage image(vertical ? QSize(1, length) : QSize(length, 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter strip(&image);
    strip.setPen(pen);
    strip.drawLine(0, 0, vertical ? 0 : length - 1, vertical ? length - 1 : 0);
    strip.end();
    return strips.emplace_back(color, pen.style(), length, vertical, std::move(image)).image;
}

}  // namespace

void DrawAxisLines(QPainter& painter, std::span<const QLine> lines) {
    const bool solid = painter.pen().style() == Qt::SolidLine;
    const bool runs = DrawsThinLinesAsRuns(painter) && painter.pen().style() != Qt::NoPen &&
                      (solid || painter.pen().style() != Qt::CustomDashLine);
    for (const QLine& line : lines) {
        const bool alongAxis = line.x1() == line.x2() || line.y1() == line.y2();
        if (!runs || !alongAxis) {
            painter.drawLine(line);
            continue;
        }
        const QRect covered = QRect(line.p1(), line.p2()).normalized();
        if (solid) {
            painter.fillRect(covered, painter.pen().brush());
        } else if (line.p1() == covered.topLeft() && !painter.hasClipping() && painter.device() &&
                   QRect(0, 0, painter.device()->width(), painter.device()->height())
                       .contains(painter.transform().mapRect(covered))) {
            // A pattern starts where its line does, and again where the surface or a clip cuts the line.
            const bool vertical = line.x1() == line.x2() && line.y1() != line.y2();
            painter.drawImage(covered.topLeft(),
                              DashStrip(painter.pen(), vertical ? covered.height() : covered.width(), vertical));
        } else {
            painter.drawLine(line);
        }
    }
}

void DrawRectangle(QPainter& painter, const QRect& rect) {
    const Qt::BrushStyle fill = painter.brush().style();
    // A see-through outline is mixed in twice at some corners.
    if (!rect.isValid() || !DrawsThinLinesAsRuns(painter) || painter.pen().style() != Qt::SolidLine ||
        painter.pen().color().alpha() != 255 || (fill != Qt::NoBrush && fill != Qt::SolidPattern)) {
        painter.drawRect(rect);
        return;
    }
    if (fill == Qt::SolidPattern) {
        painter.fillRect(rect, painter.brush());
    }
    // The outline runs through the pixels one past the right and bottom edges.
    const QBrush& ink = painter.pen().brush();
    const int right = rect.left() + rect.width();
    const int bottom = rect.top() + rect.height();
    painter.fillRect(Corners(rect.left(), rect.top(), right, rect.top()), ink);
    painter.fillRect(Corners(rect.left(), bottom, right, bottom), ink);
    if (rect.height() > 1) {
        painter.fillRect(Corners(rect.left(), rect.top() + 1, rect.left(), bottom - 1), ink);
        painter.fillRect(Corners(right, rect.top() + 1, right, bottom - 1), ink);
    }
}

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
    // Measuring a text shapes it, and a repaint shows the same few texts in the same boxes again and again; the
    // answer changes only with the fonts that the program has. Kept for the thread that asks, since pictures are also
    // made off the GUI thread.
    static std::atomic<int> fontsGeneration = 0;
    static std::once_flag watchingFonts;
    std::call_once(watchingFonts, [] {
        if (qGuiApp) {
            QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [] { ++fontsGeneration; });
        }
    });
    struct Fitting {
        QFont font;
        QString text;
        QSize room;
        QFont fitted;
    };
    constexpr std::size_t kMostFittings = 64;
    thread_local std::vector<Fitting> fittings;
    thread_local int fittingsGeneration = 0;
    if (const int generation = fontsGeneration; generation != fittingsGeneration) {
        fittings.clear();
        fittingsGeneration = generation;
    }
    const auto found = std::ranges::find_if(fittings, [&](const Fitting& fitting) {
        return fitting.room == room && fitting.text == text && fitting.font == font;
    });
    if (found != fittings.end()) {
        return found->fitted;
    }
    QFont fitted = font;
    for (int points = PointSize(font); points > kSmallestPoints && !TextFits(fitted, text, room);) {
        fitted = WithPointSize(font, --points);
    }
    if (fittings.size() == kMostFittings) {
        fittings.clear();
    }
    fittings.push_back({font, text, room, fitted});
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
    DrawRectangle(painter, box);
    painter.drawText(box.adjusted(1, 1, 0, 0), Qt::AlignCenter, text);
}

void DrawPointMark(QPainter& painter, QPoint point, int crossReach) {
    constexpr int kRadius = 3;
    painter.setBrush(Qt::NoBrush);
    DrawAxisLine(painter, point - QPoint(0, crossReach), point + QPoint(0, crossReach));
    DrawAxisLine(painter, point - QPoint(crossReach, 0), point + QPoint(crossReach, 0));
    painter.drawEllipse(point, kRadius, kRadius);
}
