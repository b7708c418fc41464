#pragma once

#include "app/trigger/framework/virtual_clause_trig_ui.h"
#include "common/clause/buses/profibus_clause_struct.h"

class ProfiBus_Trigger : public ClauseBusDialog<ProfiBus_ClauseStruct> {
    Q_DECLARE_TR_FUNCTIONS(ProfiBus_Trigger)

public:
    ProfiBus_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent);

private:
    static void BuildEditor(BoundForm& form, Codec::Condition& condition);
};
