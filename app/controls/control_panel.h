#pragma once

#include "app/controls/acquire_panel.h"
#include "app/controls/channel_panel.h"
#include "app/controls/cursor_display_panel.h"
#include "app/controls/form/main_window_form.h"
#include "app/controls/horizontal_panel.h"
#include "app/controls/trigger_panel.h"

/// Where every change of the settings ends: it answers ScopeContext::UpdateCtrlPanel by refreshing the groups that the
/// mask names, and passes the change on to the display and the acquisition engine.
class ControlPanel : public QObject {
public:
    ControlPanel(ScopeContext& context, Ui_MainWindow& form);

    void UpdateCtrlPanel(ChangeMask mask, int scope);
    /// Everything that follows the run state and the modes: icons, enabled states and the validation page.
    void UpdateRunState();
    /// Folds the ribbon away in validation and power-sequence mode, and brings it back outside them.
    void ApplyValidationLayout();

    ChannelPanel& Channels() { return m_channels; }
    TriggerPanel& Trigger() { return m_trigger; }

private:
    void RefreshGroups(const CtrlPanelParam& panel, ChangeMask mask, int scope);
    void UpdateRunStopIcons(RunState state);
    /// The one place that enables what depends on roll, high update rate, the work mode and the instrument's level.
    void UpdateEnabledStates(const CtrlPanelParam& panel);

    ScopeContext& m_context;
    Ui_MainWindow& m_form;
    HorizontalPanel m_horizontal{m_context, m_form.horizontal};
    ChannelPanel m_channels{m_context, m_form.channels, m_form.ribbon};
    TriggerPanel m_trigger{m_context, m_form.trigger};
    AcquirePanel m_acquire{m_context, m_form.ribbon};
    CursorDisplayPanel m_cursorDisplay{m_context, m_form.ribbon};
};
