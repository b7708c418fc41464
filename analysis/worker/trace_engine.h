#pragma once

#include <mutex>

#include <QList>

#include "analysis/worker/engine_services.h"
#include "analysis/worker/virtual_analysis_th.h"
#include "common/analysis/wave_cal_data.h"

/// An engine that makes one trace for each item of its settings: math and FFT.
///
/// Without a frame it reports its last results again. For an unusable frame, and in roll and streaming mode, it keeps
/// them and stays silent.
class TraceEngine : public VirtualAnalysisTh {
public:
    /// From any thread.
    QList<WAVE_CAL_DATA> Results() const;

protected:
    explicit TraceEngine(EngineServices services) : m_services(std::move(services)) {}

    virtual QList<WAVE_CAL_DATA> Compute(const CtrlPanelParam& panel, const WAVE_DATA& frame) = 0;

private:
    void RunPass(PassRequest request) final;

    EngineServices m_services;
    mutable std::mutex m_resultMutex;
    QList<WAVE_CAL_DATA> m_results;
};
