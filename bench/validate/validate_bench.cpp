// The frame is a default I2C acquisition: 6,000,000 samples a line of a busy 94 kHz bus, with all items on.
//
// validate: digitising, decoding and evaluating it, spill file included, against one plain hysteresis pass over the
// codes of both lines where they lie in the unit's bytes. The spill file is written while the next frame is judged, so
// the time is that of one acquisition in a steady run: the best of three runs of four in a row, each ending once its
// last file is written. The ratio to reach is 1.5.
// validate-long: the same at the end of a run of 200 acquisitions against its start (the 185th to 200th, and the 1st to
// 16th). The ratio to reach is 1.0. The program fails unless the spill files grow linearly.

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "bench/benchmark.h"
#include "common/wave/wave_factory.h"
#include "tests/apicore/analysers/bus_bench.h"

namespace {

constexpr int kRunLength = 200;
constexpr double kMostFileGrowth = 1.1;

/// The edges of a line, scanned in the unit's bytes where its codes lie, one every few bytes.
int64_t CountEdges(const WAVE_DATA& frame, int channel) {
    constexpr int kLowCode = 90;
    constexpr int kHighCode = 156;
    const auto wave = CreateWave(frame, channel);
    const SampleLayout& layout = wave->Samples().Layout();
    if (!layout.IsWholeBytes() || layout.width != 8 || layout.groupBits != layout.slotBits << layout.groupShift) {
        qFatal("The lines' codes are not bytes at even steps");
    }
    const std::span<const uint8_t> bytes = frame.UnitBytes(0);
    const int64_t count = wave->GetCount();
    const int64_t step = layout.slotBits / 8;
    if (layout.ByteOffset(count - 1) >= std::ssize(bytes)) {
        qFatal("The line runs past its unit's bytes");
    }
    const uint8_t* const codes = bytes.data() + layout.ByteOffset(0);
    int64_t edges = 0;
    bool high = true;
    for (int64_t i = 0; i < count; ++i) {
        const uint8_t code = codes[i * step];
        if (high ? code <= kLowCode : code >= kHighCode) {
            high = !high;
            ++edges;
        }
    }
    return edges;
}

qint64 SpillBytes(const QTemporaryDir& work) {
    qint64 bytes = 0;
    for (const QFileInfo& file : QDir(work.filePath("Temp/EV")).entryInfoList(QDir::Files)) {
        bytes += file.size();
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QTemporaryDir work;
    const WAVE_DATA frame = BusFrame({.pause = 20e-6}, {.seconds = 12e-3, .sampleRate = 500'000'000});
    BusBench run(EvProtocolId::I2c, work.path());
    run.EnableAllItems();
    const auto judge = [&] { run.Judge(frame); };

    const double startMs = bench::BestMsEach(judge, [&] { run->FlushFiles(); });
    const double plainMs = bench::BestMs([&] { bench::Keep(CountEdges(frame, 0) + CountEdges(frame, 1)); });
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
