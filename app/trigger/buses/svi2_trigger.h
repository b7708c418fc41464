#pragma once

#include "app/trigger/framework/virtual_clause_trig_ui.h"
#include "common/clause/buses/svi2_clause_struct.h"

class SVI2_Trigger : public ClauseBusDialog<SVI2_ClauseStruct> {
    Q_DECLARE_TR_FUNCTIONS(SVI2_Trigger)

public:
    SVI2_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent);

private:
    void BuildEditor(BoundForm& form, Codec::Condition& condition);
    static void AddSvtPacket(BoundForm& packet, Codec::Condition& condition);
};
