#pragma once

#include "app/trigger/framework/virtual_clause_trig_ui.h"
#include "common/clause/buses/bissc_clause_struct.h"

class BissC_Trigger : public ClauseBusDialog<BissC_ClauseStruct> {
    Q_DECLARE_TR_FUNCTIONS(BissC_Trigger)

public:
    BissC_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent);

private:
    void BuildEditor(BoundForm& form, Codec::Condition& condition);
};
