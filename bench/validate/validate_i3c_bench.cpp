// The frame is a default I3C acquisition at 500 MS/s of a 1.8 V bus in SDR: 1500 clocks of 80 ns, 60,000 samples a
// line, of the simulator's traffic with its HDR-DDR write, which repeats every 80 us or so, with the default items.
//
// validate-i3c: digitising, decoding twice and evaluating the frame, spill file included, against one pass of the
// vectorised edge scan over the same two lines at the levels at which the items are measured. At most 2.
// validate-i3c-100: a hundred such acquisitions against a hundred times one; at most 1.
//
// validate-i3c-floor: only what the analysers' interface fixes for each acquisition, a spill file of its own and the
// images of its records that a saved state holds (record_floor.h), against the same baseline as validate-i3c.

#include <QCoreApplication>
#include <QTemporaryDir>

#include "bench/benchmark.h"
#include "bench/validate/default_acquisitions.h"
#include "bench/validate/record_floor.h"
#include "tests/apicore/analysers/bus_bench.h"

namespace {

constexpr int kAcquisitions = 100;

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QTemporaryDir work;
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
