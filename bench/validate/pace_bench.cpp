// pace-i2c, pace-smbus, pace-spi, pace-i3c, pace-rffe, pace-spmi, pace-i2s, pace-pdm, pace-uart: judging one default
// acquisition of the bus in a steady run (digitising, decoding, evaluating, its records, and its spill file written on
// the store's thread while the next acquisition is judged), against what the acquisition takes on the instrument: its
// samples at its sample rate, and moving its bytes at 400 MB/s. At most 0.5 for an acquisition of a millisecond or
// more, and 1.0 for the shorter ones of SPI and I3C.
//
// On the error output: the values that the acquisition yields and what each costs (at most 25 ns for SPI, I2S, PDM,
// RFFE and SPMI), and its spill file against the frame's sample bytes (at most 0.5).
//
// pace-spi-floor: only what the analysers' interface fixes for each acquisition that can be timed apart, against the
// same time on the instrument: its decode by the bus's plug-in, which reads the frame's changes one by one through the
// host's callback, and a spill file of its own, made by the store's writer while the next acquisition is decoded
// (record_floor.h). The frame is digitised once, before.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "apicore/analysers/common/line_samples.h"
#include "bench/benchmark.h"
#include "bench/validate/default_acquisitions.h"
#include "bench/validate/record_floor.h"
#include "platform/system.h"

namespace {

constexpr double kLinkBytesPerMs = 400e6 / 1e3;

struct Floor {
    double ms;        ///< of the decode and the file of each acquisition, as the store's writer makes it
    double decodeMs;  ///< of the decode alone
};

/// Nothing when the decode finds nothing or a file cannot be made.
std::optional<Floor> FloorOf(BusBench& run, const WAVE_DATA& frame, const QTemporaryDir& work) {
    static const CtrlPanelParam panel;
    const std::unique_ptr<WFM_LIST> waves = run->PrepareWaves(frame, panel);
    if (!waves || !QDir(work.path()).mkpath("floor")) {
        return std::nullopt;
    }
    ev::RecordFiles files([&](int acquisition) { return work.filePath(QString("floor/%1.spill").arg(acquisition)); });
    bench::RecordFloor floor({}, run->Results().GroupCount(), work.filePath("floor").toStdString());
    bool whole = true;
    const double floorMs = bench::BestMsEach(
        [&] { whole = run->DecodeBus(*waves, panel, StopFlag()) && floor.AcquireAsTheStore(files) && whole; },
        [&] { files.WaitAll(); });
    whole = files.Wait(floor.Acquisitions()) && whole;
    const double decodeMs = bench::BestMs([&] { whole = run->DecodeBus(*waves, panel, StopFlag()) && whole; });
    return whole && !run->DecodedItems().codes.empty() ? std::optional(Floor{floorMs, decodeMs}) : std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    platform::LimitThreadHeaps();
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
    int64_t sampleBytes = 0;
    for (int unit = 0; unit < frame.sampleBuffers.size(); ++unit) {
        sampleBytes += std::ssize(frame.UnitBytes(unit));
    }
    const int64_t samples = ev::LineSamples(frame, 0).Count();
    const double instrumentMs =
        static_cast<double>(samples) * 1e3 / static_cast<double>(frame.sampleRate) + sampleBytes / kLinkBytesPerMs;

    if (std::string_view(argv[1]).ends_with("-floor")) {
        const std::optional<Floor> floor = FloorOf(run, frame, work);
        if (!floor) {
            std::fputs("nothing was decoded, or no file made\n", stderr);
            return 1;
        }
        bench::PrintRow(argv[1], floor->ms, instrumentMs);
        std::fprintf(stderr, "%s: the decode alone %.3f ms, %zu items\n", argv[1], floor->decodeMs,
                     run->DecodedItems().codes.size());
        return 0;
    }

    const double oursMs = bench::BestMsEach([&] { run.Judge(frame); }, [&] { run->FlushFiles(); });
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
