#pragma once

#include "common/panel/ctrl_panel_param.h"
#include "common/powerseq/ps_parse_result.h"

/// Sets up the acquisition that a power-sequence definition asks for: rate, length, position, channels and, when the
/// record has trigger objects, the edge trigger. On false `result` names the section at fault and nothing has changed.
[[nodiscard]] bool ApplyPowerSeqSettings(PS_PARSE_RESULT& result, const PsSectionList& sections, CtrlPanelParam& panel);
