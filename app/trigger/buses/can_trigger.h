#pragma once

#include "app/trigger/framework/virtual_clause_trig_ui.h"
#include "common/clause/buses/can_clause_struct.h"

class CAN_Trigger : public ClauseBusDialog<CAN_ClauseStruct> {
    Q_DECLARE_TR_FUNCTIONS(CAN_Trigger)

public:
    CAN_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent);

private:
    void AddRates();
    void AddSimpleTrigger();
    static void BuildEditor(BoundForm& form, Codec::Condition& condition);
};
