#include "apicore/core/core_settings.h"

CoreSettings::CoreSettings() {
    CtrlPanelParam panel;
    panel.horizontalMode = HorizontalMode::KeepSampleRate;
    Store(panel);
}

CtrlPanelParam CoreSettings::Get() const {
    const std::scoped_lock lock(m_mutex);
    return m_panel;
}

void CoreSettings::Store(const CtrlPanelParam& panel) {
    m_panel = panel;
    // Other threads read the trigger objects through their copies, so they are written only when they change.
    const TrigParam* trigger = panel.CurrentTrigParam();
    if (const auto* protocol = dynamic_cast<const TrigParam_Protocol_RAW*>(trigger)) {
        if (!m_protocol.IsSameAs(*protocol)) {
            m_protocol = *protocol;
        }
        m_panel.AdoptTrigParams({m_protocol.TypeId()}, {&m_protocol});
        return;
    }
    if (const auto* edge = TrigCast<TrigParam_Edge>(trigger); edge != nullptr && edge->Save() != m_edge.Save()) {
        m_edge = *edge;
    }
    m_panel.trigType = TrigType::Edge;
    m_panel.AdoptTrigParams({TrigType::Edge}, {&m_edge});
}
