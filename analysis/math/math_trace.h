#pragma once

#include "common/analysis/math_settings.h"
#include "common/analysis/wave_cal_data.h"

class CtrlPanelParam;
struct WAVE_DATA;

/// The trace of one math channel: a value for every sample of the record, or for every point of an interpolated
/// screen. It is invalid when the item or a source is off, or when the record is too long for a list.
WAVE_CAL_DATA ComputeMathTrace(const _OneMathSettings& item, const CtrlPanelParam& panel, const WAVE_DATA& frame);
