#pragma once

#include <QCoreApplication>

#include "app/trigger/framework/virtual_clause_trig_ui.h"
#include "common/clause/buses/uart_clause_struct.h"

/// The rows that the UART and ModBus dialogs share.
template <typename Bus>
class SerialLineDialog : public ClauseBusDialog<Bus> {
    Q_DECLARE_TR_FUNCTIONS(SerialLineDialog)

protected:
    using ClauseBusDialog<Bus>::ClauseBusDialog;

    void AddChannelsAndRate();
    BoundForm AddSimpleTrigger();
    /// The watched line comes first.
    void AddLineChoice(BoundForm& form, UART_ClauseStruct::Condition& condition);
    void AddData(BoundForm& form, UART_ClauseStruct::Condition& condition, FormRow::Predicate isAscii);
};

class UART_Trigger : public SerialLineDialog<UART_ClauseStruct> {
    Q_DECLARE_TR_FUNCTIONS(UART_Trigger)

public:
    UART_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent);
};

class ModBus_Trigger : public SerialLineDialog<ModBus_ClauseStruct> {
    Q_DECLARE_TR_FUNCTIONS(ModBus_Trigger)

public:
    ModBus_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent);
};
