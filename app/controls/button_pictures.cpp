#include "app/controls/button_pictures.h"

#include <QPainter>

namespace {

constexpr qreal kDensity = 2;
constexpr qreal kCornerRadius = 4;
constexpr QRectF kChannelSquare(2.5, 2.5, 28, 28);
constexpr QPoint kBandwidthMarkAt(37, 1);
constexpr QPoint kCouplingMarkAt(37, 16);
constexpr qreal kFaintOpacity = 0.3;
const QColor kUnavailableFill(0x2c, 0x33, 0x3e);
const QColor kUnavailableDigit(0x56, 0x61, 0x73);
const QColor kDigitOnColor(0x10, 0x14, 0x1a);

QPixmap Part(const QString& name) {
    QPixmap part(QStringLiteral(":/ChButton/res/ChBtn/%1@2x.png").arg(name));
    part.setDevicePixelRatio(kDensity);
    return part;
}

QPixmap Tinted(QPixmap mask, const QColor& color) {
    QPainter painter(&mask);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(mask.rect(), color);
    return mask;
}

template <typename Draw>
QPixmap Painted(QSize size, Draw draw) {
    QPixmap picture(size * kDensity);
    picture.setDevicePixelRatio(kDensity);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    draw(painter);
    return picture;
}

/// A square in `color`, filled or outlined, with a label that stands out from it.
void DrawBadge(QPainter& painter, const QRectF& square, const QPixmap& label, const QColor& color, bool filled,
               const QColor& labelOnFill = kDigitOnColor) {
    painter.setPen(color);
    painter.setBrush(filled ? QBrush(color) : QBrush());
    painter.drawRoundedRect(square, kCornerRadius, kCornerRadius);
    const QPointF halfLabel = QRectF(label.rect()).center() / kDensity;
    painter.drawPixmap(square.center() - halfLabel, Tinted(label, filled ? labelOnFill : color));
}

QPixmap Number(int channel) {
    return Part(QStringLiteral("CH_%1").arg(channel + 1));
}

}  // namespace

QPixmap MakeChButtonPixmap(int channel, const ChannelFace& face) {
    return Painted({62, 33}, [&](QPainter& painter) {
        if (face.available) {
            DrawBadge(painter, kChannelSquare, Number(channel), face.color, face.shown);
        } else {
            DrawBadge(painter, kChannelSquare, Number(channel), kUnavailableFill, true, kUnavailableDigit);
            painter.setOpacity(kFaintOpacity / 2);
        }
        painter.drawPixmap(kBandwidthMarkAt, Part(face.bandwidthLimit ? "CH_BW" : "CH_BW_Gray"));
        painter.drawPixmap(kCouplingMarkAt, Part(face.acCoupling ? "CH_AC" : "CH_DC"));
    });
}

QPixmap MakeGenButtonPixmap(int channel, const QColor& color, bool shown) {
    return Painted({33, 33}, [&](QPainter& painter) {
        DrawBadge(painter, {1.5, 1.5, 30, 30}, Number(channel), color, shown);
    });
}

QPixmap MakeRefButtonPixmap(int reference, const QColor& color, bool shown, bool loaded) {
    return Painted({32, 32}, [&](QPainter& painter) {
        painter.setOpacity(loaded ? 1.0 : kFaintOpacity);
        DrawBadge(painter, {1.5, 1.5, 29, 29}, Part(QStringLiteral("Ref_CH_%1").arg(reference + 1)), color, shown);
    });
}
