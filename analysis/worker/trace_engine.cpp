#include "analysis/worker/trace_engine.h"

QList<WAVE_CAL_DATA> TraceEngine::Results() const {
    const std::lock_guard lock(m_resultMutex);
    return m_results;
}

void TraceEngine::RunPass(PassRequest request) {
    if (!request.settingsOnly) {
        const CtrlPanelParam panel = m_services.panel();
        const WAVE_DATA frame = m_services.frame();
        if (!IsUsableFrame(frame) || panel.IsRollOrStream()) {
            return;
        }
        QList<WAVE_CAL_DATA> results = Compute(panel, frame);
        const std::lock_guard lock(m_resultMutex);
        m_results.swap(results);
    }
    if (request.notify && m_services.resultReady) {
        m_services.resultReady();
    }
}
