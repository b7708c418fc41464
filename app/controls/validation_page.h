#pragma once

#include <functional>

#include "app/context/scope_context.h"
#include "app/controls/form/validation_panel_form.h"

/// Shows, enables and checks the controls of the validation page as the run allows. `frames` is the number of captured
/// waveforms; `realDevice` is false on demo units.
void UpdateValidationPage(ValidationPanelForm& form, const CtrlPanelParam& panel, const ValidationStatus& status,
                          int frames, bool realDevice);

/// After a validation run was asked to stop: shows how far the cycle under way is, in a box that leaves the window
/// usable, and calls `done` on the GUI thread once the engine is idle, with true, or with false when it is still at
/// work after ten seconds. Nothing is called once `receiver` is gone.
void AwaitEvStopped(ScopeContext& context, QObject* receiver, std::function<void(bool idle)> done);
