// Writes the seed corpus of every fuzz target with the program's own writers, and reads each seed back with the
// target's reader, so that every seed is a file that the program accepts:
//     make_seeds FOLDER        makes FOLDER/<target>/<seed>
//
// The buses come from the program's own lists, so a bus that gains a settings model or an analyser gains its seeds.
#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtEndian>

#include "apicore/analysers/create_ev.h"
#include "apicore/base/ev_capture_log.h"
#include "apicore/base/virtual_ev.h"
#include "app/controls/language_catalogue.h"
#include "app/files/auto_save_setting.h"
#include "app/files/save_as_setting.h"
#include "app/files/wave_file.h"
#include "app/remote/server/wire_frames.h"
#include "app/shell/shortcuts.h"
#include "app/subwindow/frame_spool.h"
#include "app/validation/run/project_file.h"
#include "common/clause/buses/clause_buses.h"
#include "common/clause/trigger_clock.h"
#include "common/frame/wave_data_stream.h"
#include "common/io/compressed_data_stream.h"
#include "common/powerseq/ps_definition_reader.h"
#include "common/settings/env_settings.h"
#include "common/settings/folders.h"
#include "common/settings/recent_files.h"
#include "common/settings/settings_file.h"
#include "common/settings/user_fonts.h"
#include "common/settings/user_settings.h"
#include "common/trigger/trig_param_set.h"
#include "common/validation/ev_protocol.h"
#include "common/validation/models/ev_models.h"
#include "common/validation/models/json_ev_settings.h"
#include "common/validation/oev_file.h"
#include "resources/built_catalogues.h"
#include "tests/support/frames/frame_builder.h"
#include "tests/support/frames/test_signals.h"
#include "tests/support/panel_builder.h"
#include "tests/support/remote/remote_client.h"

namespace {

QDir root;

/// Beside the program, it names the folder of the others.
constexpr char kConfigFileName[] = "EnvConfig.ovr";
/// What the serial flash trigger's blocks carried before their records grew.
constexpr quint16 kOldSerialFlashHeader = 100;

QString SeedPath(const char* target, const QString& seed) {
    root.mkpath(target);
    return root.filePath(QString("%1/%2").arg(target, seed));
}

void Require(bool done, const QString& what) {
    if (!done) {
        qFatal("cannot make %s", qPrintable(what));
    }
}

void Put(const char* target, const QString& seed, const QByteArray& bytes) {
    QFile file(SeedPath(target, seed));
    Require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), QString("%1/%2").arg(target, seed));
}

/// A seed's name for a bus, such as "uart-rs232-" for "UART(RS232)".
QString Lower(const char* name) {
    return QString(name).toLower().replace(QRegularExpression("[^a-z0-9]+"), "-");
}

// ---- Frames: every layout that a capture can have ----

constexpr int kSamples = 64;
constexpr int kRate = 1'000'000;

struct FrameLayout {
    const char* name;
    WAVE_DATA (*build)();
};

constexpr FrameLayout kFrameLayouts[] = {
    {"sine", [] { return FrameBuilder(kSamples, kRate).Analog(0, sig::Sine(1e5, 1.0)).Build(); }},
    {"four-channels-12-bit",
     [] {
         FrameBuilder frame(kSamples, kRate);
         for (int channel = 0; channel < 4; ++channel) {
             frame.Analog(channel, sig::Sine(1e5 * (channel + 1), 0.5), 0.5, 0.1 * channel);
         }
         return frame.Bits(12).Build();
     }},
    {"roll-16-bit", [] { return FrameBuilder(kSamples, kRate).Roll().Bits(16).Analog(1, sig::Dc(0.3)).Build(); }},
    {"logic",
     [] {
         return FrameBuilder(kSamples, kRate)
             .Analog(0, sig::Square(2e5, 0, 3.3))
             .Logic([](int64_t i) { return int(i % 256); }, 2)
             .Build();
     }},
    {"two-units-probe",
     [] {
         return FrameBuilder(kSamples, kRate)
             .Units(2)
             .ProbeRatio(10)
             .HorzPosition(-20'000'000)
             .Analog(0, sig::Sine(1e5, 1.0))
             .Analog(5, sig::Square(1e5, -1, 1))
             .Build();
     }},
};

QByteArray FrameBytes(const WAVE_DATA& frame) {
    QByteArray bytes;
    CompressedDataStream stream(&bytes, QIODevice::WriteOnly);
    Require(WriteWaveData(frame, stream), "a frame");
    return bytes;
}

void WaveFiles() {
    for (const FrameLayout& layout : kFrameLayouts) {
        TaskControl control;
        WaveFile file{.panel = MakePanel(2), .triggers = SaveTriggers(TrigParamSet())};
        file.frame = layout.build();
        file.measTable = {{"Type", "Current"}, {"VMax", "2 V"}};
        file.layout = LAYOUT_BACKUP();
        file.displayState = "state";
        file.testCount = 3;
        const QString path = SeedPath("wave_file", QString(layout.name) + ".LYV");
        Require(SaveWaveformFile(path, file, control), path);
        WaveFile read;
        Require(LoadWaveformFile(path, read, control) == WaveFileError::None && read.frame, "reading " + path);
    }
    TaskControl control;
    WaveFile settings{.panel = MakePanel(), .triggers = SaveTriggers(TrigParamSet()), .settingsOnly = true};
    const QString path = SeedPath("wave_file", "settings.LYV");
    Require(SaveWaveformFile(path, settings, control), path);
    WaveFile read;
    Require(LoadWaveformFile(path, read, control) == WaveFileError::None, "reading " + path);
}

// ---- Set-up files with the protocol trigger of every bus that has a clause trigger ----

void TriggerSetups() {
    constexpr int kChannels = 4;
    for (const ClauseBusCodec& codec : ClauseBusCodecs()) {
        TrigParamSet triggers;
        TrigParam_Protocol& trigger = *AsProtocolTrigger(triggers.Find(codec.type));
        trigger.block.sampleRate = kTrigDialogSampleRate;
        codec.applyUnedited(trigger.block, kChannels);
        codec.buildBuffer(trigger);
        CtrlPanelParam panel = MakePanel(kChannels);
        panel.trigType = codec.type;
        WaveFile setup{.panel = panel, .triggers = SaveTriggers(triggers), .settingsOnly = true};
        const auto save = [&](const QString& name) {
            TaskControl control;
            const QString path = SeedPath("trigger_setup", name + ".LYV");
            Require(SaveWaveformFile(path, setup, control), path);
            WaveFile read{.panel = MakePanel()};
            TrigParamSet readTriggers;
            Require(LoadWaveformFile(path, read, control) == WaveFileError::None &&
                        LoadTriggers(read.triggers, readTriggers) &&
                        AsProtocolTrigger(readTriggers.Find(codec.type))->block == trigger.block,
                    "reading " + path);
        };
        save(Lower(TrigTypeName(codec.type).toLatin1().constData()));
        if (codec.type == TrigType::SerialFlash) {
            // A block marked as one of the older layout, with shorter records, which opening the dialog converts.
            trigger.block.headerValue = kOldSerialFlashHeader;
            setup = WaveFile{.panel = panel, .triggers = SaveTriggers(triggers), .settingsOnly = true};
            save("serial-flash-older");
        }
    }
}

// ---- Validation: every bus that has a settings model ----

void ValidationSettings() {
    for (const EvModelType& type : EvModelTypes()) {
        const EV_SETTINGS settings = DefaultEvSettings(type.id);
        const QString name = Lower(type.jsonName);
        Require(SaveOevFile(SeedPath("oev_file", name), settings), "the OEV file of " + name);
        EV_SETTINGS read = settings;
        Require(LoadOevFile(SeedPath("oev_file", name), read), "reading the OEV file of " + name);

        const QByteArray json = evSettingsToJson(settings, 1 << 20);
        Put("ev_json", name, json);
        JsonEVSettings reader(DefaultEvSettings(type.id));
        Require(reader.ReadText(json), "reading the JSON of " + name);
    }
}

ProjectError ReadBack(const QString& path) {
    ProjectData project;
    FrameSpool frames;
    _FILE_SAVE_PROGRESS progress;
    const std::atomic_bool cancel = false;
    return LoadProjectFile(path, project, frames, progress, cancel);
}

void ProjectFiles() {
    FrameSpool frames;
    for (const FrameLayout& layout : kFrameLayouts) {
        frames.WriteTempWaveFile(FrameBytes(layout.build()));
    }
    const int count = frames.GetTempWaveFileCount();
    _FILE_SAVE_PROGRESS progress;
    const std::atomic_bool cancel = false;
    // A report of an overview and no details, in the form whose lengths the reader follows.
    QByteArray report;
    {
        QDataStream out(&report, QIODevice::WriteOnly);
        out << QByteArray("report") << qint32{0};
    }
    const auto save = [&](const QString& name, const ProjectData& project) {
        const QString path = SeedPath("project_file", name + ".LYV");
        Require(SaveProjectFile(path, project, frames, progress, cancel) == ProjectError::None, path);
        Require(ReadBack(path) == ProjectError::None, "reading " + path);
    };
    for (const EvModelType& type : EvModelTypes()) {
        save("validation-" + Lower(type.jsonName), {.testCount = count,
                                                    .failCount = 1,
                                                    .waveFileHeader = WaveFileHeaderBytes({{"SIM0001", 504}}),
                                                    .panel = MakePanel().Save(),
                                                    .validation = DefaultEvSettings(type.id),
                                                    .report = report,
                                                    .reportModified = true,
                                                    .marks = {{{1, 2, 3}, -1}},
                                                    .analyserState = "state"});
    }
    save("sequence", {.kind = ApiMode::PowerSequence,
                      .testCount = count,
                      .waveFileHeader = WaveFileHeaderBytes({{"SIM0001", 504}}),
                      .panel = MakePanel().Save(),
                      .powerSequence = {PS_SECTION(), PS_SECTION()}});
}

// ---- Capture logs: one with the header of every bus that has an analyser, and one of every frame layout ----

int ReadLog(const QString& path) {
    QFile file(path);
    Require(file.open(QIODevice::ReadOnly) &&
                EVCaptureLog::ReadFileHeader(&file, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
            "reading " + path);
    int records = 0;
    for (EVCaptureLog::LoadedRecord record; EVCaptureLog::ReadNextRecord(&file, &record);) {
        ++records;
    }
    return records;
}

void CaptureLogs() {
    const QString work = QDir::temp().filePath(QString("osq-seeds-%1").arg(QCoreApplication::applicationPid()));
    CtrlPanelParam panel = MakePanel();
    panel.apiModeSelector = ApiMode::Validation;
    const WAVE_DATA frame = kFrameLayouts[0].build();
    for (const EvProtocol& protocol : EvProtocols()) {
        const std::unique_ptr<VirtualEV> analyser = CreateEV(protocol.name, work);
        if (!analyser) {
            continue;
        }
        QDir(work).removeRecursively();
        QDir().mkpath(work + "/Temp");
        // Each bus's log is a log of its own, which the writer must not take for one that it has written already.
        EVCaptureLog::NoteTestCount(-1);
        EVCaptureLog::AppendIfEnabled(*analyser, frame, panel, work, {});
        EVCaptureLog::CloseLog();
        const QString name = Lower(protocol.name);
        const QString log = EVCaptureLog::DefaultLogPath(work);
        Require(ReadLog(log) == 1, "the capture log of " + name);
        QFile::remove(SeedPath("capture_log", name));
        Require(QFile::copy(log, SeedPath("capture_log", name)), "the capture log of " + name);
    }
    QDir(work).removeRecursively();

    QByteArray log;
    QBuffer device(&log);
    device.open(QIODevice::WriteOnly);
    Require(EVCaptureLog::WriteFrames(&device, panel.Save(), std::ssize(kFrameLayouts),
                                      [](int index) { return FrameBytes(kFrameLayouts[index].build()); }),
            "a capture log of every layout");
    Put("capture_log", "every-layout", log);
    Require(ReadLog(SeedPath("capture_log", "every-layout")) == std::ssize(kFrameLayouts), "reading every-layout");
}

// ---- The rest ----

void PowerSequence(const QString& name, const QByteArray& definition) {
    Put("power_sequence", name, definition);
    PS_PARSE_RESULT result;
    PsSectionList sections;
    const bool read = ReadPowerSeqCsv(result, SeedPath("power_sequence", name), sections);
    Require(read, "reading " + name + ": " + result.message);
}

/// The fenced blocks of a page of the manual.
QList<QByteArray> FencedBlocks(const QString& path) {
    QFile page(path);
    Require(page.open(QIODevice::ReadOnly), path);
    QList<QByteArray> blocks;
    std::optional<QByteArray> open;
    for (QByteArray line; !(line = page.readLine()).isEmpty();) {
        if (line.startsWith("```")) {
            open ? blocks.append(*std::exchange(open, std::nullopt)) : void(open = QByteArray());
        } else if (open) {
            open->append(line);
        }
    }
    return blocks;
}

void PowerSequences() {
    // Users write these by hand, after the example that the program ships and the one of its manual.
    const QDir examples(QStringLiteral(OSQ_SOURCE_FOLDER "/examples"));
    for (const QString& name : examples.entryList({"*.csv"}, QDir::Files)) {
        QFile example(examples.filePath(name));
        Require(example.open(QIODevice::ReadOnly), name);
        PowerSequence(name, example.readAll());
    }
    const QList<QByteArray> manual = FencedBlocks(QStringLiteral(OSQ_SOURCE_FOLDER "/docs/power-sequence.md"));
    for (int index = 0; index < manual.size(); ++index) {
        PowerSequence(QString("manual-%1.txt").arg(index + 1), manual[index]);
    }
    // Every section that a definition may have, logic channels and straps among them, with comments and quotes.
    PowerSequence("every-section.txt", R"(// a board with logic and analog channels
[SampleRate]
500MHz
;
[AnalogSampleRate]
500MHz
;
[DigitalSampleRate]
500MHz
;
[ChannelNumber]
2
;
[RecordLength]
2MB
;
[Threshold]
1.65V
;
[Channel]
CH(A)0,EN,TimingCheck,1.5V
CH(A)1,"PG, good",HwStrap+TimingCheck,1V,2V
;
[AnalogChannel]
OSQ CH1,VCC,500mV,-2,10,20M,AC
;
[Trigger]
VCC,ANALOG_CH_FALLING,,1.5V
;
[TimingCheck]
T1,"EN, then PG",EN,"PG, good",CHA_RISE_TO_NEXT_CHB_RISE,x,3ms,1.2V,50%,1,2
T2,VCC slope,VCC,,CHA_SLEW_RATE,1V/ms,5V/ms,10%,90%
T3,PG pulses,"PG, good",,CHA_HIGH_PULSE_COUNT,1,3,50%
;
[TransitionalMode]
1
;
[HWStrap]
CH(A)0,S1,EN strapped high,CHANNEL_HIGH,1,50%,1.2V,0,0
;
[UseSchmittCircuit]
0
;
[TriggerPosition]
25%
;
[RangeStart]
CursorA
;
[RangeEnd]
CursorB
;
[HYSTERESIS]
5
;
)");
}

void LanguageCatalogues() {
    for (const BuiltCatalogue& built : BuiltCatalogues()) {
        const std::optional<QByteArray> catalogue =
            ReadCatalogue(QCoreApplication::applicationDirPath() + "/lang/" + built.fileName);
        Require(catalogue.has_value(), built.fileName);
        Put("language_catalogue", built.fileName, *catalogue);
        // The build writes no table of contexts; the translator reads one when it is there.
        const QByteArray contexts = QByteArray::fromHex("0001 0001 0000 0C") + "WindowChrome" + '\0';
        QByteArray length(4, '\0');
        qToBigEndian<quint32>(contexts.size(), length.data());
        const QByteArray withContexts = *catalogue + '\x2f' + length + contexts;
        Require(CatalogueHoldsTogether(withContexts), "the contexts of " + QString(built.fileName));
        Put("language_catalogue", QString("contexts-") + built.fileName, withContexts);
    }
}

/// Each file of the settings folder, as the program's own writers leave it, and the configuration that names the
/// folder.
void ProgramSettingsFiles() {
    const QString work = QDir::temp().filePath(QString("osq-seed-settings-%1").arg(QCoreApplication::applicationPid()));
    QDir(work).removeRecursively();
    Require(QDir().mkpath(work), work);
    const QString before = QDir::currentPath();
    // The configuration file is looked for in the current folder.
    QDir::setCurrent(work);
    SettingsFile config;
    Require(config.Open(kConfigFileName) && config.WriteString("DocumentFolder", work + "/Documents"), kConfigFileName);

    // Each option other than its default, as a user leaves them.
    for (int id = 0; id < kEnvSettingCount; ++id) {
        const EnvSettingDef& setting = EnvSettingTable[id];
        const QVariant value = DefaultEnvValue(setting);
        const int changed = setting.type == EnvSettingType::Check ? !value.toInt() : value.toInt() + 1;
        Require(value.type() == QVariant::String || SetEnvSetting(id, changed), setting.name);
    }
    Require(SetEnvString(kEnvLanguage, "zh_TW") && SaveUserFonts(LoadUserFonts()), kEnvSettingsFile);

    AUTO_SAVE_SETTING autoSave{.wEnable = 1, .nSaveMode = AutoSaveMode::ByInterval, .ullInterval = 2'000'000'000'000};
    autoSave.Select(0);
    autoSave.Select(2);
    Require(autoSave.SetFolder(QString::fromUtf8("/home/\xc3\xa9t\xc3\xa9/auto save")), "the auto-save folder");
    SaveAutoSaveSetting(autoSave);
    for (const SAVEAS_SETTING& item : LoadAutoSaveItems()) {
        SaveAutoSaveItem(KindOf(item.nFileSel), item);
    }
    StoreSaveAsOptions(LoadSaveAsOptions());

    for (const char* type : {OSQ_WFM_FILE, OSQ_CSV_FILE, OSQ_HTML_FILE}) {
        for (const char* file : {"/data/a.LYV", "/data/b c.csv", "/data/\xc3\xa9.html"}) {
            Require(AddRecentFile(type, QString::fromUtf8(file)), kRecentFilesFile);
        }
    }
    for (const ShortcutDef& shortcut : kShortcutTable) {
        Require(WriteShortcutString(shortcut.action, shortcut.defaultKey), kShortcutsFile);
    }

    for (const char* name : {kEnvSettingsFile, kUserEnvFile, kRecentFilesFile, kShortcutsFile}) {
        Require(QFile::copy(SettingsFilePath(name), SeedPath("settings_file", name)), name);
    }
    QDir::setCurrent(before);
    Require(QFile::copy(QDir(work).filePath(kConfigFileName), SeedPath("settings_file", kConfigFileName)),
            kConfigFileName);
    QDir(work).removeRecursively();
}

void SettingsFiles() {
    const std::array<char, 20> block{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    struct Entries {
        const char* seed;
        std::function<bool(SettingsFile&)> write;
    };
    const Entries kFiles[] = {
        {"user.ovr",
         [&](SettingsFile& file) {
             return file.WriteString("Language", "English") && file.WriteInt("FontSize", 12) &&
                    file.WriteBytes("Colors", block.data(), int(block.size()));
         }},
        {"many.ovr", [&](SettingsFile& file) {
             bool written = true;
             for (int i = 0; i < 20; ++i) {
                 written = written && file.WriteString(QString("OSQ_OVVISA_CMD_ITEM#%1").arg(i), "CH1:VOLTS 500mV") &&
                           file.WriteInt(QString("Count%1").arg(i), -i * 1000);
             }
             return written && file.WriteString("Path", QString::fromUtf8("/home/\xc3\xa9t\xc3\xa9/a b.LYV"));
         }}};
    for (const Entries& entries : kFiles) {
        const QString path = SeedPath("settings_file", entries.seed);
        QFile::remove(path);
        SettingsFile file;
        Require(file.Open(path) && entries.write(file), path);
    }
    ProgramSettingsFiles();
}

void RemoteFrames() {
    const QByteArray magic = QByteArray::fromHex("0000000005C74829");
    const QByteArray nullText = magic + QByteArray::fromHex("0000000000003E27 FFFFFFFF");
    const QByteArray command = RemoteClient::CommandFrame("*IDN?");
    const QByteArray json = RemoteClient::JsonFrame(R"({"importSchema": "Electrical Validation", "a": [1, 2.5]})");
    struct Seed {
        const char* name;
        QByteArray bytes;
    };
    const Seed kSeeds[] = {
        {"commands",
         command + RemoteClient::CommandFrame(":RUN") + RemoteClient::CommandFrame("MEAS:MEAS1:VALUE? -ALL")},
        {"null-text", nullText + command},
        {"nul-inside", RemoteClient::CommandFrame(QString("CH1:ON ON") + QChar(0) + "tail")},
        {"unicode", RemoteClient::CommandFrame(QString::fromUtf8("EXPORT CSV \"/tmp/\xc3\xa9t\xc3\xa9.csv\""))},
        {"json", json + command},
        {"noise-first", "*IDN?\n" + command},
        {"odd-length", magic + QByteArray::fromHex("0000000000003E27 00000003 004100")},
        {"huge-json", magic + QByteArray::fromHex("0000000005C7482A 7FFFFFFFFFFFFFFF")},
    };
    // The first byte is the harness's own: its lowest bit picks TCP, the rest the size of the pieces.
    constexpr char kCuts[] = {'\x00', '\x01', '\x40', '\x41', '\x0e', '\xff'};
    for (const Seed& seed : kSeeds) {
        for (const char cut : kCuts) {
            Put("remote_frames", QString("%1-%2").arg(seed.name).arg(quint8(cut), 2, 16, QChar('0')), cut + seed.bytes);
        }
        FrameDecoder decoder(Transport::Local);
        Require(!decoder.Feed(seed.bytes).empty() || seed.bytes.startsWith("*"), seed.name);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        qFatal("usage: make_seeds FOLDER");
    }
    root = QDir(argv[1]);
    WaveFiles();
    TriggerSetups();
    ProjectFiles();
    ValidationSettings();
    CaptureLogs();
    PowerSequences();
    SettingsFiles();
    LanguageCatalogues();
    RemoteFrames();
    return 0;
}
