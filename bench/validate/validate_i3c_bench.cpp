// The frame is a default I3C acquisition at 500 MS/s of a 1.8 V bus in SDR: 1500 clocks of 80 ns, 60,000 samples a
// line, of the simulator's traffic with its HDR-DDR write, which repeats every 80 us or so, with the default items.
//
// validate-i3c: digitising, decoding twice and evaluating the frame, spill file included, against one plain pass of
// the line-samples scan that reads every sample over the same two lines. At most 2. validate-i3c-100: a hundred such
// acquisitions against a hundred times one; at most 1.
//
// validate-i3c-floor: only appending the acquisition's records to their lists and writing its spill file, with
// nothing else, against the same baseline as validate-i3c.

#include <QCoreApplication>
#include <QTemporaryDir>

#include "apicore/analysers/common/line_samples.h"
#include "bench/benchmark.h"
#include "bench/validate/record_floor.h"
#include "tests/apicore/analysers/bus_bench.h"

namespace {

constexpr int64_t kSampleRate = 500'000'000;
constexpr int64_t kSamples = 1500 * 80'000 / 2'000;
constexpr int kAcquisitions = 100;

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QTemporaryDir work;
    const WAVE_DATA frame =
        I3cFrame({}, {.seconds = static_cast<double>(kSamples) / kSampleRate, .sampleRate = kSampleRate});
    BusBench run(EvProtocolId::I3c, work.path());

    const double oneMs = bench::BestMsEach([&] { run.Judge(frame); }, [&] { run->FlushFiles(); });
    const ev::LineSamples clock(frame, 0);
    const ev::LineSamples data(frame, 1);
    const double plainMs = bench::BestMs([&] {
        bench::Keep(clock.Summarise({0, clock.Count()}).sumMv + data.Summarise({0, data.Count()}).sumMv);
    });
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
