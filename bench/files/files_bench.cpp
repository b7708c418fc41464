// Waveform files and the CSV export against the plainest code that moves the same bytes to the same place: for save,
// the frame's bytes written and synced, for load read into a page-aligned buffer. The ratio to reach for save and load
// is 1.0. A validation project against reading its frames' blocks from their spool files, which keep them compressed,
// and compressing its other records at the format's level, all at once on the global pool's threads, then writing the
// blocks and syncing the file: within 1.2.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QTemporaryDir>
#include <QtConcurrent>

#include "app/files/data_export.h"
#include "app/files/wave_file.h"
#include "app/subwindow/frame_spool.h"
#include "app/validation/run/project_file.h"
#include "bench/benchmark.h"
#include "common/io/safe_file.h"
#include "common/wave/wave_factory.h"
#include "tests/support/frames/frame_builder.h"

namespace {

constexpr qint64 kFrameBytes = 128 << 20;
constexpr size_t kPageBytes = 4096;
constexpr qint64 kCsvRows = 10'000'000;
constexpr qint64 kSampleRate = 10'000'000;
/// Of the validation project of an I2C run of 139 acquisitions: frames of two lines, and the analyser's records.
constexpr int kProjectFrames = 139;
constexpr qint64 kProjectSamples = 6'000'000;
constexpr qint64 kProjectStateBytes = 64 << 20;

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

/// I2C-like lines: two levels a few codes wide, changing every few dozen samples.
int BusCode(int64_t index) {
    const bool high = (index / 37 + index / 91) % 2 != 0;
    return (high ? 200 : 40) + static_cast<int>(index * 2654435761 >> 29 & 0x3);
}

void SaveProject(const QTemporaryDir& folder) {
    FrameSpool frames;
    for (int index = 0; index < kProjectFrames; ++index) {
        Require(frames.Append(FrameBuilder(kProjectSamples, kSampleRate)
                                  .Codes(0, BusCode)
                                  .Codes(1, [index](int64_t at) { return BusCode(at * 3 + index); })
                                  .Build()),
                "spooling");
    }
    QByteArray state(kProjectStateBytes, '\0');
    for (int at = 0; at < state.size(); ++at) {
        state[at] = static_cast<char>(at % 104 < 16 ? at / 104 * 7 : at % 104 < 24 ? 0 : at % 13);
    }
    const ProjectData project{.testCount = kProjectFrames,
                              .waveFileHeader = QByteArray(64, 'h'),
                              .panel = QByteArray(4096, 'p'),
                              .report = QByteArray(1 << 20, 'r'),
                              .analyserState = state};
    const QString ours = folder.filePath("project.LYV");
    const QByteArray plain = folder.filePath("project.bin").toLocal8Bit();
    const auto [oursMs, plainMs] = bench::BestMsInTurns(
        [&] {
            _FILE_SAVE_PROGRESS progress;
            const std::atomic_bool cancel = false;
            Require(SaveProjectFile(ours, project, frames, progress, cancel) == ProjectError::None, "saving");
        },
        [&] {
            // Every block on a thread of the pool, each frame's read from its spool file, which keeps it compressed,
            // and the other records compressed, then all written in order.
            QList<std::function<QByteArray()>> blocks;
            for (const QString& path : frames.Files()) {
                blocks.append([path] { return *ReadWholeFile(path); });
            }
            for (const QByteArray& record : {project.panel, project.report, project.analyserState}) {
                blocks.append([record] { return qCompress(record); });
            }
            const QList<QByteArray> compressed = QtConcurrent::blockingMapped(
                blocks, std::function([](const std::function<QByteArray()>& block) { return block(); }));
            const int target = open(plain.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            for (const QByteArray& block : compressed) {
                Require(write(target, block.constData(), block.size()) == block.size(), "write");
            }
            Require(fdatasync(target) == 0, "sync");
            close(target);
        },
        3);
    bench::PrintRow("save-project", oursMs, plainMs);
}

}  // namespace

int main(int argc, char** argv) {
    const auto wanted = [&](const char* row) { return argc < 2 || qstrcmp(argv[1], row) == 0; };
    const QTemporaryDir folder;
    if (wanted("save") || wanted("load"))
        SaveAndLoad(folder, wanted("save"), wanted("load"));
    if (wanted("csv"))
        Csv(folder);
    if (wanted("save-project"))
        SaveProject(folder);
}
