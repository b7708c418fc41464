#pragma once

#include "app/trigger/framework/virtual_clause_trig_ui.h"
#include "common/clause/buses/miniled_clause_struct.h"

class MINILED_Trigger : public ClauseBusDialog<MINILED_ClauseStruct> {
    Q_DECLARE_TR_FUNCTIONS(MINILED_Trigger)

public:
    MINILED_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent);

private:
    static void BuildEditor(BoundForm& form, Codec::Condition& condition);
};
