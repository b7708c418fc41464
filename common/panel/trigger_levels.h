#pragma once

#include "common/panel/ctrl_panel_param.h"

// The range of a trigger level, which the trigger menu and remote commands both keep to.

/// The scale of a trigger source in µV a division; the external input has none of its own.
qint64 TrigSourceVoltDiv(const CtrlPanelParam& panel, qint32 source);
/// The largest level in µV, either way, that can be on the screen: the end of the offset range, and half a screen more.
qint64 TrigLevelLimit(const CtrlPanelParam& panel, qint32 source);
