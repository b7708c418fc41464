#include "app/trigger/protocol_trigger_controller.h"

#include <QAbstractButton>

#include "app/trigger/protocol_trigger_dialogs.h"
#include "common/wave/data_type.h"

namespace {

std::optional<TrigParam_Protocol> CopyOfCurrentTrigger(const CtrlPanelParam& panel) {
    const TrigParam_Protocol* trigger = AsProtocolTrigger(panel.CurrentTrigParam());
    return trigger != nullptr ? std::optional(*trigger) : std::nullopt;
}

int SourceChannelCount(const CtrlPanelParam& panel) {
    return IsLaPodTrig(panel.trigType) || TrigTypeOf(panel.trigType) == TrigType::LaEdge ? kLogicWordBits
                                                                                         : panel.channelCount;
}

}  // namespace

ProtocolTriggerController::ProtocolTriggerController(ScopeContext& context, TriggerForm& form, TriggerPanel& panel)
    : m_context(context), m_panel(panel) {
    connect(form.bnTrigSetDlg, &QAbstractButton::clicked, this, &ProtocolTriggerController::OpenDialog);
    // Queued, since storing the defaults is an edit of its own.
    connect(&context, &ScopeContext::sig_UpdateCtrlPanel, this, &ProtocolTriggerController::FillEmptyTrigger,
            Qt::QueuedConnection);
}

void ProtocolTriggerController::OpenDialog() {
    const CtrlPanelParam panel = m_context.CurrentCtrlPanelParam();
    if (auto trigger = CopyOfCurrentTrigger(panel)) {
        trigger->SetLaFlag(IsLaPodTrig(panel.trigType));
        if (ExecProtocolTriggerDialog(*trigger, SourceChannelCount(panel), TrigTypeName(TrigTypeOf(panel.trigType)),
                                      m_context.Window())) {
            Store(*trigger);
        }
    }
}

void ProtocolTriggerController::FillEmptyTrigger() {
    if (m_context.HasStateFlag(ScopeState::kClosing)) {
        return;
    }
    const CtrlPanelParam panel = m_context.CurrentCtrlPanelParam();
    auto trigger = CopyOfCurrentTrigger(panel);
    if (trigger && trigger->buffer.Get().isEmpty() &&
        ApplyUneditedProtocolTrigger(*trigger, SourceChannelCount(panel))) {
        Store(*trigger);
    }
}

void ProtocolTriggerController::Store(const TrigParam_Protocol& edited) {
    // The acquisition and the draw thread read the trigger object without a lock.
    const ScopeContext::SuspendGuard atRest(m_context);
    m_panel.EditTrigger([&](TrigParam& current, const CtrlPanelParam&) {
        // A remote client may have chosen another type while the dialog was open.
        if (TrigParam_Protocol* trigger = AsProtocolTrigger(&current);
            trigger != nullptr && trigger->TypeId() == edited.TypeId()) {
            trigger->block = edited.block;
            trigger->channels = edited.channels;
            trigger->buffer = edited.buffer;
        }
    });
}
