#pragma once

#include "app/mainwindow/form/validation_panel_form.h"
#include "app/mainwindow/scope_context.h"

/// Shows, enables and checks the controls of the validation page as the run allows. `frames` is the number of captured
/// waveforms; `realDevice` is false on demo units.
void UpdateValidationPage(ValidationPanelForm& form, const CtrlPanelParam& panel, const ValidationStatus& status,
                          int frames, bool realDevice);

/// After a validation run was asked to stop: keeps a busy dialog up until the engine is idle. False when it is still
/// at work after ten seconds.
bool WaitEvStopped(ScopeContext& context);
