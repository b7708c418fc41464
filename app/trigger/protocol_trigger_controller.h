#pragma once

#include "app/controls/trigger_panel.h"
#include "common/trigger/protocol_trigger.h"

/// Opens the dialog of the chosen protocol trigger, and gives a trigger that is chosen for the first time its defaults,
/// so that the instrument is never armed with an empty buffer.
class ProtocolTriggerController : public QObject {
public:
    ProtocolTriggerController(ScopeContext& context, TriggerForm& form, TriggerPanel& panel);

private:
    void OpenDialog();
    void FillEmptyTrigger();
    void Store(const TrigParam_Protocol& edited);

    ScopeContext& m_context;
    TriggerPanel& m_panel;
};
