#pragma once

#include "app/trigger/buses/sent_clause_struct.h"
#include "app/trigger/framework/virtual_clause_trig_ui.h"

class SENT_Trigger : public ClauseBusDialog<SENT_ClauseStruct> {
    Q_DECLARE_TR_FUNCTIONS(SENT_Trigger)

public:
    SENT_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent);

private:
    void BuildEditor(BoundForm& form, Codec::Condition& condition);
};
