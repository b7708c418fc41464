#pragma once

#include <functional>

#include "common/panel/ctrl_panel_param.h"

/// Gives the settings as they are now. A panel asks before every edit, so that the record which it sends back undoes
/// nothing that was changed elsewhere meanwhile.
using ParamSource = std::function<CtrlPanelParam()>;

using ParamEdit = std::function<ChangeMask(CtrlPanelParam&)>;
