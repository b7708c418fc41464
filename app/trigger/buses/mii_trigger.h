#pragma once

#include "app/trigger/framework/virtual_clause_trig_ui.h"
#include "common/clause/buses/mii_clause_struct.h"

class MII_Trigger : public ClauseBusDialog<MII_ClauseStruct> {
    Q_DECLARE_TR_FUNCTIONS(MII_Trigger)

public:
    MII_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent);

private:
    void AddChannels();
    void AddSimpleTrigger();
    /// `MII_ChSetting`, on the data lines.
    void EditDataLines();
    static void BuildEditor(BoundForm& form, Codec::Condition& condition);
};
