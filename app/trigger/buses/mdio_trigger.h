#pragma once

#include "app/trigger/framework/virtual_clause_trig_ui.h"
#include "common/clause/buses/mdio_clause_struct.h"

class MDIO_Trigger : public ClauseBusDialog<MDIO_ClauseStruct> {
    Q_DECLARE_TR_FUNCTIONS(MDIO_Trigger)

public:
    MDIO_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent);

private:
    static void BuildEditor(BoundForm& form, Codec::Condition& condition);
};
