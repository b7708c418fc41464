// The frames are default MIPI acquisitions at 500 MS/s of busy 1.8 V buses, with the default items: SPMI's set-up asks
// for at least 1000 clocks of its slowest clock, 15,625,000 samples a line, and RFFE's frame is as long. The buses
// carry the simulator's default traffic, three sequences and then 2 µs of idle bus over and over, so that the clock
// runs for most of the frame and every clock cycle yields values of several items: some three million a frame for RFFE
// and four million for SPMI.
//
// validate-rffe, validate-spmi: digitising, decoding and evaluating the frame, spill file included, against one plain
// pass of the line-samples scan that reads every sample (the summary of the whole line) over the same two lines. At
// most 2.
//
// What bounds the ratio from below: each value is a 104-byte record, and its spill file holds 108 bytes of it. An SPMI
// frame's 4.4 M values are 0.46 GB of records and a 0.48 GB file, RFFE's 3.3 M values 0.35 and 0.36 GB, against the
// 31 MB of samples that the baseline reads: writing the file alone takes several times as long as the baseline, even
// on a thread of its own.
//
// validate-rffe-floor, validate-spmi-floor: only appending the acquisition's records to their lists and writing its
// spill file, with nothing else, against the same baseline: how much of the ratio the records and their file take by
// themselves.

#include <QCoreApplication>
#include <QTemporaryDir>

#include "apicore/analysers/common/line_samples.h"
#include "bench/benchmark.h"
#include "bench/validate/record_floor.h"
#include "tests/apicore/analysers/bus_bench.h"

namespace {

constexpr int64_t kSampleRate = 500'000'000;
constexpr double kSeconds = 15'625'000.0 / kSampleRate;

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QTemporaryDir work;
    const bool spmi = argc >= 2 && QLatin1String(argv[1]).startsWith(QLatin1String("validate-spmi"));
    const WAVE_DATA frame =
        MipiFrame(spmi ? sim::SpmiShape() : sim::MipiShape(), {.seconds = kSeconds, .sampleRate = kSampleRate});
    BusBench run(spmi ? EvProtocolId::Spmi : EvProtocolId::Rffe, work.path());

    const bool floor = argc >= 2 && QLatin1String(argv[1]).endsWith(QLatin1String("-floor"));
    // The floor needs one judged acquisition, for its record counts.
    const double oursMs =
        floor ? (run.Judge(frame), 0.0) : bench::BestMsEach([&] { run.Judge(frame); }, [&] { run->FlushFiles(); });
    const ev::LineSamples clock(frame, 0);
    const ev::LineSamples data(frame, 1);
    const double plainMs = bench::BestMs([&] {
        bench::Keep(clock.Summarise({0, clock.Count()}).sumMv + data.Summarise({0, data.Count()}).sumMv);
    });
    if (run.PacketsOf({EvGroup::Frequency, 0}).empty() || clock.Count() < 15'625'000) {
        std::fputs("nothing was measured\n", stderr);
        return 1;
    }
    if (floor) {
        return bench::PrintFloor(argv[1], run, work, plainMs) ? 0 : 1;
    }
    bench::PrintRow(spmi ? "validate-spmi" : "validate-rffe", oursMs, plainMs);
    return 0;
}
