// measure: eight measurements of one cycle on 32 M points of 8-bit codes against a histogram pass in four lanes, as
// the level finder counts. The ratio to reach is 1.3.
// measure-all: the same eight over every edge of the record against the same histogram and a hysteresis pass over the
// bytes. The ratio to reach is 2.
// fft: one Hann spectrum of 524,288 points on the processor, from the frame's codes to RMS volts, against the same
// conversion, window and scaling around FFTW's real transform with a measured plan, its loops built as ours are. The
// ratio to reach is 1.2.

#include <fftw3.h>

#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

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

/// A histogram of the bytes in four lanes, so that neighbouring points, which mostly have the same code, do not wait
/// for each other's increments.
std::array<uint32_t, 256> FourLaneHistogram(std::span<const uint8_t> codes) {
    std::array<std::array<uint32_t, 256>, 4> lanes{};
    size_t i = 0;
    for (; i + 4 <= codes.size(); i += 4) {
        ++lanes[0][codes[i]];
        ++lanes[1][codes[i + 1]];
        ++lanes[2][codes[i + 2]];
        ++lanes[3][codes[i + 3]];
    }
    for (; i < codes.size(); ++i) {
        ++lanes[0][codes[i]];
    }
    std::array<uint32_t, 256> histogram{};
    for (size_t code = 0; code < histogram.size(); ++code) {
        histogram[code] = lanes[0][code] + lanes[1][code] + lanes[2][code] + lanes[3][code];
    }
    return histogram;
}

/// The edges of the bytes between the codes of 10 % and 90 % of the pulses' swing.
int64_t HysteresisEdges(std::span<const uint8_t> codes) {
    bool high = false;
    int64_t edges = 0;
    for (const uint8_t code : codes) {
        if (high ? code <= 87 : code >= 169) {
            high = !high;
            ++edges;
        }
    }
    return edges;
}

bool BenchMeasure(bool everyEdge) {
    using enum MeasType;
    const WAVE_DATA frame = NoisyPulses(32'000'000);
    CtrlPanelParam panel = PanelFor(frame);
    for (const MeasType type : {Frequency, RiseTime, HighDuty, Vpp, VHigh, VLow, VMean, Vrms}) {
        panel.measSettings.Append({.source1 = 0, .type = type, .entireWaveform = everyEdge ? 1 : 0});
    }
    OvMeasurement engine({.panel = [&] { return panel; },
                          .frame = [&] { return frame; },
                          .settings = [&] { return panel.measSettings; }});
    engine.SetSingleRun(true);

    const std::span<const uint8_t> codes = frame.UnitBytes(0);
    const double oursMs = bench::BestMs([&] { engine.run(); });
    const double baselineMs = bench::BestMs([&] {
        bench::Keep(FourLaneHistogram(codes));
        if (everyEdge) {
            bench::Keep(HysteresisEdges(codes));
        }
    });
    bench::PrintRow(everyEdge ? "measure-all" : "measure", oursMs, baselineMs);
    return std::abs(engine.GetVISAData(0, 0, true).toDouble() - 1e5) < 100;
}

// The baseline's loops have what ours have: AVX2 where the processor has it, and square roots without errno, so that
// they vectorise. The resolver of a clone runs before ThreadSanitizer's runtime is ready.
#if defined(__x86_64__) && !defined(__SANITIZE_THREAD__)
#define OSQ_BENCH_CLONES [[gnu::target_clones("avx2", "default")]]
#else
#define OSQ_BENCH_CLONES
#endif

OSQ_BENCH_CLONES void WeightedVolts(std::span<const uint8_t> codes, double voltsPerCode, double voltsAtZero,
                                    const double* __restrict weights, double* __restrict values) {
    const uint8_t* __restrict in = codes.data();
    for (size_t i = 0; i < codes.size(); ++i) {
        values[i] = (in[i] * voltsPerCode + voltsAtZero) * weights[i];
    }
}

OSQ_BENCH_CLONES void RmsVolts(const fftw_complex* __restrict bins, double factor, std::span<double> values) {
    double* __restrict out = values.data();
    for (size_t bin = 0; bin < values.size(); ++bin) {
        out[bin] = std::sqrt(bins[bin][0] * bins[bin][0] + bins[bin][1] * bins[bin][1]) * factor;
    }
    // The factor reads a sine's RMS from the half of it that the bin holds; bin 0 holds a DC level whole.
    if (!values.empty()) {
        out[0] /= std::numbers::sqrt2;
    }
}

/// Both sides go from the frame's 8-bit codes to a list of RMS volts by bin, which each reuses from call to call. The
/// window and its divisor are made once on both, as the analyser keeps them.
bool BenchFft() {
    constexpr int kLength = SpectrumAnalyser::kMaxLength;
    constexpr int kBins = kLength / 2 + 1;
    const WAVE_DATA frame = NoisyPulses(kLength);
    const ChannelTrace record = *ChannelTrace::OfRecord(PanelFor(frame), frame, 0);
    SpectrumAnalyser analyser;
    WAVE_CAL_DATA spectrum;
    const double oursMs =
        bench::BestMs([&] { spectrum = analyser.CalFFT({.window = FftWindow::Hann}, record, nullptr); }, 20);

    double* values = fftw_alloc_real(kLength);
    fftw_complex* bins = fftw_alloc_complex(kBins);
    fftw_plan plan = fftw_plan_dft_r2c_1d(kLength, values, bins, FFTW_MEASURE);
    const std::span<const uint8_t> codes = frame.UnitBytes(0).first(kLength);
    const CH_SCALE& scale = frame.chScale[0];
    const double voltsPerCode = scale.gain * scale.probeRatio;
    const double voltsAtZero = (scale.offset - scale.zero * scale.gain) * scale.probeRatio;
    std::vector<double> weights(kLength);
    double weightSum = 0;
    for (int i = 0; i < kLength; ++i) {
        weights[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (kLength - 1));
        weightSum += weights[i];
    }
    const double divisor = std::numbers::sqrt2 * weightSum / kLength;
    const double factor = 1 / ((kBins - 1) * divisor);
    // Written in place, as ours writes into the list that it handed out two spectra before.
    std::vector<double> plain(kBins);
    const double baselineMs = bench::BestMs(
        [&] {
            WeightedVolts(codes, voltsPerCode, voltsAtZero, weights.data(), values);
            fftw_execute(plan);
            RmsVolts(bins, factor, plain);
        },
        20);
    bench::PrintRow("fft", oursMs, baselineMs);
    fftw_destroy_plan(plan);
    fftw_free(bins);
    fftw_free(values);

    // The two sides must have made the same spectrum, to the rounding of the transforms.
    const double peak = *std::ranges::max_element(plain);
    bool same = spectrum.valid && spectrum.values.size() == kBins;
    for (int bin = 0; same && bin < kBins; ++bin) {
        same = std::abs(spectrum.values[bin] - plain[bin]) <= 1e-9 * peak;
    }
    return same;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view row = argc > 1 ? argv[1] : "";
    return (row == "measure" && BenchMeasure(false)) || (row == "measure-all" && BenchMeasure(true)) ||
                   (row == "fft" && BenchFft())
               ? 0
               : 1;
}
