#pragma once

#include <variant>

#include "app/context/scope_context.h"
#include "app/remote/commands/remote_host.h"
#include "app/remote/commands/remote_values.h"

/// What an edit has changed, or why it is refused.
using EditOutcome = std::variant<ChangeMask, RemoteError>;

/// Makes the handlers of commands that read or change the current tab's settings.
class PanelHandlers {
public:
    using Panel = CtrlPanelParam;

    explicit PanelHandlers(RemoteHost& host) : m_context(host.context) {}

    RemoteHandler Query(std::function<RemoteReply(const Panel&)> read) const;
    /// `edit` works on a copy, under the tab's lock; a refusal discards the copy. The trigger objects are shared by all
    /// copies, so it must write to them only when nothing can refuse any more. `scope` holds Refresh bits.
    RemoteHandler Setting(std::function<EditOutcome(Panel&, const RemoteRequest&)> edit,
                          int scope = Refresh::kValues) const;

    /// A setting whose argument is one of `words`; `edit` takes the panel and the word's code.
    template <typename Code, size_t N, typename Edit>
    RemoteHandler WordSetting(const RemoteWord<Code> (&words)[N], RemoteError otherWord, Edit edit,
                              int scope = Refresh::kValues) const {
        return Setting(
            [&words, otherWord, edit](Panel& panel, const RemoteRequest& request) -> EditOutcome {
                const std::optional<Code> code = RemoteCodeOfName(request.arguments[0], words);
                return code ? EditOutcome(edit(panel, *code)) : otherWord;
            },
            scope);
    }

private:
    ScopeContext& m_context;
};
