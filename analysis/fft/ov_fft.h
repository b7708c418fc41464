#pragma once

#include <memory>

#include "analysis/fft/spectrum_analyser.h"
#include "analysis/worker/trace_engine.h"

/// The engine of the spectra.
class OvFFT : public TraceEngine {
public:
    explicit OvFFT(EngineServices services) : TraceEngine(std::move(services)) {}
    ~OvFFT() override { Stop(true); }

private:
    QList<WAVE_CAL_DATA> Compute(const CtrlPanelParam& panel, const WAVE_DATA& frame) override;
    /// Null when spectra are computed on the processor.
    FftDevice* Device();

    std::vector<SpectrumAnalyser> m_analysers;  ///< by item
    /// Chosen for the first spectrum, not at start-up, because compiling the kernels can take seconds.
    std::optional<std::unique_ptr<FftDevice>> m_device;
};
