#pragma once

#include "analysis/math/math_trace.h"
#include "analysis/worker/trace_engine.h"

/// The engine of the math channels.
class OvMath : public TraceEngine {
public:
    explicit OvMath(EngineServices services) : TraceEngine(std::move(services)) {}
    ~OvMath() override { Stop(true); }

private:
    QList<WAVE_CAL_DATA> Compute(const CtrlPanelParam& panel, const WAVE_DATA& frame) override {
        QList<WAVE_CAL_DATA> results;
        for (const _OneMathSettings& item : panel.mathSettings.items) {
            results.append(ComputeMathTrace(item, panel, frame));
        }
        return results;
    }
};
