// spool-i2c, spool-smbus, spool-spi ...: one for each bus of buses.def. Keeping one default acquisition of the bus as a
// validation run keeps it, in a record of its capture log (its stream form compressed, appended with the run's
// settings on the core's worker, its block made beside the judging), where the run's cache then reads it, against what
// the acquisition takes on the instrument, as the pace rows reckon it: its samples at its sample rate, and moving its
// bytes at 400 MB/s. The goal is that of its pace row: 0.5, or 1.0 for SPI and I3C.
//
// On the error output: what a frame file of its own takes (the cache's way for a frame that the log does not hold,
// compressed on several threads, written to a new file and synced), the bytes that the file takes against the frame's
// stream form, and what a run that keeps the instrument's pace writes each second, against those raw frames. The row's
// frame is drawn without noise; the simulated unit's frames have the converter's noise, as an instrument's do, and a
// run writes more than its frames into its working folder. So the row also runs the real program on the bus's
// simulated unit for ten default acquisitions and says what it wrote there: frame files, capture log and spill files,
// against the stream forms of its frames. The goal is half of them at most.

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "apicore/analysers/common/line_samples.h"
#include "apicore/base/ev_capture_log.h"
#include "app/subwindow/frame_spool.h"
#include "bench/benchmark.h"
#include "bench/simulated_program.h"
#include "bench/validate/default_acquisitions.h"
#include "common/frame/wave_data_stream.h"
#include "common/io/block_deflater.h"
#include "common/io/compressed_data_stream.h"
#include "common/io/safe_file.h"
#include "common/validation/models/ev_models.h"
#include "common/validation/models/json_ev_settings.h"
#include "platform/system.h"
#include "tests/support/counting_analyser.h"
#include "tests/support/wait_until.h"

namespace {

constexpr double kLinkBytesPerMs = 400e6 / 1e3;
constexpr int kRunAcquisitions = 10;

/// What a run leaves in its working folder, by kind, and the stream forms of the frames that its frame files keep.
struct RunWrites {
    qint64 frameFiles = 0;
    qint64 captureLog = 0;
    qint64 spill = 0;
    qint64 rawFrames = 0;
};

RunWrites WritesUnder(const QString& folder) {
    // Listed before the frames are read back, into files of this process that may lie in the same folder.
    QFileInfoList files;
    for (QDirIterator entry(folder, QDir::Files, QDirIterator::Subdirectories); entry.hasNext();) {
        files << QFileInfo(entry.next());
    }
    RunWrites writes;
    FrameSpool frames;
    // The program's cache reads the frames that the capture log holds from there, and keeps files only for the others:
    // the frames kept are those of whichever holds more.
    qint64 filedFrames = 0;
    qint64 loggedFrames = 0;
    for (const QFileInfo& file : files) {
        if (file.fileName().startsWith("WaveBuf")) {
            writes.frameFiles += file.size();
            QFile kept(file.filePath());
            if (kept.open(QIODevice::ReadOnly) && frames.AppendCompressed(kept.readAll())) {
                filedFrames += frames.ReadTempWaveFile(frames.GetTempWaveFileCount() - 1).size();
            }
        } else if (file.fileName() == "EVWorkFile.bin") {
            writes.captureLog += file.size();
            QFile log(file.filePath());
            if (log.open(QIODevice::ReadOnly) &&
                EVCaptureLog::ReadFileHeader(&log, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)) {
                for (EVCaptureLog::LoadedRecord record; EVCaptureLog::ReadNextRecord(&log, &record);) {
                    loggedFrames += record.frame.size();
                }
            }
        } else if (file.dir().dirName() == "EV") {
            writes.spill += file.size();
        }
    }
    writes.rawFrames = std::max(filedFrames, loggedFrames);
    return writes;
}

/// Runs the real program on the bus's simulated unit (the scenario that bears the bus's name, as the row names it)
/// with the bus's default settings for a few acquisitions, and says on the error output what it wrote into its working
/// folder. False when the run did not come to its end.
bool TellWhatADefaultRunWrites(const char* row, EvProtocolId bus) {
    bench::SimulatedProgram program(QString(row).section('-', 1));
    RemoteClient& control = *program.control;
    const QString settings = program.Folder() + "/default.json";
    if (!writeEvSettingsJsonFile(settings, DefaultEvSettings(bus), false) ||
        control.Ask("EV:IMPORT JSON " + settings) != "ok" ||
        control.Ask(QStringLiteral("EV:STOPCONDITION:ACQUIRECOUNT %1").arg(kRunAcquisitions)) != "ok" ||
        control.Ask("EV:STOPCONDITION:ACQUIRECOUNT ENABLE") != "ok") {
        std::fprintf(stderr, "%s: the program does not take the bus's default settings\n", row);
        return false;
    }
    QElapsedTimer taken;
    taken.start();
    const QString count = QString::number(kRunAcquisitions);
    const bool ended =
        control.Ask("EV:ANALYSIS") == "ok" && WaitUntil([&] {
            return control.Ask("EV:ACQUISITIONCOUNT?") == count && control.Ask("EV:BROWSECOUNT?") == count;
        });
    const double seconds = static_cast<double>(taken.elapsed()) / 1e3;
    // The files under way are written once the run has stopped.
    control.Ask("EV:STOP");
    const RunWrites writes = WritesUnder(program.Folder());
    program.ShutDown();
    if (!ended || writes.rawFrames == 0) {
        std::fprintf(stderr, "%s: the program's default run did not come to its end\n", row);
        return false;
    }
    const qint64 written = writes.frameFiles + writes.captureLog + writes.spill;
    std::fprintf(stderr,
                 "%s: the program's default run of %d acquisitions on its simulated unit wrote %lld bytes into its "
                 "working folder for %lld bytes of frames, %.4f of them (frame files %lld, capture log %lld, spill "
                 "files %lld); %.1f MB/s against %.1f MB/s of raw frames in %.1f s\n",
                 row, kRunAcquisitions, static_cast<long long>(written), static_cast<long long>(writes.rawFrames),
                 static_cast<double>(written) / static_cast<double>(writes.rawFrames),
                 static_cast<long long>(writes.frameFiles), static_cast<long long>(writes.captureLog),
                 static_cast<long long>(writes.spill), static_cast<double>(written) / seconds / 1e6,
                 static_cast<double>(writes.rawFrames) / seconds / 1e6, seconds);
    return true;
}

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
    // A validation run keeps the frame in its capture log's record, on the core's worker, and the cache reads it there.
    const QTemporaryDir logFolder;
    QDir(logFolder.path()).mkpath(QFileInfo(EVCaptureLog::DefaultLogPath(logFolder.path())).path());
    CountingAnalyser analyser(logFolder.path());
    CtrlPanelParam panel;
    panel.apiModeSelector = ApiMode::Validation;
    const QByteArray state(1 << 10, '\1');
    const double oursMs = bench::BestMs([&] {
        ++analyser.count;
        EVCaptureLog::AppendIfEnabled(analyser, frame, panel, logFolder.path(), state);
    });
    // Of that, the block is made beside the judging, and only the rest follows it.
    QByteArray block;
    const double blockMs = bench::BestMs([&] { block = EVCaptureLog::FrameBlock(frame); });
    const std::optional<EVCaptureLog::FramePlace> logged = EVCaptureLog::LoggedFrame(analyser.count);
    QFile log(logged ? logged->path : QString());
    if (!logged || !log.open(QIODevice::ReadOnly) || !log.seek(logged->offset) ||
        qUncompress(log.read(logged->size)) != raw) {
        std::fputs("the frame was not logged whole\n", stderr);
        return 1;
    }
    // A frame that the log does not hold, as a power-sequence run's, goes to a file of its own, which is synced.
    FrameSpool spool;
    bool kept = true;
    const double fileMs = bench::BestMs([&] { kept = spool.Append(frame) && kept; });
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
                 "%s: a record of the capture log takes %.3f ms, of which its frame's block %.3f ms, made beside the "
                 "judging; a frame file of its own %.3f ms; writing the frame's stream form as it stands takes %.3f "
                 "ms; at a project's level %d bytes\n",
                 argv[1], oursMs, blockMs, fileMs, rawMs, DeflateBlock(raw).size());
    const double rawBytes = static_cast<double>(raw.size());
    std::fprintf(stderr,
                 "%s: a file of %lld bytes for a frame of %.0f, %.4f of it; at the instrument's pace %.1f MB/s against "
                 "%.1f MB/s of raw frames\n",
                 argv[1], static_cast<long long>(fileBytes), rawBytes, static_cast<double>(fileBytes) / rawBytes,
                 static_cast<double>(fileBytes) / instrumentMs / 1e3, rawBytes / instrumentMs / 1e3);
    return TellWhatADefaultRunWrites(argv[1], acquisition->bus) ? 0 : 1;
}
