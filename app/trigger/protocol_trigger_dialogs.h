#pragma once

#include <memory>

#include <QDialog>

#include "common/trigger/protocol_trigger.h"

/// Makes the dialog `Dialog` of a bus. Each dialog's own source defines it, with
/// `template struct TriggerDialogFactory<...>;` after including trigger_dialog_factory.h; the table of the buses, which
/// names the dialog of each bus, takes it from there, so that a bus whose dialog's source lacks it does not link.
template <typename Dialog>
struct TriggerDialogFactory {
    static std::unique_ptr<QDialog> Create(ProtocolTrigBlock* block, int channelCount, QWidget* parent);
};

/// The dialog of a protocol code, which writes `block` on OK; null for a bus that has none.
std::unique_ptr<QDialog> createProtocolTriggerDialog(qint32 protocolCode, ProtocolTrigBlock* block, int channelCount,
                                                     QWidget* parent);

/// Runs the trigger's dialog, with channels 0 to `channelCount` - 1 to choose from, and then, accepted or not, makes
/// its channel list and buffer from its block. False when it was cancelled or there is no dialog.
bool ExecProtocolTriggerDialog(TrigParam_Protocol& trigger, int channelCount, const QString& title, QWidget* parent);

/// Leaves the trigger as its dialog would after OK with nothing edited. False for a bus without a dialog.
bool ApplyUneditedProtocolTrigger(TrigParam_Protocol& trigger, int channelCount);
