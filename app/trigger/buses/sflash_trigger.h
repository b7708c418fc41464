#pragma once

#include "app/trigger/framework/virtual_clause_trig_ui.h"
#include "common/clause/buses/sflash_clause_struct.h"

class SFlash_Trigger : public ClauseBusDialog<SFlash_ClauseStruct> {
    Q_DECLARE_TR_FUNCTIONS(SFlash_Trigger)

public:
    SFlash_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent);

private:
    /// The glitch mode stays; the tCLQV default follows the sample rate.
    void ResetToDefaults() override;
    void AddTimes();
    static void BuildEditor(BoundForm& form, Codec::Condition& condition);
};
