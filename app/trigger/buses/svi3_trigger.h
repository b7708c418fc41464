#pragma once

#include "app/trigger/framework/virtual_clause_trig_ui.h"
#include "common/clause/buses/svi3_clause_struct.h"

class SVI3_Trigger : public ClauseBusDialog<SVI3_ClauseStruct> {
    Q_DECLARE_TR_FUNCTIONS(SVI3_Trigger)

public:
    SVI3_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent);

    /// "Check Clock Cycles Settings", on the bus's checks. True when it was accepted.
    static bool ExecClockCycleDialog(CHK_CLK_CYCLES_SETTING& checks, QWidget* parent);

private:
    /// Default leaves the simple trigger as it is.
    void ResetToDefaults() override;
    void AddStartup();
    void AddSimpleTrigger();
    void AddErrors();
    void BuildEditor(BoundForm& form, Codec::Condition& condition);
    void AddPacket(BoundForm& form, Codec::Condition& condition, int line);
    /// Drops a register offset that the voltage type does not allow, and says so. True when it was allowed.
    bool CheckRegOffset(Codec::Packet& packet, int line, QWidget* parent);

    /// Against the second report that an edit gives when the message takes its focus.
    bool m_checkingOffset = false;
};
