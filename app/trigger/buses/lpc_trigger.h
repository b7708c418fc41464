#pragma once

#include "app/trigger/framework/virtual_clause_trig_ui.h"
#include "common/clause/buses/lpc_clause_struct.h"

class LPC_Trigger : public ClauseBusDialog<LPC_ClauseStruct> {
    Q_DECLARE_TR_FUNCTIONS(LPC_Trigger)

public:
    LPC_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent);

private:
    static void BuildEditor(BoundForm& form, Codec::Condition& condition);
    static void AddFrameRow(BoundForm& grid, Codec::Condition& condition, int row);
};
