// pace-i2c, pace-smbus, pace-spi, pace-i3c, pace-rffe, pace-spmi, pace-i2s, pace-pdm, pace-uart: judging one default
// acquisition of the bus in a steady run (digitising, decoding, evaluating, its records, and its spill file written on
// the store's thread while the next acquisition is judged), against what the acquisition takes on the instrument: its
// samples at its sample rate, and moving its bytes at 400 MB/s. At most 0.5 for an acquisition of a millisecond or
// more, and 1.0 for the shorter ones of SPI and I3C.
//
// On the error output: the values that the acquisition yields and what each costs (at most 25 ns for SPI, I2S, PDM,
// RFFE and SPMI), and its spill file against the frame's sample bytes (at most 0.5).

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include "apicore/analysers/common/line_samples.h"
#include "bench/benchmark.h"
#include "bench/validate/default_acquisitions.h"

namespace {

constexpr double kLinkBytesPerMs = 400e6 / 1e3;

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QTemporaryDir work;
    const auto acquisition = bench::AcquisitionOfRow(argc >= 2 ? argv[1] : "", "pace-");
    if (!acquisition) {
        return 2;
    }
    BusBench run(acquisition->bus, work.path());
    if (!bench::PrepareDefaultRun(acquisition->bus, run)) {
        return 1;
    }

    const WAVE_DATA& frame = acquisition->frame;
    const double oursMs = bench::BestMsEach([&] { run.Judge(frame); }, [&] { run->FlushFiles(); });

    int64_t sampleBytes = 0;
    for (int unit = 0; unit < frame.sampleBuffers.size(); ++unit) {
        sampleBytes += std::ssize(frame.UnitBytes(unit));
    }
    const int64_t samples = ev::LineSamples(frame, 0).Count();
    const double instrumentMs =
        static_cast<double>(samples) * 1e3 / static_cast<double>(frame.sampleRate) + sampleBytes / kLinkBytesPerMs;

    const ev::ResultStore& store = run->Results();
    size_t values = 0;
    for (const ev::ItemSlot& slot : store.Slots()) {
        const auto found = slot.acquisitions.find(store.acqCount);
        values += found == slot.acquisitions.end() ? 0 : found->second.count;
    }
    const qint64 spillBytes = QFileInfo(work.filePath(QString("Temp/EV/EV_%1.tmp").arg(store.acqCount))).size();
    if (values == 0 || spillBytes == 0) {
        std::fputs("nothing was measured\n", stderr);
        return 1;
    }
    bench::PrintRow(argv[1], oursMs, instrumentMs);
    std::fprintf(
        stderr, "%s: %zu values, %.1f ns a value; a spill file of %lld bytes, %.4f of the frame's %lld sample bytes\n",
        argv[1], values, oursMs * 1e6 / static_cast<double>(values), static_cast<long long>(spillBytes),
        static_cast<double>(spillBytes) / static_cast<double>(sampleBytes), static_cast<long long>(sampleBytes));
    return 0;
}
