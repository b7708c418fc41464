#pragma once

#include "app/context/scope_context.h"
#include "app/dialogs/param_source.h"
#include "app/dialogs/setting_popup.h"

// Ties the panels, which know nothing of the main window, to the current tab's settings.

inline ParamSource CurrentParamOf(const ScopeContext& context) {
    return [&context] { return context.CurrentCtrlPanelParam(); };
}

/// Stores the panel's edits, and shows it those made elsewhere, which `update` reports.
template <typename Panel>
void ConnectPanel(ScopeContext& context, Panel* panel, void (ScopeContext::*update)(CtrlPanelParam*)) {
    QObject::connect(panel, &Panel::sig_CtrlParamChanged, &context,
                     [&context](CtrlPanelParam* param, int mask) { context.AdoptEdited(*param, mask); });
    QObject::connect(&context, update, panel, &Panel::on_UpdateCtrlParam);
}

/// Shows the pop-up in place of any other.
inline void ShowPopup(ScopeContext& context, SettingPopup* popup, QPoint topLeft) {
    emit context.sig_CloseChSetting();
    QObject::connect(&context, &ScopeContext::sig_CloseChSetting, popup, &SettingPopup::on_ForceClose);
    QObject::connect(&context, &ScopeContext::sig_Closing, popup, &SettingPopup::on_ForceClose);
    popup->PopUp(topLeft);
}
