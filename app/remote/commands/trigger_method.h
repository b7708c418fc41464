#pragma once

#include "app/remote/commands/panel_handlers.h"

// The type of the trigger with its options, in words: "WIDTH LOW G 2000000".

/// `arguments` begin with the type's name. Times are in ps. A refusal leaves the trigger objects alone.
EditOutcome SetTriggerMethod(CtrlPanelParam& panel, const QStringList& arguments);
QString DescribeTriggerMethod(const CtrlPanelParam& panel);
