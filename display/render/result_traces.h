#pragma once

#include "common/analysis/wave_cal_data.h"
#include "display/render/render_job.h"

/// Result m belongs to math item m of the settings.
QImage ConvertMathToPixmap(const RenderJob& job, const QList<WAVE_CAL_DATA>& results, int row);

/// The first spectrum with its peak marks.
QImage ConvertFFTToPixmap(const RenderJob& job, const QList<WAVE_CAL_DATA>& results);
