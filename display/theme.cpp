#include "display/theme.h"

#include "common/color/color_table.h"

QColor Theme::Ink(const QColor& color) const {
    constexpr int kBrightestOnWhite = 140;
    const int grey = qGray(color.rgb());
    if (!m_white || grey <= kBrightestOnWhite) {
        return color;
    }
    if (color.saturation() == 0) {
        return {255 - grey, 255 - grey, 255 - grey};
    }
    return color.darker(100 * grey / kBrightestOnWhite);
}

QColor LaneColor(int colorIndex) {
    return colorIndex < 0 ? QColor(Qt::white) : ChannelColor(colorIndex);
}
