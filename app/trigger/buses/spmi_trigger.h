#pragma once

#include "app/trigger/framework/virtual_clause_trig_ui.h"
#include "common/clause/buses/spmi_clause_struct.h"

class SPMI_Trigger : public ClauseBusDialog<SPMI_ClauseStruct> {
    Q_DECLARE_TR_FUNCTIONS(SPMI_Trigger)

public:
    SPMI_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent);

private:
    void AddEvents();
    static void BuildEditor(BoundForm& form, Codec::Condition& condition);
};
