#pragma once

#include "app/trigger/framework/virtual_clause_trig_ui.h"
#include "common/clause/buses/sent_clause_struct.h"

class SENT_Trigger : public ClauseBusDialog<SENT_ClauseStruct> {
    Q_DECLARE_TR_FUNCTIONS(SENT_Trigger)

public:
    SENT_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent);

private:
    void BuildEditor(BoundForm& form, Codec::Condition& condition);
};
