// measure: eight measurements on 32 M points against a histogram pass and a hysteresis pass; at most 2.
// fft: one Hann spectrum of 524,288 points on the processor against FFTW's real transform; at most 4.

#include <fftw3.h>

#include <string_view>

#include "analysis/fft/spectrum_analyser.h"
#include "analysis/measure/ov_measurement.h"
#include "bench/benchmark.h"
#include "tests/support/frames/frame_builder.h"

namespace {

constexpr int64_t kSampleRate = 1'000'000'000;

WAVE_DATA NoisyPulses(int64_t points) {
    const Signal pulses = sig::Pulses({.hertz = 1e5, .low = -2, .high = 2, .riseSeconds = 2e-7, .fallSeconds = 2e-7});
    return FrameBuilder(points, kSampleRate).Analog(0, sig::Sum(pulses, sig::Noise(0.1))).Build();
}

/// Baseline: one histogram pass and one hysteresis pass over the bytes.
void PlainPasses(std::span<const uint8_t> codes) {
    std::array<uint32_t, 256> histogram{};
    for (const uint8_t code : codes) {
        ++histogram[code];
    }
    bool high = false;
    int64_t edges = 0;
    for (const uint8_t code : codes) {
        if (high ? code <= 87 : code >= 169) {
            high = !high;
            ++edges;
        }
    }
    bench::Keep(histogram);
    bench::Keep(edges);
}

bool BenchMeasure() {
    using enum MeasType;
    const WAVE_DATA frame = NoisyPulses(32'000'000);
    CtrlPanelParam panel = PanelFor(frame);
    for (const MeasType type : {Frequency, RiseTime, HighDuty, Vpp, VHigh, VLow, VMean, Vrms}) {
        panel.measSettings.Append({.source1 = 0, .type = type});
    }
    OvMeasurement engine({.panel = [&] { return panel; },
                          .frame = [&] { return frame; },
                          .settings = [&] { return panel.measSettings; }});
    engine.SetSingleRun(true);

    const double oursMs = bench::BestMs([&] { engine.run(); });
    bench::PrintRow("measure", oursMs, bench::BestMs([&] { PlainPasses(frame.UnitBytes(0)); }));
    return std::abs(engine.GetVISAData(0, 0, true).toDouble() - 1e5) < 100;
}

/// Ours goes from the frame's codes to the scaled spectrum. Baseline: FFTW's transform alone, with a measured plan.
bool BenchFft() {
    constexpr int kLength = SpectrumAnalyser::kMaxLength;
    const WAVE_DATA frame = NoisyPulses(kLength);
    const ChannelTrace record = *ChannelTrace::OfRecord(PanelFor(frame), frame, 0);
    SpectrumAnalyser analyser;
    WAVE_CAL_DATA spectrum;
    const double oursMs =
        bench::BestMs([&] { spectrum = analyser.CalFFT({.window = FftWindow::Hann}, record, nullptr); }, 20);

    double* values = fftw_alloc_real(kLength);
    fftw_complex* bins = fftw_alloc_complex(kLength / 2 + 1);
    fftw_plan plan = fftw_plan_dft_r2c_1d(kLength, values, bins, FFTW_MEASURE);
    record.ReadVolts(0, {values, kLength});
    bench::PrintRow("fft", oursMs, bench::BestMs([&] { fftw_execute(plan); }, 20));
    fftw_destroy_plan(plan);
    fftw_free(bins);
    fftw_free(values);
    return spectrum.valid;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view row = argc > 1 ? argv[1] : "";
    return (row == "measure" && BenchMeasure()) || (row == "fft" && BenchFft()) ? 0 : 1;
}
