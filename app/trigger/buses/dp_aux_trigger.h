#pragma once

#include "app/trigger/framework/virtual_clause_trig_ui.h"
#include "common/clause/buses/dp_aux_clause_struct.h"

class DP_AUX_Trigger : public ClauseBusDialog<DP_AUX_ClauseStruct> {
    Q_DECLARE_TR_FUNCTIONS(DP_AUX_Trigger)

public:
    DP_AUX_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent);

private:
    /// Keeps what no control shows.
    void ResetToDefaults() override;
    static void BuildEditor(BoundForm& form, Codec::Condition& condition);
};
