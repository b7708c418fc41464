// The frame is a UART acquisition: 4,000,000 samples at 50 MS/s of a busy 9600 baud line, 8N1, with its default items.
//
// validate-uart: evaluating the decoded frame, spill file included, against one plain pass of the line-samples scan
// that reads every sample (the summary of the whole line) over the same samples. At most 2. Finding the edges alone,
// which skips the blocks that stay within the band, is faster still.

#include <QCoreApplication>
#include <QTemporaryDir>

#include "apicore/analysers/common/line_samples.h"
#include "bench/benchmark.h"
#include "common/validation/limits/uart_limits.h"
#include "sim/uart_signal.h"
#include "tests/apicore/analysers/bus_bench.h"
#include "tests/support/frames/frame_builder.h"

namespace {

constexpr int64_t kSampleRate = 50'000'000;
constexpr int64_t kSamples = 4'000'000;

WAVE_DATA UartFrame() {
    const sim::Waveform line = sim::MakeUartWaveform({.traffic = "55 4F 53 51 0D 0A 00 FF", .pause = 1e-3}).value();
    std::vector<float> volts(kSamples);
    line.Sample(0, 1.0 / kSampleRate, volts);
    const auto at = [&volts](double seconds) {
        return volts[std::clamp<int64_t>(std::llround(seconds * kSampleRate) + kSamples / 2, 0, kSamples - 1)];
    };
    return FrameBuilder(kSamples, kSampleRate).Analog(0, at, 1.28).Build();
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QTemporaryDir work;
    const WAVE_DATA frame = UartFrame();
    BusBench run(EvProtocolId::Uart, work.path());
    static const CtrlPanelParam panel;
    const auto waves = run->PrepareWaves(frame, panel);
    if (!waves || !run->DecodeBus(*waves, panel, StopFlag()) || run->DecodedItems().codes.empty()) {
        std::fputs("nothing was decoded\n", stderr);
        return 1;
    }

    const double oursMs = bench::BestMsEach([&] { run->Evaluate(frame, panel, false); }, [&] { run->FlushFiles(); });
    const ev::LineSamples samples(frame, 0);
    const double plainMs = bench::BestMs([&] { bench::Keep(samples.Summarise({0, samples.Count()}).sumMv); });
    if (run->Results().Slot({UartGroup::Tolerance, 0}).RecordCount() == 0) {
        std::fputs("nothing was measured\n", stderr);
        return 1;
    }
    bench::PrintRow("validate-uart", oursMs, plainMs);
    return 0;
}
