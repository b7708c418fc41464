#pragma once

// What makes every bus's trigger dialog; the dialog's own source instantiates it for its class.

#include "app/trigger/protocol_trigger_dialogs.h"

template <typename Dialog>
std::unique_ptr<QDialog> TriggerDialogFactory<Dialog>::Create(ProtocolTrigBlock* block, int channelCount,
                                                              QWidget* parent) {
    return std::make_unique<Dialog>(block, channelCount, parent);
}
