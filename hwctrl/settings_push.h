#pragma once

#include "common/panel/ctrl_panel_param.h"
#include "hwctrl/driver/abstract_osq_hw.h"

/// Gives the unit at that stack position the whole control panel, changed or not, and commits it. The order matters:
/// later parameters build on earlier ones. `trigger` stands for the panel's current trigger, and may be null.
void PushSettings(const CtrlPanelParam& panel, const TrigParam* trigger, AbstractOsqHW& unit, int position);

/// Whether the hit counts gathered in high-update-rate mode with `before` mean something else with `after`.
bool InvalidatesHistory(const CtrlPanelParam& before, const CtrlPanelParam& after);
