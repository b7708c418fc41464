#include "display/painting.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

/// One way of setting a painter up, as the overlays do.
struct Pen {
    const char* name;
    QPen pen;
    QBrush brush = Qt::NoBrush;
    QPoint shift;
    bool smooth = false;
};

const Pen kPens[] = {
    {"cosmetic", QPen(QColor(Qt::darkGray), 0)},
    {"one pixel", QPen(Qt::white)},
    {"see-through", QPen(QColor(255, 0, 0, 100))},
    {"filled", QPen(Qt::cyan), QBrush(QColor(0, 0, 255, 80))},
    {"filled opaque", QPen(Qt::yellow), QBrush(Qt::darkGreen)},
    {"shifted", QPen(Qt::magenta), QBrush(QColor(255, 255, 255, 60)), QPoint(7, -3)},
    {"dotted", QPen(QColor(Qt::darkGray), 1, Qt::DotLine)},
    {"dashed", QPen(QColor(200, 200, 0, 150), 1, Qt::DashDotLine)},
    {"dotted and shifted", QPen(QColor(Qt::darkGray), 1, Qt::DotLine), Qt::NoBrush, QPoint(-5, 11)},
    {"wide", QPen(Qt::green, 3)},
    {"smooth", QPen(Qt::white), Qt::NoBrush, {}, true},
};

/// Paints `draw` with `pen` on both surfaces that the screen uses, over a pattern that shows any pixel written twice.
QImage Painted(QImage::Format format, const Pen& pen, const std::function<void(QPainter&)>& draw) {
    QImage image(160, 120, format);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgb(x * 37 % 256, y * 53 % 256, (x ^ y) % 256));
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, pen.smooth);
    painter.translate(pen.shift);
    painter.setPen(pen.pen);
    painter.setBrush(pen.brush);
    draw(painter);
    painter.end();
    return image;
}

/// Lines along both axes in both directions, single pixels, lines that leave the surface and a slanted one.
std::vector<QLine> SomeLines() {
    std::vector<QLine> lines = {{10, 10, 150, 10},  {150, 20, 10, 20},  {30, 5, 30, 115},  {40, 115, 40, 5},
                                {50, 50, 50, 50},   {-20, 60, 200, 60}, {60, -9, 60, 300}, {0, 0, 159, 0},
                                {159, 0, 159, 119}, {5, 100, 90, 30},   {70, 70, 71, 70}};
    std::mt19937 random(22);
    std::uniform_int_distribution<int> coordinate(-10, 170);
    for (int line = 0; line < 40; ++line) {
        const int a = coordinate(random);
        const int b = coordinate(random);
        const int c = coordinate(random);
        lines.push_back(line % 2 ? QLine(a, c, b, c) : QLine(c, a, c, b));
    }
    return lines;
}

std::vector<QRect> SomeRects() {
    std::vector<QRect> rects = {{10, 10, 100, 60}, {20, 20, 1, 1},     {30, 30, 2, 7},    {40, 40, 9, 1},
                                {50, 50, 1, 9},    {-5, -5, 200, 200}, {140, 100, 40, 40}};
    std::mt19937 random(7);
    std::uniform_int_distribution<int> corner(-10, 150);
    std::uniform_int_distribution<int> size(1, 60);
    for (int rect = 0; rect < 30; ++rect) {
        rects.emplace_back(corner(random), corner(random), size(random), size(random));
    }
    return rects;
}

TEST(ThinLines, AreThePixelsThatThePainterStrokes) {
    const std::vector<QLine> lines = SomeLines();
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (const Pen& pen : kPens) {
            SCOPED_TRACE(pen.name);
            for (const QLine& line : lines) {
                const QImage expected = Painted(format, pen, [&](QPainter& painter) { painter.drawLine(line); });
                const QImage drawn =
                    Painted(format, pen, [&](QPainter& painter) { DrawAxisLine(painter, line.p1(), line.p2()); });
                EXPECT_EQ(drawn, expected) << line.x1() << "," << line.y1() << " to " << line.x2() << "," << line.y2();
            }
            const QImage expected = Painted(format, pen, [&](QPainter& painter) {
                painter.drawLines(lines.data(), static_cast<int>(lines.size()));
            });
            EXPECT_EQ(Painted(format, pen, [&](QPainter& painter) { DrawAxisLines(painter, lines); }), expected);
        }
    }
}

TEST(Rectangles, AreThePixelsThatThePainterDraws) {
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (const Pen& pen : kPens) {
            SCOPED_TRACE(pen.name);
            for (const QRect& rect : SomeRects()) {
                const QImage expected = Painted(format, pen, [&](QPainter& painter) { painter.drawRect(rect); });
                EXPECT_EQ(Painted(format, pen, [&](QPainter& painter) { DrawRectangle(painter, rect); }), expected)
                    << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
            }
        }
    }
}

/// The largest size from the font's own down to the smallest at which the text fits, found by measuring.
QFont FittingByMeasure(const QFont& font, const QString& text, QSize room) {
    int points = QFontInfo(font).pointSize();
    QFont fitted = font;
    while (points > kSmallestPoints) {
        const QFontMetrics metrics(fitted);
        if (metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height()) {
            break;
        }
        fitted.setPointSize(--points);
    }
    return fitted;
}

TEST(FittedTexts, AreThePixelsOfTheTextInTheFontThatFits) {
    QFont pixels;
    pixels.setPixelSize(15);
    const QFont fonts[] = {WithPointSize({}, 11), WithPointSize({}, 9), pixels};
    const QString texts[] = {"500mV", "+1.00 Div", "1.000ms", "+10.000us", "M1", "x", ""};
    const QRect rooms[] = {{3, 4, 150, 30}, {3, 4, 40, 16}, {10, 60, 25, 12}, {0, 90, 8, 6}, {0, 0, 150, 7}};
    // Each text is drawn again in other rooms and fonts, so that a remembered answer for one is tried on the others.
    for (int round = 0; round < 2; ++round) {
        for (const QFont& font : fonts) {
            for (const QString& text : texts) {
                for (const QRect& room : rooms) {
                    const auto paint = [&](const std::function<void(QPainter&)>& draw) {
                        QImage image(160, 120, QImage::Format_RGB32);
                        image.fill(Qt::black);
                        QPainter painter(&image);
                        painter.setPen(Qt::white);
                        painter.setFont(font);
                        draw(painter);
                        EXPECT_EQ(painter.font(), font);
                        return image;
                    };
                    const QImage expected = paint([&](QPainter& painter) {
                        painter.setFont(FittingByMeasure(font, text, room.size()));
                        painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, text);
                        painter.setFont(font);
                    });
                    EXPECT_EQ(paint([&](QPainter& painter) {
                                  DrawFittedText(painter, room, Qt::AlignLeft | Qt::AlignVCenter, text);
                              }),
                              expected)
                        << text.toStdString() << " in " << room.width() << "x" << room.height() << " at "
                        << QFontInfo(font).pointSize() << " pt, round " << round;
                }
            }
        }
    }
}

}  // namespace
