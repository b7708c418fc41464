#pragma once

#include "display/paint_setting.h"
#include "display/painting.h"
#include "display/theme.h"

/// What an overlay is drawn on and from. The painter has the setting's font; every overlay leaves its state as it was.
struct Canvas {
    Canvas(QPainter& target, const PAINT_SETTING& paintSetting)
        : painter(target), setting(paintSetting), panel(paintSetting.settings), theme(paintSetting.whiteBackground) {}

    int FontHeight() const { return painter.fontMetrics().height(); }
    int Width(const QString& text) const { return painter.fontMetrics().horizontalAdvance(text); }

    QPainter& painter;
    const PAINT_SETTING& setting;
    const CtrlPanelParam& panel;
    const Theme theme;
};
