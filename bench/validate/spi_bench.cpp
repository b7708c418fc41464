// The frame is a default SPI acquisition, as long and as fast as the bus's own scope set-up asks (500 clocks of the
// 10 MHz default, 12,500 samples a line at 250 MS/s), of a busy 4-wire bus, with all items on.
//
// validate-spi: digitising, decoding and evaluating it, spill file included, against one plain pass of the
// line-samples edge scan over the same four lines. At most 2. The program fails unless the spill files grow linearly
// and an acquisition near the 200th costs at most 1.5 times one near the start, each the median of seven runs of four
// (the shortest run would compare whichever of its two speeds the spill thread's turns gave each end).
//
// validate-spi-floor: only what the analysers' interface fixes for each acquisition, a spill file of its own and the
// images of its records that a saved state holds (record_floor.h), against the same baseline.

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "apicore/analysers/common/line_samples.h"
#include "bench/benchmark.h"
#include "bench/validate/default_acquisitions.h"
#include "bench/validate/record_floor.h"
#include "platform/system.h"
#include "tests/apicore/analysers/bus_bench.h"
#include "tests/support/panel_builder.h"

namespace {

constexpr int kRunLength = 200;
constexpr double kMostFileGrowth = 1.1;
constexpr double kMostGrowth = 1.5;
constexpr int kGrowthCalls = 4;
constexpr int kGrowthRuns = 7;

qint64 SpillBytes(const QTemporaryDir& work) {
    qint64 bytes = 0;
    for (const QFileInfo& file : QDir(work.filePath("Temp/EV")).entryInfoList(QDir::Files)) {
        bytes += file.size();
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    platform::LimitThreadHeaps();
    const QCoreApplication application(argc, argv);
    const QTemporaryDir work;
    const auto acquisition = bench::MakeDefaultAcquisition("spi").value();
    const WAVE_DATA& frame = acquisition.frame;
    BusBench run(acquisition.bus, work.path());
    bench::PrepareDefaultRun(acquisition.bus, run);
    CtrlPanelParam panel = MakePanel();
    if (!run->ApplyToCtrlPanelParam(panel) || panel.sampleRate <= 0) {
        std::fputs("no scope set-up\n", stderr);
        return 1;
    }
    if (ev::LineSamples(frame, 0).Count() != panel.recordLength || frame.sampleRate != panel.sampleRate) {
        std::fputs("the frame is not of the set-up's length and rate\n", stderr);
        return 1;
    }
    const auto judge = [&] { run.Judge(frame); };
    const double ourMs = bench::BestMsEach(judge, [&] { run->FlushFiles(); });
    const double plainMs = bench::BestMs([&] { bench::Keep(bench::ScanEdges(acquisition, run)); });
    if (run.PacketsOf({EvGroup::Frequency, 0}).empty()) {
        std::fputs("nothing was measured\n", stderr);
        return 1;
    }
    if (argc >= 2 && argv[1] == QLatin1String("validate-spi-floor")) {
        return bench::PrintFloor("validate-spi-floor", run, work, plainMs) ? 0 : 1;
    }
    bench::PrintRow("validate-spi", ourMs, plainMs);

    run->FlushFiles();
    const qint64 bytesEach = SpillBytes(work) / run->GetTestCount();
    const auto flush = [&] { run->FlushFiles(); };
    const double startMs = bench::MedianMsEach(judge, flush, kGrowthCalls, kGrowthRuns);
    while (run->GetTestCount() < kRunLength - kGrowthCalls * kGrowthRuns) {
        judge();
    }
    const double endMs = bench::MedianMsEach(judge, flush, kGrowthCalls, kGrowthRuns);
    run->FlushFiles();
    // Packed files of like frames differ by a few bytes; one that held the earlier acquisitions too would grow.
    const bool linear = SpillBytes(work) <= kMostFileGrowth * static_cast<double>(bytesEach * kRunLength) &&
                        endMs <= kMostGrowth * startMs;
    if (!linear) {
        std::fprintf(stderr, "not linear: %.3f ms at the end against %.3f ms at the start (medians)\n", endMs, startMs);
    }
    return linear ? 0 : 1;
}
