#include "app/trigger/protocol_trigger_dialogs.h"

#include <optional>
#include <type_traits>

#include "app/trigger/logic/la_pattern.h"
#include "common/clause/buses/clause_buses.h"
#include "common/clause/trigger_clock.h"
#include "common/color/color_table.h"
#include "common/trigger/trigger_bus_rows.h"
#include "common/widgets/ov_spin_box.h"

// The classes of each bus's dialog and codec, as the rows name them; NoDialog and NoCodec are the columns of a bus
// that has none.
#define TRIG_BUS(bus, code, name, imageWord, engine, sources, remoteName, codec, dialog) \
    class dialog;                                                                        \
    struct codec;
#include "common/trigger/trigger_buses.def"

namespace {

struct DialogType {
    qint32 code;
    std::unique_ptr<QDialog> (*create)(ProtocolTrigBlock* block, int channelCount, QWidget* parent);
};

/// The dialog of a bus; a codec needs a dialog to say what it makes of a block that nobody edited.
template <typename Codec, typename Dialog>
constexpr std::optional<DialogType> DialogOf(qint32 code) {
    if constexpr (std::is_same_v<Dialog, NoDialog>) {
        static_assert(std::is_same_v<Codec, NoCodec>, "a bus with a codec has a dialog");
        return std::nullopt;
    } else {
        return DialogType{code, &TriggerDialogFactory<Dialog>::Create};
    }
}

constexpr std::optional<DialogType> kRows[] = {
#define TRIG_BUS(bus, code, name, imageWord, engine, sources, remoteName, codec, dialog) \
    DialogOf<codec, dialog>(TrigType::bus),
#include "common/trigger/trigger_buses.def"
};

constexpr auto kDialogTypes = PartsOfRows<kRows>();

const DialogType* FindDialogType(qint32 protocolCode) {
    const auto found = std::ranges::find(kDialogTypes, TrigTypeOf(protocolCode), &DialogType::code);
    return found != kDialogTypes.end() ? &*found : nullptr;
}

/// A block that no dialog needs to bring up to date has only its buffer made.
void ApplyUnedited(TrigParam_Protocol& trigger, int channelCount) {
    if (const ClauseBusCodec* codec = FindClauseBusCodec(trigger.TypeId())) {
        codec->applyUnedited(trigger.block, channelCount);
    }
}

void BuildBuffer(TrigParam_Protocol& trigger) {
    if (const ClauseBusCodec* codec = FindClauseBusCodec(trigger.TypeId())) {
        codec->buildBuffer(trigger);
    } else {
        trigger.buffer = BuildLaSingleBuffer(trigger.block);
    }
}

/// Logic inputs count from 0; analog channels from 1, in their colours.
void PrepareChannelBoxes(bool logicInputs, int channelCount) {
    QList<QColor> colors;
    for (int channel = 0; channel < channelCount; ++channel) {
        colors.append(ChannelColor(channel));
    }
    OvSpinBox::SetZeroBased(logicInputs);
    OvSpinBox::SetColorList(colors);
}

}  // namespace

std::unique_ptr<QDialog> createProtocolTriggerDialog(qint32 protocolCode, ProtocolTrigBlock* block, int channelCount,
                                                     QWidget* parent) {
    const DialogType* type = FindDialogType(protocolCode);
    return type != nullptr ? type->create(block, channelCount, parent) : nullptr;
}

bool ExecProtocolTriggerDialog(TrigParam_Protocol& trigger, int channelCount, const QString& title, QWidget* parent) {
    const DialogType* type = FindDialogType(trigger.TypeId());
    if (type == nullptr) {
        return false;
    }
    trigger.block.sampleRate = kTrigDialogSampleRate;
    PrepareChannelBoxes(trigger.GetLaFlag(), channelCount);
    const auto dialog = type->create(&trigger.block, channelCount, parent);
    dialog->setWindowTitle(title);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    BuildBuffer(trigger);
    return accepted;
}

bool ApplyUneditedProtocolTrigger(TrigParam_Protocol& trigger, int channelCount) {
    const DialogType* type = FindDialogType(trigger.TypeId());
    if (type == nullptr) {
        return false;
    }
    trigger.block.sampleRate = kTrigDialogSampleRate;
    ApplyUnedited(trigger, channelCount);
    BuildBuffer(trigger);
    return true;
}
