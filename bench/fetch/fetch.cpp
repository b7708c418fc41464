// fetch: OsqHwCtrl::ReadWaveform of a 128 MiB frame from a simulated unit that has its block ready, while the frame
// before it is still held, as the window does. The baseline is one memcpy of the frame; the ratio must stay within 2.

#include <cstring>

#include "bench/benchmark.h"
#include "tests/support/panel_builder.h"
#include "tests/support/sim/sim_acquire.h"

int main() {
    constexpr qint64 kFrameBytes = 128 << 20;
    const SimBench simulated({simspec::With(simspec::Unit({simspec::Sine(1e6, 1)}), "replay", true)});
    OsqHwCtrl hw;
    CtrlPanelParam panel = MakePanel();
    panel.sampleRate = 250'000'000;
    panel.recordLength = 32'000'000;
    WAVE_DATA held = OpenAllUnits(hw, simulated) == 1 ? AcquireFrame(hw, panel) : WAVE_DATA();
    if (!held.complete || held.sampleBuffers.at(0).Size() != kFrameBytes) {
        return 1;
    }

    bool allComplete = true;
    const double oursMs = bench::BestMs([&] {
        allComplete &= hw.Run() && WaitForFrame(hw);
        held = *hw.ReadWaveform(OsqHwCtrl::kForceFetch);
        allComplete &= held.complete;
    });

    SampleBuffer copy = SampleBuffer::Allocate(kFrameBytes);
    const double baselineMs = bench::BestMs([&] {
        std::memcpy(copy.MutableData(), held.sampleBuffers.at(0).Data(), kFrameBytes);
        bench::Keep(copy);
    });
    bench::PrintRow("fetch", oursMs, baselineMs);
    return allComplete ? 0 : 1;
}
