#pragma once

#include "apicore/powerseq/runtime_meas_var.h"
#include "common/decode/wfm_list.h"

/// Makes a runtime measurement on the logic channels of a change list that is not empty. An edge of an edge-to-edge
/// check counts only when the level then holds for longer than `stableTimePs`. Other ids leave the record as it is.
void MeasureLogic(const WFM_LIST& list, int64_t stableTimePs, LA_RUNTIME_MEAS_VAR& record);
