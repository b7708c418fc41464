#include "app/subwindow/zone.h"

#include <cmath>

#include "app/subwindow/screen_scale.h"
#include "display/pixel_math.h"

namespace {

/// How many divisions of the screen lie left of the time that a horizontal position of 0 puts at the trigger.
double AnchorDivisions(const CtrlPanelParam& panel) {
    return panel.IsRollOrStream() ? kHorzDivisions : kHorzDivisions / 2.0;
}

}  // namespace

SecondWindowSetting MagnifyZone(const CtrlPanelParam& panel, int row, const QRect& region, const QRect& marked) {
    const ScreenScale scale(panel, region);
    const QPointF centre = QRectF(marked).center();
    SecondWindowSetting zone{.shown = true, .row = row};

    const qint64 needed = std::max(std::llround(marked.width() * scale.PsPerPixel() / kHorzDivisions), 1LL);
    const auto step = std::ranges::lower_bound(panel.timeDivTable, needed);
    zone.timeDiv = step != panel.timeDivTable.end() ? *step : needed;
    const double centreToAnchor = (AnchorDivisions(panel) - kHorzDivisions / 2.0) * static_cast<double>(zone.timeDiv);
    zone.horzPosition = -std::llround(scale.TimeAt(centre.x()) + centreToAnchor);

    // Whole hundredths keep the scales readable.
    const double share = std::ceil(100.0 * marked.height() / std::max(region.height(), 1)) / 100;
    for (int channel = 0; channel < kMaxChannels; ++channel) {
        zone.voltDiv[channel] = std::max(std::llround(static_cast<double>(panel.voltDiv[channel]) * share), 1LL);
        zone.vertOffset[channel] = (panel.vertOffset[channel] - scale.DivisionsAt(centre.y())) / share;
    }
    return zone;
}

QRect ZoneOnScreen(const CtrlPanelParam& panel, const SecondWindowSetting& zone, const QRect& region) {
    const ScreenScale scale(panel, region);
    const auto timeDiv = static_cast<double>(zone.timeDiv);
    const double start = -static_cast<double>(zone.horzPosition) - AnchorDivisions(panel) * timeDiv;

    const int channel = std::clamp(panel.FirstOnChannel(), 0, kMaxChannels - 1);
    const double share =
        static_cast<double>(zone.voltDiv[channel]) / static_cast<double>(std::max<qint64>(panel.voltDiv[channel], 1));
    const auto yOf = [&](double zoneDivisions) {
        return ToPixel(scale.YOf((zoneDivisions - zone.vertOffset[channel]) * share + panel.vertOffset[channel]));
    };
    const QPoint topLeft(ToPixel(scale.XOf(start)), yOf(kVertDivisions / 2.0));
    const QPoint bottomRight(ToPixel(scale.XOf(start + kHorzDivisions * timeDiv)), yOf(-kVertDivisions / 2.0));
    return QRect(topLeft, bottomRight) & region;
}
