#pragma once

#include "display/paint_setting.h"

/// The scales with which the second window shows `marked`, a rectangle of a row's drawing region. The time/div is
/// rounded up to a step of the instrument.
SecondWindowSetting MagnifyZone(const CtrlPanelParam& panel, int row, const QRect& region, const QRect& marked);

/// The part of that drawing region that the second window shows with the main screen's present scales.
QRect ZoneOnScreen(const CtrlPanelParam& panel, const SecondWindowSetting& zone, const QRect& region);
