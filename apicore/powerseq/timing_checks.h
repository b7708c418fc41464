#pragma once

#include "apicore/powerseq/ps_results.h"
#include "common/frame/wave_data.h"
#include "common/panel/ctrl_panel_param.h"
#include "common/validation/ps_section.h"

/// Measures and judges the timing checks of a definition on one frame. The panel's labels name the channels.
QList<PS_TIMING_ITEM> RunTimingChecks(const PsSectionList& sections, const WAVE_DATA& frame,
                                      const CtrlPanelParam& panel);
