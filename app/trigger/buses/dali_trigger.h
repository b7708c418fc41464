#pragma once

#include "app/trigger/framework/virtual_clause_trig_ui.h"
#include "common/clause/buses/dali_clause_struct.h"

class DALI_Trigger : public ClauseBusDialog<DALI_ClauseStruct> {
    Q_DECLARE_TR_FUNCTIONS(DALI_Trigger)

public:
    DALI_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent);

private:
    /// Keeps what no control shows.
    void ResetToDefaults() override;
    static void BuildEditor(BoundForm& form, Codec::Condition& condition);
};
