#pragma once

#include "app/trigger/framework/byte_grid_view.h"
#include "app/trigger/framework/virtual_clause_trig_ui.h"
#include "common/clause/buses/espi_clause_struct.h"

class ESPI_Trigger : public ClauseBusDialog<ESPI_ClauseStruct> {
    Q_DECLARE_TR_FUNCTIONS(ESPI_Trigger)

public:
    ESPI_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent);

private:
    void AddChannels();
    void AddStartup();
    void AddErrors();
    void AddTclqv();
    void BuildEditor(BoundForm& form, Codec::Condition& condition);
    static std::vector<ByteGridBox> Boxes(Codec::Condition& condition, bool response);
};
