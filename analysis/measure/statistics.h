#pragma once

#include "analysis/measure/measurement.h"
#include "common/analysis/meas_result_block.h"

/// Takes one frame's measurement into the running mean, deviation, extremes and counters.
void CalStaticValue(MeasureStaticData& statistics, const Measurement& measurement);

/// Forgets all frames. The current value stays.
void ClearStatistics(MeasureStaticData& statistics);

/// Takes up the running sums of statistics restored from a result block, which holds only what they show.
void ResumeStatistics(MeasureStaticData& statistics);
