// validate-i2s, validate-pdm, validate-rffe, validate-spmi: digitising, decoding and evaluating the bus's default
// acquisition (default_acquisitions.cpp), spill file included, against one pass of the vectorised edge scan over the
// same lines at the levels at which the items are measured. At most 2.
//
// I2S: 16-bit words at 2.5 MHz, 6,000,000 samples a line at 250 MS/s, some 535,000 values. PDM: 1.8 V stereo at
// 3.125 MHz, 6,000,000 samples a line at 500 MS/s, some 560,000 values. RFFE and SPMI: 15,625,000 samples a line at
// 500 MS/s of the simulator's default traffic with 2 µs of idle bus between its rounds, so that the clock runs for
// most of the frame: some 3.3 million values for RFFE and 4.4 million for SPMI.
//
// validate-i2s-floor, validate-pdm-floor, validate-rffe-floor, validate-spmi-floor: only what the analysers' interface
// fixes for each acquisition, a spill file of its own and the images of its records that a saved state holds
// (record_floor.h), against the same baseline.

#include <QCoreApplication>
#include <QTemporaryDir>

#include "bench/benchmark.h"
#include "bench/validate/default_acquisitions.h"
#include "bench/validate/record_floor.h"
#include "platform/system.h"

int main(int argc, char** argv) {
    platform::LimitThreadHeaps();
    const QCoreApplication application(argc, argv);
    const QTemporaryDir work;
    const auto acquisition = bench::AcquisitionOfRow(argc >= 2 ? argv[1] : "", "validate-");
    if (!acquisition) {
        return 2;
    }
    const bool floor = QLatin1String(argv[1]).endsWith(QLatin1String("-floor"));
    BusBench run(acquisition->bus, work.path());
    if (!bench::PrepareDefaultRun(acquisition->bus, run)) {
        return 1;
    }

    const WAVE_DATA& frame = acquisition->frame;
    const double oursMs =
        floor ? (run.Judge(frame), 0.0) : bench::BestMsEach([&] { run.Judge(frame); }, [&] { run->FlushFiles(); });
    const double plainMs = bench::BestMs([&] { bench::Keep(bench::ScanEdges(*acquisition, run)); });
    if (run.PacketsOf({EvGroup::Frequency, 0}).empty()) {
        std::fputs("nothing was measured\n", stderr);
        return 1;
    }
    if (floor) {
        return bench::PrintFloor(argv[1], run, work, plainMs) ? 0 : 1;
    }
    bench::PrintRow(argv[1], oursMs, plainMs);
    return 0;
}
