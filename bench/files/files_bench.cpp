// Waveform files and the CSV export against the plainest code that moves the same bytes to the same place: for save,
// the frame's bytes written and synced, for load read into a page-aligned buffer. The ratio to reach for save and load
// is 1.0.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QTemporaryDir>

#include "app/files/data_export.h"
#include "app/files/wave_file.h"
#include "bench/benchmark.h"
#include "common/io/safe_file.h"
#include "common/wave/wave_factory.h"
#include "tests/support/frames/frame_builder.h"

namespace {

constexpr qint64 kFrameBytes = 128 << 20;
constexpr size_t kPageBytes = 4096;
constexpr qint64 kCsvRows = 10'000'000;
constexpr qint64 kSampleRate = 10'000'000;

void Require(bool succeeded, const char* what) {
    if (!succeeded)
        qFatal("%s failed", what);
}

int NoisyCode(int64_t index) {
    return static_cast<int>(index * 2654435761 >> 13 & 0xFF);
}

void SaveAndLoad(const QTemporaryDir& folder, bool save, bool load) {
    const WAVE_DATA frame = FrameBuilder(kFrameBytes, kSampleRate).Codes(0, NoisyCode).Build();
    const WaveFile file{.panel = PanelFor(frame), .frame = frame};
    const QString ours = folder.filePath("frame.LYV");
    const QByteArray plain = folder.filePath("frame.bin").toLocal8Bit();
    TaskControl control;
    // The plain file is overwritten where it lies: its name is on the disk already, and freeing its old blocks on
    // opening costs what the rename that replaces ours costs.
    const auto [saveMs, writeMs] = bench::BestMsInTurns(
        [&] { Require(SaveWaveformFile(ours, file, control), "save"); },
        [&] {
            const int target = open(plain.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            Require(write(target, frame.UnitBytes(0).data(), kFrameBytes) == kFrameBytes && fdatasync(target) == 0,
                    "write");
            close(target);
        });
    if (save)
        bench::PrintRow("save", saveMs, writeMs);
    if (!load)
        return;
    const auto [loadMs, readMs] = bench::BestMsInTurns(
        [&] {
            WaveFile loaded;
            Require(LoadWaveformFile(ours, loaded, control) == WaveFileError::None, "load");
        },
        [&] {
            // Page-aligned: a large malloc starts 16 bytes into a page, and reading into that can cost 30 % more.
            const std::unique_ptr<void, decltype(&std::free)> bytes(std::aligned_alloc(kPageBytes, kFrameBytes),
                                                                    &std::free);
            const int source = open(plain.constData(), O_RDONLY);
            Require(read(source, bytes.get(), kFrameBytes) == kFrameBytes, "read");
            close(source);
        });
    bench::PrintRow("load", loadMs, readMs);
}

void Csv(const QTemporaryDir& folder) {
    const WAVE_DATA frame =
        FrameBuilder(kCsvRows, kSampleRate).Codes(0, NoisyCode).Analog(1, sig::Sine(1e3, 4)).Build();
    const SAVEAS_SETTING setting{.strFilePath = folder.filePath("ours.csv"),
                                 .nFileSel = FileType::Csv,
                                 .nChSel = 0b11,
                                 .bIncTimeCol = true,
                                 .nTimeUnit = kExportUs,
                                 .nVoltUnit = kExportMv};
    const QString plain = folder.filePath("plain.csv");
    TaskControl control;
    const auto ours = [&] { Require(ExportDataFile(setting, frame, PanelFor(frame), control), "export"); };
    const auto baseline = [&] {
        const auto one = CreateWave(frame, 0);
        const auto two = CreateWave(frame, 1);
        FILE* out = std::fopen(qPrintable(plain), "wb");
        for (qint64 row = 0; row < kCsvRows; ++row) {
            std::fprintf(out, "%.12g,%.9g,%.9g\r\n", static_cast<double>(row - kCsvRows / 2) / 10,
                         frame.chScale[0].TipVolts(one->GetSample(row)) * 1e3,
                         frame.chScale[1].TipVolts(two->GetSample(row)) * 1e3);
        }
        std::fclose(out);
    };
    const double oursMs = bench::BestMs(ours, 2);
    const double baselineMs = bench::BestMs(baseline, 2);
    Require(ReadWholeFile(setting.strFilePath) == ReadWholeFile(plain), "comparing the texts");
    bench::PrintRow("csv", oursMs, baselineMs);
}

}  // namespace

int main(int argc, char** argv) {
    const auto wanted = [&](const char* row) { return argc < 2 || qstrcmp(argv[1], row) == 0; };
    const QTemporaryDir folder;
    if (wanted("save") || wanted("load"))
        SaveAndLoad(folder, wanted("save"), wanted("load"));
    if (wanted("csv"))
        Csv(folder);
}
