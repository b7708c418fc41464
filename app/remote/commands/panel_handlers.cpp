#include "app/remote/commands/panel_handlers.h"

RemoteHandler PanelHandlers::Query(std::function<RemoteReply(const Panel&)> read) const {
    return [&context = m_context, read = std::move(read)](const RemoteRequest&) {
        return read(context.CurrentCtrlPanelParam());
    };
}

RemoteHandler PanelHandlers::Setting(std::function<EditOutcome(Panel&, const RemoteRequest&)> edit, int scope) const {
    return [&context = m_context, edit = std::move(edit), scope](const RemoteRequest& request) -> RemoteReply {
        WfmSubWnd* tab = context.CurrentWfmSubWnd();
        if (!tab) {
            return RemoteError::NotAvailable;
        }
        EditOutcome outcome;
        tab->EditCtrlParam([&](Panel& live) {
            Panel copy = live;
            outcome = edit(copy, request);
            if (std::holds_alternative<ChangeMask>(outcome)) {
                live = copy;
            }
            return Change::kNone;
        });
        if (const auto* refusal = std::get_if<RemoteError>(&outcome)) {
            return *refusal;
        }
        context.UpdateCtrlPanel(std::get<ChangeMask>(outcome), scope);
        return RemoteReply::Done();
    };
}
