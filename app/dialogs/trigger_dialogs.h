#pragma once

#include <QObject>

class ScopeContext;
class TriggerPanel;
struct TriggerForm;

/// Opens the trigger's hold-off panel and its time and count dialogs. The trigger follows a dialog while it is open,
/// and goes back on "Cancel".
class TriggerDialogs : public QObject {
public:
    TriggerDialogs(ScopeContext& context, TriggerForm& form, TriggerPanel& trigger);

private:
    void OpenAdvanced(const QWidget* button);
    void EditTime(int which);
    void EditCount();

    ScopeContext& m_context;
    TriggerPanel& m_trigger;
};
