#include "display/theme.h"

#include "common/color/color_table.h"

QColor Theme::Ink(const QColor& color) const {
    constexpr int kBrightestOnWhite = 130;
    const int grey = (30 * color.red() + 59 * color.green() + 11 * color.blue()) / 100;  // as the eye weighs them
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
