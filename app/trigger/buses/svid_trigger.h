#pragma once

#include "app/trigger/framework/virtual_clause_trig_ui.h"
#include "common/clause/buses/svid_clause_struct.h"

class SVID_Trigger : public ClauseBusDialog<SVID_ClauseStruct> {
    Q_DECLARE_TR_FUNCTIONS(SVID_Trigger)

public:
    SVID_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent);

private:
    void AfterApply(ProtocolTrigBlock& block) override;
    void BuildEditor(BoundForm& form, Codec::Condition& condition);
};
