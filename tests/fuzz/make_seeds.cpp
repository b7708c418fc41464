// Writes the seed corpus of every fuzz target with the program's own writers:
//     make_seeds FOLDER        makes FOLDER/<target>/<seed>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "apicore/base/ev_capture_log.h"
#include "app/files/wave_file.h"
#include "app/subwindow/frame_spool.h"
#include "app/validation/run/project_file.h"
#include "common/frame/wave_data_stream.h"
#include "common/io/compressed_data_stream.h"
#include "common/settings/settings_file.h"
#include "common/trigger/trig_param_set.h"
#include "common/validation/models/ev_models.h"
#include "common/validation/models/json_ev_settings.h"
#include "common/validation/oev_file.h"
#include "tests/support/frames/frame_builder.h"
#include "tests/support/frames/test_signals.h"
#include "tests/support/panel_builder.h"
#include "tests/support/remote/remote_client.h"

namespace {

QDir root;

QString SeedPath(const char* target, const char* seed) {
    root.mkpath(target);
    return root.filePath(QString("%1/%2").arg(target, seed));
}

void Put(const char* target, const char* seed, const QByteArray& bytes) {
    QFile file(SeedPath(target, seed));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write the seed %s/%s", target, seed);
    }
}

void Require(bool done, const char* what) {
    if (!done) {
        qFatal("cannot make %s", what);
    }
}

/// A sine on the first of four channels, 64 samples long.
WAVE_DATA SmallFrame() {
    return FrameBuilder(64, 1'000'000).Analog(0, sig::Sine(1e5, 1.0)).Build();
}

QByteArray FrameBytes() {
    QByteArray bytes;
    CompressedDataStream stream(&bytes, QIODevice::WriteOnly);
    WriteWaveData(SmallFrame(), stream);
    return bytes;
}

void WaveFiles() {
    TaskControl control;
    WaveFile file{.panel = MakePanel(), .triggers = SaveTriggers(TrigParamSet())};
    file.frame = SmallFrame();
    file.measTable = {{"Type", "Current"}, {"VMax", "2 V"}};
    file.layout = LAYOUT_BACKUP();
    file.displayState = "state";
    Require(SaveWaveformFile(SeedPath("wave_file", "frame.LYV"), file, control), "a waveform file");
    file.settingsOnly = true;
    file.frame.reset();
    Require(SaveWaveformFile(SeedPath("wave_file", "settings.LYV"), file, control), "a set-up file");
}

void ProjectFiles() {
    FrameSpool frames;
    frames.WriteTempWaveFile(FrameBytes());
    _FILE_SAVE_PROGRESS progress;
    const std::atomic_bool cancel = false;
    ProjectData validation{.testCount = 1,
                           .waveFileHeader = WaveFileHeaderBytes({{"SIM0001", 504}}),
                           .panel = MakePanel().Save(),
                           .validation = DefaultEvSettings(EvProtocolId::I2c),
                           .report = "report",
                           .analyserState = "state"};
    Require(SaveProjectFile(SeedPath("project_file", "validation.LYV"), validation, frames, progress, cancel) ==
                ProjectError::None,
            "a validation project");
    ProjectData sequence = validation;
    sequence.kind = ApiMode::PowerSequence;
    sequence.powerSequence = {PS_SECTION(), PS_SECTION()};
    Require(SaveProjectFile(SeedPath("project_file", "sequence.LYV"), sequence, frames, progress, cancel) ==
                ProjectError::None,
            "a power-sequence project");
}

void ValidationSettings() {
    for (const auto& [id, name] : {std::pair{EvProtocolId::I2c, "i2c"}, {EvProtocolId::Spi, "spi"}}) {
        const EV_SETTINGS settings = DefaultEvSettings(id);
        Require(SaveOevFile(SeedPath("oev_file", name), settings), "an OEV file");
        Put("ev_json", name, evSettingsToJson(settings, 1 << 20));
    }
}

void CaptureLogs() {
    QByteArray log;
    QBuffer device(&log);
    device.open(QIODevice::WriteOnly);
    const QByteArray frame = FrameBytes();
    Require(EVCaptureLog::WriteFrames(&device, MakePanel().Save(), 2, [&frame](int) { return frame; }),
            "a capture log");
    Put("capture_log", "two-frames", log);
}

void PowerSequences() {
    const QString example = QStringLiteral(OSQ_SOURCE_FOLDER "/examples/power-sequence.csv");
    QFile::remove(SeedPath("power_sequence", "example.csv"));
    Require(QFile::copy(example, SeedPath("power_sequence", "example.csv")), "the power-sequence example");
}

void SettingsFiles() {
    SettingsFile file;
    Require(file.Open(SeedPath("settings_file", "user.ovr")), "a settings file");
    const std::array<char, 20> block{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    Require(file.WriteString("Language", "English") && file.WriteInt("FontSize", 12) &&
                file.WriteBytes("Colors", block.data(), static_cast<int>(block.size())),
            "settings entries");
}

void RemoteFrames() {
    // The first byte is the harness's own: transport and piece size.
    Put("remote_frames", "local", "\x40" + RemoteClient::CommandFrame("*IDN?") + RemoteClient::CommandFrame(":RUN"));
    Put("remote_frames", "tcp", "\x41" + RemoteClient::JsonFrame(R"({"a": 1})") + RemoteClient::CommandFrame(":STOP"));
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        qFatal("usage: make_seeds FOLDER");
    }
    root = QDir(argv[1]);
    WaveFiles();
    ProjectFiles();
    ValidationSettings();
    CaptureLogs();
    PowerSequences();
    SettingsFiles();
    RemoteFrames();
    return 0;
}
