#pragma once

#include <span>
#include <vector>

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include "common/panel/ctrl_panel_param.h"

// Small things that the converters and the overlays share.

/// The translation context of the display's texts.
struct DisplayText {
    Q_DECLARE_TR_FUNCTIONS(DisplayText)
};

/// Gives a painter its state back at the end of a scope.
class PainterScope {
public:
    explicit PainterScope(QPainter& painter) : m_painter(painter) { m_painter.save(); }
    ~PainterScope() { m_painter.restore(); }
    PainterScope(const PainterScope&) = delete;
    PainterScope& operator=(const PainterScope&) = delete;

private:
    QPainter& m_painter;
};

/// Both corners belong to the rectangle.
inline QRect Corners(int left, int top, int right, int bottom) {
    return {QPoint(left, top), QPoint(right, bottom)};
}

/// Null for an empty size.
QImage TransparentImage(QSize size);

/// The channels from the bottom of the picture to its top: the highest number first, the current channel last.
std::vector<int> DrawOrder(const CtrlPanelParam& panel);

int TextWidth(const QFont& font, const QString& text);

/// `font` with another point size, also when it was given in pixels.
QFont WithPointSize(QFont font, int points);
int PointSize(const QFont& font);

/// Text is not shrunk below this.
constexpr int kSmallestPoints = 5;

bool TextFits(const QFont& font, const QString& text, QSize room);

/// `font`, shrunk as far as it takes for `text` to fit.
QFont FittedFont(const QFont& font, const QString& text, QSize room);

/// Draws a text in the painter's font, shrunk to fit `rect`.
void DrawFittedText(QPainter& painter, const QRect& rect, int alignment, const QString& text);

/// The shape of the information boxes.
QPainterPath GetRoundRectPath(const QRect& rect);

/// Fills and outlines a shape with smooth edges, so that the outline lies on whole pixels.
void DrawSmoothShape(QPainter& painter, const QPainterPath& shape, const QColor& outline, const QColor& fill);

// The raster engine strokes a thin line pixel by pixel, which on this toolkit's 32-bit surfaces costs some hundred
// nanoseconds a pixel: a few outlines and a dotted graticule took milliseconds of the GUI thread at every repaint. A
// one-pixel solid line along an axis covers the same pixels as a fill, which is written in runs, and a dashed one the
// same pixels as a strip that the same pen drew once. These draw the very pixels of `drawLine` and `drawRect` that way,
// and stroke as before whatever pen, hint or transform would make a difference.

/// `QPainter::drawLines` for lines that run along an axis.
void DrawAxisLines(QPainter& painter, std::span<const QLine> lines);
inline void DrawAxisLine(QPainter& painter, QPoint from, QPoint to) {
    const QLine line(from, to);
    DrawAxisLines(painter, {&line, 1});
}
inline void DrawAxisLine(QPainter& painter, int x1, int y1, int x2, int y2) {
    DrawAxisLine(painter, {x1, y1}, {x2, y2});
}

/// `QPainter::drawRect`: the brush inside, the pen around.
void DrawRectangle(QPainter& painter, const QRect& rect);

/// A dark box with its outline and centred text in `color`.
void DrawTextBox(QPainter& painter, const QRect& box, const QColor& color, const QString& text);

/// A cross in a ring, in the painter's pen, that marks a point of a trace.
void DrawPointMark(QPainter& painter, QPoint point, int crossReach);
