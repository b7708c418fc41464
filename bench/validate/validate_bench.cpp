// The frame is a default I2C acquisition: 6,000,000 samples a line of a busy 94 kHz bus, with all items on.
//
// validate: digitising, decoding and evaluating it, spill file included, against one pass of the vectorised edge scan
// over both lines at the levels at which the items are measured. The spill file is written while the next frame is
// judged, so the time is that of one acquisition in a steady run: the best of three runs of four in a row, each ending
// once its last file is written. The ratio to reach is 1.5. validate-long: the same at the end of a run of 200
// acquisitions against its start (the 185th to 200th, and the 1st to 16th). The ratio to reach is 1.0. The program
// fails unless the spill files grow linearly.

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "bench/benchmark.h"
#include "bench/validate/default_acquisitions.h"
#include "platform/system.h"

namespace {

constexpr int kRunLength = 200;
constexpr double kMostFileGrowth = 1.1;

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
    const auto acquisition = bench::MakeDefaultAcquisition("i2c").value();
    BusBench run(acquisition.bus, work.path());
    bench::PrepareDefaultRun(acquisition.bus, run);
    const auto judge = [&] { run.Judge(acquisition.frame); };

    const double startMs = bench::BestMsEach(judge, [&] { run->FlushFiles(); });
    const double plainMs = bench::BestMs([&] { bench::Keep(bench::ScanEdges(acquisition, run)); });
    if (run.PacketsOf({EvGroup::Frequency, 0}).empty()) {
        std::fputs("nothing was measured\n", stderr);
        return 1;
    }
    if (argc < 2 || argv[1] != QLatin1String("validate-long")) {
        bench::PrintRow("validate", startMs, plainMs);
        return 0;
    }

    run->FlushFiles();
    const qint64 bytesEach = SpillBytes(work) / run->GetTestCount();
    while (run->GetTestCount() < kRunLength - bench::kSteadyCallsInAll) {
        judge();
    }
    const double endMs = bench::BestMsEach(judge, [&] { run->FlushFiles(); });
    bench::PrintRow("validate-long", endMs, startMs);
    run->FlushFiles();
    // Packed files of like frames differ by a few bytes; one that held the earlier acquisitions too would grow.
    return SpillBytes(work) <= kMostFileGrowth * static_cast<double>(bytesEach * kRunLength) ? 0 : 1;
}
