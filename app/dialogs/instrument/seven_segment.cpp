#include "app/dialogs/instrument/seven_segment.h"

#include <array>
#include <cmath>

#include <QPainter>

namespace {

constexpr int kCellCount = 5;
constexpr QSize kCellSize(60, 100);
constexpr QRect kPoint(20, 83, 10, 10);

struct Bar {
    int left, right, top, bottom;
    const char* litBy;  ///< The characters that have this bar.
};

constexpr Bar kBars[] = {
    {0, 50, 0, 5, "02356789"}, {0, 50, 45, 50, "2345689-"}, {0, 50, 88, 93, "0235689"},    {0, 5, 0, 50, "045689"},
    {0, 5, 43, 93, "0268"},    {45, 50, 0, 50, "01234789"}, {45, 50, 43, 93, "013456789"},
};

QPolygon Outline(const Bar& bar) {
    const auto [l, r, t, b, litBy] = bar;
    if (r - l > b - t) {
        return QPolygon({{l + 3, t + 2}, {l + 5, t}, {r - 5, t}, {r - 3, t + 2}, {r - 6, b}, {l + 6, b}});
    }
    return QPolygon({{l + 2, t + 3}, {l, t + 6}, {l, b - 6}, {l + 2, b - 3}, {r, b - 6}, {r, t + 6}});
}

}  // namespace

QString VoltmeterDigits(double volts) {
    // Half a unit of the first digit that is cut, so that 0.99999 reads 1.000.
    const double size = std::abs(volts);
    const double nudge = size < 10 ? 0.00005 : size < 100 ? 0.0005 : size < 1000 ? 0.005 : 0.05;
    return QString::number(volts + (volts < 0 ? -nudge : nudge), 'f', 5).left(kCellCount);
}

QPixmap RenderDigits(const QString& text, const QColor& color) {
    QPixmap picture(kCellCount * kCellSize.width(), kCellSize.height());
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    for (const QChar character : text) {
        if (character == '.') {
            painter.drawEllipse(kPoint);
        }
        for (const Bar& bar : kBars) {
            if (QLatin1String(bar.litBy).contains(character)) {
                painter.drawPolygon(Outline(bar));
            }
        }
        painter.translate(kCellSize.width(), 0);
    }
    return picture;
}
