#pragma once

#include "common/panel/ctrl_panel_param.h"
#include "report/settings/report_section.h"

/// The "Trigger Settings" of a report: what all triggers have, then the fields of the selected plain type.
ReportBlock TriggerBlock(const CtrlPanelParam& panel);
