#pragma once

#include "app/context/scope_context.h"
#include "app/controls/form/standard_panel_form.h"
#include "app/controls/trigger_type_menu.h"

class PicturePopup;
class TrigParam_Pattern;

/// The trigger group of the control panel. The refreshers take Refresh bits.
class TriggerPanel : public QObject {
    Q_OBJECT

public:
    TriggerPanel(ScopeContext& context, TriggerForm& form);

    /// The type menu, the page and which of its controls are shown.
    void UpdateTrigTypeMenu(const CtrlPanelParam& panel, int scope);
    /// The texts, pictures and menus of those controls.
    void UpdateTrigInfo(const CtrlPanelParam& panel, int scope);
    /// Gives the page the height that its visible controls need.
    void FitTrigPage();

    /// Changes the current trigger object, if there is one, then refreshes and re-arms. See ScopeContext::Edit.
    void EditTrigger(const std::function<void(TrigParam& trigger, const CtrlPanelParam& panel)>& edit);

signals:
    /// The user wants to type the current trigger's first (0) or second (1) time; see FieldsOf.
    void timeEditRequested(int which);

private:
    void ConnectSourcesAndLevels();
    void ConnectMethodsAndTimes();
    void ConnectPattern();
    void RefreshTypeMenu(bool evenIfUnchanged);
    void BuildMenus(const CtrlPanelParam& panel);
    void PrepareTrigPanel(qint32 type);
    void ShowSourcesAndLevels(const TrigParam& trigger, const CtrlPanelParam& panel);
    void UpdateTrigMethodButton(TrigParam* trigger);
    void UpdatePatternIcons(const TrigParam_Pattern& pattern);
    void on_ThresBtnClicked(int index);

    ScopeContext& m_context;
    TriggerForm& m_form;
    std::optional<TrigCapability> m_capability;
    std::array<PicturePopup*, 2> m_methods{};
    std::array<QAction*, 2> m_methodTimeEntries{};
    std::array<PicturePopup*, 4> m_patternStates{};
};
