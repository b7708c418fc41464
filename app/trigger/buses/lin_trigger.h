#pragma once

#include "app/trigger/framework/virtual_clause_trig_ui.h"
#include "common/clause/buses/lin_clause_struct.h"

class LIN_Trigger : public ClauseBusDialog<LIN_ClauseStruct> {
    Q_DECLARE_TR_FUNCTIONS(LIN_Trigger)

public:
    LIN_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent);

private:
    /// The version stays.
    void ResetToDefaults() override;
    void BuildEditor(BoundForm& form, Codec::Condition& condition);
};
