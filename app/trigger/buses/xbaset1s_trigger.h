#pragma once

#include "app/trigger/framework/virtual_clause_trig_ui.h"
#include "common/clause/buses/xbaset1s_clause_struct.h"

class XBaseT1S_Trigger : public ClauseBusDialog<XBaseT1S_ClauseStruct> {
    Q_DECLARE_TR_FUNCTIONS(XBaseT1S_Trigger)

public:
    XBaseT1S_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent);

private:
    /// The channel stays.
    void ResetToDefaults() override;
    static void BuildEditor(BoundForm& form, Codec::Condition& condition);
};
