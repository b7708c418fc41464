#pragma once

#include "display/overlay/canvas.h"

/// Which scales the user wants along the edges of the graticule.
struct GridLabels {
    bool values = false;
    bool times = false;
};

struct AxisLabel {
    int position;  ///< y of a value label, x of a time label
    QString text;
};

/// From the top down, far enough apart for the font; none when a division is under a pixel.
std::vector<AxisLabel> ValueLabels(const CtrlPanelParam& panel, int channel, const QRect& grid, const QFont& font);

/// From left to right, likewise. While a stored frame is reviewed they give date and time of day, on three lines.
std::vector<AxisLabel> TimeLabels(const PAINT_SETTING& setting, const QRect& grid);

/// Returns the part of the row's drawing region that the labels leave free.
QRect DrawGrid(const Canvas& canvas, int row, GridLabels labels);

void DrawGrid_FFT(const Canvas& canvas, int index);
