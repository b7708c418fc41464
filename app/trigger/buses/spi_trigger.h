#pragma once

#include "app/trigger/framework/virtual_clause_trig_ui.h"
#include "common/clause/buses/spi_clause_struct.h"

class SPI_Trigger : public ClauseBusDialog<SPI_ClauseStruct> {
    Q_DECLARE_TR_FUNCTIONS(SPI_Trigger)

public:
    SPI_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent);

private:
    void AddChannels();
    void AddGuardTime();
    void AddOptions();
    void BuildEditor(BoundForm& form, Codec::Condition& condition);
};
