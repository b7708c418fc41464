#pragma once

#include <mutex>

#include "apicore/base/trig_param_protocol_raw.h"
#include "common/panel/ctrl_panel_param.h"
#include "common/trigger/plain_triggers.h"

/// The settings of the next acquisition. Any thread may use them.
///
/// Whatever trigger object an edit selects is copied into one of this object's own, so no copy of the settings points
/// into an analyser that may be replaced.
class CoreSettings {
public:
    CoreSettings();

    CtrlPanelParam Get() const;

    /// Runs `edit` on a copy and keeps that if it returns true.
    template <typename Editor>
    bool Edit(Editor edit) {
        const std::scoped_lock lock(m_mutex);
        CtrlPanelParam edited = m_panel;
        const bool accepted = edit(edited);
        if (accepted) {
            Store(edited);
        }
        return accepted;
    }

private:
    void Store(const CtrlPanelParam& panel);

    mutable std::mutex m_mutex;
    CtrlPanelParam m_panel;
    TrigParam_Edge m_edge;
    TrigParam_Protocol_RAW m_protocol;
};
