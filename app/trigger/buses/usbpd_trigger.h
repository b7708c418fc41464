#pragma once

#include "app/trigger/framework/virtual_clause_trig_ui.h"
#include "common/clause/buses/usbpd_clause_struct.h"

class USBPD_Trigger : public ClauseBusDialog<USBPD_ClauseStruct> {
    Q_DECLARE_TR_FUNCTIONS(USBPD_Trigger)

public:
    USBPD_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent);

private:
    static void BuildEditor(BoundForm& form, Codec::Condition& condition);
};
