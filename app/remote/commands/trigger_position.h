#pragma once

#include "common/panel/ctrl_panel_param.h"
#include "common/text/value_parse.h"

// The trigger point in percent of the screen's width, and as a horizontal position in ps.

constexpr double kScreenCentrePercent = 50;
constexpr double kPercentPerDivision = 100.0 / kHorzDivisions;

inline qint64 PositionOfPercent(const CtrlPanelParam& panel, double percent) {
    return RoundToInt64((percent - kScreenCentrePercent) * double(panel.timeDiv) / kPercentPerDivision);
}

inline double PercentOfPosition(const CtrlPanelParam& panel) {
    return double(panel.horzPosition) / double(panel.timeDiv) * kPercentPerDivision + kScreenCentrePercent;
}
