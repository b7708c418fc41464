// spool-i2c, spool-smbus, spool-spi ...: one for each bus of buses.def. Keeping one default acquisition of the bus in
// the run's frame files as a run keeps it (its stream form, compressed on several threads, written to a new file),
// against what the acquisition takes on the instrument, as the pace rows reckon it: its samples at its sample rate, and
// moving its bytes at 400 MB/s. A run waits for the file beside the judging, so the goal is that of its pace row: 0.5,
// or 1.0 for SPI and I3C.
//
// On the error output: the bytes that the file takes against the frame's stream form, and what a run that keeps the
// instrument's pace writes each second, against those raw frames. The goal is half of them at most.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "apicore/analysers/common/line_samples.h"
#include "app/subwindow/frame_spool.h"
#include "bench/benchmark.h"
#include "bench/validate/default_acquisitions.h"
#include "common/frame/wave_data_stream.h"
#include "common/io/block_deflater.h"
#include "common/io/compressed_data_stream.h"
#include "common/io/safe_file.h"
#include "platform/system.h"

namespace {

constexpr double kLinkBytesPerMs = 400e6 / 1e3;

}  // namespace

int main(int argc, char** argv) {
    platform::LimitThreadHeaps();
    const QCoreApplication application(argc, argv);
    const auto acquisition = bench::AcquisitionOfRow(argc >= 2 ? argv[1] : "", "spool-");
    if (!acquisition) {
        return 2;
    }
    const WAVE_DATA& frame = acquisition->frame;
    int64_t sampleBytes = 0;
    for (int unit = 0; unit < frame.sampleBuffers.size(); ++unit) {
        sampleBytes += std::ssize(frame.UnitBytes(unit));
    }
    const int64_t samples = ev::LineSamples(frame, 0).Count();
    const double instrumentMs =
        static_cast<double>(samples) * 1e3 / static_cast<double>(frame.sampleRate) + sampleBytes / kLinkBytesPerMs;

    QByteArray raw;
    CompressedDataStream stream(&raw, QIODevice::WriteOnly);
    if (!WriteWaveData(frame, stream)) {
        std::fputs("the frame has no stream form\n", stderr);
        return 1;
    }
    FrameSpool spool;
    bool kept = true;
    const double oursMs = bench::BestMs([&] { kept = spool.Append(frame) && kept; });
    const qint64 fileBytes = QFileInfo(spool.Files().constLast()).size();
    if (!kept || spool.ReadTempWaveFile(spool.GetTempWaveFileCount() - 1) != raw) {
        std::fputs("the frame was not kept whole\n", stderr);
        return 1;
    }
    // What keeping the stream form as it stands costs, as a run kept it before it compressed its frames.
    const QString rawPath = spool.Files().constLast() + ".raw";
    const double rawMs = bench::BestMs([&] { kept = WriteFileSafely(rawPath, raw) && kept; });
    QFile::remove(rawPath);
    bench::PrintRow(argv[1], oursMs, instrumentMs);
    std::fprintf(stderr,
                 "%s: writing the frame's stream form as it stands takes %.3f ms; at a project's level %d bytes\n",
                 argv[1], rawMs, DeflateBlock(raw).size());
    const double rawBytes = static_cast<double>(raw.size());
    std::fprintf(stderr,
                 "%s: a file of %lld bytes for a frame of %.0f, %.4f of it; at the instrument's pace %.1f MB/s against "
                 "%.1f MB/s of raw frames\n",
                 argv[1], static_cast<long long>(fileBytes), rawBytes, static_cast<double>(fileBytes) / rawBytes,
                 static_cast<double>(fileBytes) / instrumentMs / 1e3, rawBytes / instrumentMs / 1e3);
    return 0;
}
