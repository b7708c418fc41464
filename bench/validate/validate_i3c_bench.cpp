// The frame is a default I3C acquisition at 500 MS/s of a 1.8 V bus in SDR: 1500 clocks of 80 ns, 60,000 samples a
// line, of the simulator's traffic with its HDR-DDR write, which repeats every 80 us or so, with the default items.
//
// validate-i3c: digitising, decoding twice and evaluating the frame, spill file included, against one pass of the
// vectorised edge scan over the same two lines at the levels at which the items are measured. At most 2.
// validate-i3c-100: a hundred such acquisitions against a hundred times one; at most 1.
//
// validate-i3c-long: a cycle as the program runs it, the settings handed over and the acquisition judged, at the end of
// a run of 1,000 acquisitions of a short frame whose push-pull hold times both pass and fail, against the same cycle
// at the run's start; at most 2. The limits follow the measured clock, and every earlier acquisition whose verdicts
// are mixed would have its file read back at each cycle were it judged again each time.
//
// validate-i3c-floor: only what the analysers' interface fixes for each acquisition, a spill file of its own and the
// images of its records that a saved state holds (record_floor.h), against the same baseline as validate-i3c.

#include <QCoreApplication>
#include <QTemporaryDir>

#include "bench/benchmark.h"
#include "bench/validate/default_acquisitions.h"
#include "bench/validate/record_floor.h"
#include "common/validation/limits/i3c_limits.h"
#include "platform/system.h"
#include "tests/apicore/analysers/bus_bench.h"
#include "tests/apicore/analysers/i3c_lines.h"

namespace {

constexpr int kAcquisitions = 100;
constexpr int kLongRun = 1000;

/// A write of a byte whose first four bits come with slow edges, so that some hold times fail and the others pass.
WAVE_DATA MixedFrame(int halfSamples) {
    constexpr int kSlowRamp = 12;
    constexpr int kFastRamp = 5;
    I3cLines lines;
    lines.sclRamp = kSlowRamp;
    lines.dataDelay = kSlowRamp;
    lines.Start().Header(0x7E, false, halfSamples).Bits(0x06, 4, halfSamples);
    lines.sclRamp = kFastRamp;
    lines.Bits(0x06, 4, halfSamples).Bits(1, 1, halfSamples).Stop();
    return lines.Frame();
}

/// validate-i3c-long.
int LongRun(const QTemporaryDir& work) {
    BusBench run(EvProtocolId::I3c, work.filePath("long"));
    // Two clocks in turn, so that the mean clock, and with it the limits, moves.
    const std::array<WAVE_DATA, 2> frames{MixedFrame(25), MixedFrame(24)};
    int cycles = 0;
    const auto cycle = [&] {
        run->SetSettings(run.settings);
        run.Judge(frames[static_cast<size_t>(cycles++ % 2)]);
    };
    const double startMs = bench::BestMsEach(cycle, [&] { run->FlushFiles(); });
    while (cycles < kLongRun) {
        cycle();
    }
    const double endMs = bench::BestMsEach(cycle, [&] { run->FlushFiles(); });
    const ev::ItemSlot& hold = run->Results().Slot(ev::ItemRef{EvGroup::Timing, I3cTiming::HoldController});
    if (hold.acquisitions.empty() || hold.RecordCount() == 0 ||
        std::ranges::none_of(hold.acquisitions, [](const auto& each) {
            return each.second.failedRecords > 0 && each.second.failedRecords < each.second.count;
        })) {
        std::fputs("no acquisition has both verdicts\n", stderr);
        return 1;
    }
    bench::PrintRow("validate-i3c-long", endMs, startMs);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    platform::LimitThreadHeaps();
    const QCoreApplication application(argc, argv);
    const QTemporaryDir work;
    if (argc >= 2 && argv[1] == QLatin1String("validate-i3c-long")) {
        return LongRun(work);
    }
    const auto acquisition = bench::MakeDefaultAcquisition("i3c").value();
    const WAVE_DATA& frame = acquisition.frame;
    BusBench run(acquisition.bus, work.path());

    const double oneMs = bench::BestMsEach([&] { run.Judge(frame); }, [&] { run->FlushFiles(); });
    const double plainMs = bench::BestMs([&] { bench::Keep(bench::ScanEdges(acquisition, run)); });
    if (run.PacketsOf({EvGroup::Frequency, 1}).empty()) {
        std::fputs("nothing was measured\n", stderr);
        return 1;
    }
    if (argc >= 2 && argv[1] == QLatin1String("validate-i3c-100")) {
        run->ClearResult();
        const double hundredMs = bench::BestMs([&] {
            for (int acquisition = 0; acquisition < kAcquisitions; ++acquisition) {
                run.Judge(frame);
            }
            run->FlushFiles();
        });
        bench::PrintRow("validate-i3c-100", hundredMs, kAcquisitions * oneMs);
        return 0;
    }
    if (argc >= 2 && argv[1] == QLatin1String("validate-i3c-floor")) {
        return bench::PrintFloor("validate-i3c-floor", run, work, plainMs) ? 0 : 1;
    }
    bench::PrintRow("validate-i3c", oneMs, plainMs);
    return 0;
}
