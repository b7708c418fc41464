#pragma once

#include "app/trigger/framework/virtual_clause_trig_ui.h"
#include "common/clause/buses/usb11_clause_struct.h"

class USB11_Trigger : public ClauseBusDialog<USB11_ClauseStruct> {
    Q_DECLARE_TR_FUNCTIONS(USB11_Trigger)

public:
    USB11_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent);

private:
    static void BuildEditor(BoundForm& form, Codec::Condition& condition);
};
