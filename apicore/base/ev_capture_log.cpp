#include "apicore/base/ev_capture_log.h"

#include <functional>
#include <mutex>
#include <optional>

#include <QDateTime>
#include <QFileInfo>
#include <QtEndian>

#include "apicore/base/virtual_ev.h"
#include "common/frame/wave_data_stream.h"
#include "common/io/block_deflater.h"
#include "common/io/block_inflater.h"
#include "common/validation/ev_protocol.h"

const quint32 EVCaptureLog::MAGIC = 0x43525645;
const quint32 EVCaptureLog::FORMAT_VERSION = 3;
const quint32 EVCaptureLog::FILE_HEADER_BASE_BYTES = 32;
const quint32 EVCaptureLog::RECORD_HEADER_BYTES = 48;

namespace {

constexpr quint32 kVersionWithoutSettings = 2;
constexpr quint32 kInvalidAnalyserType = kAnalyserTypeRefusedByLog;
constexpr quint32 kMaxHeaderBlobBytes = 64 << 20;
constexpr quint32 kMaxRecordBlobBytes = 256 << 20;
constexpr int kHeaderReservedBytes = 16;
constexpr int kRecordReservedBytes = 12;
constexpr qint64 kNsPerMs = 1'000'000;
/// A record's reserved word tells how its blobs are kept. Its low bits say how the frame is: as it stands, or
/// compressed into the block that `qCompress` makes, at zlib's fastest level, which the core's worker writes while the
/// unit waits. A further bit says that the settings are compressed so too: the same tens of kilobytes go with every
/// frame, and a short frame would otherwise bring more settings than samples.
constexpr qint32 kFrameAsItStands = 0;
constexpr qint32 kFrameCompressed = 1;
constexpr qint32 kFramePacking = 0xF;
constexpr qint32 kSettingsCompressed = 0x10;
/// The header's first reserved word: its state and settings are compressed as a record's settings are.
constexpr quint32 kHeaderBlobsCompressed = 1;
constexpr int kLogLevel = 1;

struct LogState {
    std::mutex mutex;
    bool suppressed = false;
    bool freshStart = true;
    int lastLoggedCount = -1;
    /// Where the frame of the record that was appended last lies, for its test count.
    std::optional<EVCaptureLog::FramePlace> lastFrame;
    /// A run keeps its settings from frame to frame, so their compressed form is made once.
    QByteArray lastSettings;
    QByteArray lastSettingsBlock;
};

LogState& State() {
    static LogState state;
    return state;
}

void WriteBytes(CompressedDataStream& stream, const QByteArray& bytes) {
    stream.WriteRaw(bytes.constData(), bytes.size());
}

/// An empty blob stays empty, so that a reader tells it from one that holds nothing.
QByteArray Compressed(const QByteArray& blob) {
    return blob.isEmpty() ? QByteArray() : DeflateBlock(blob, kLogLevel);
}

/// A blob that a reader cannot inflate whole within `limit` bytes is nothing.
std::optional<QByteArray> Inflated(const QByteArray& block, qint64 limit) {
    if (block.isEmpty()) {
        return block;
    }
    BlockInflater inflater(block);
    QByteArray bytes;
    if (inflater.DeclaredSize() < 0 || inflater.DeclaredSize() > limit ||
        !inflater.Inflate(bytes, inflater.DeclaredSize()) || !inflater.Finished()) {
        return std::nullopt;
    }
    return bytes;
}

/// Returns the header's length.
qint64 WriteHeader(CompressedDataStream& stream, qint32 type, const QByteArray& state, const QByteArray& settings) {
    const bool compress = !state.isEmpty() || !settings.isEmpty();
    stream.WriteInt32(EVCaptureLog::MAGIC).WriteInt32(EVCaptureLog::FORMAT_VERSION);
    stream.WriteInt32(compress ? kHeaderBlobsCompressed : 0).WriteInt32(0);
    WriteBytes(stream, QByteArray(kHeaderReservedBytes, '\0'));
    stream.WriteInt32(type);
    qint64 length = EVCaptureLog::FILE_HEADER_BASE_BYTES + 4;
    for (const QByteArray& blob : {state, settings}) {
        const QByteArray kept = compress ? Compressed(blob) : blob;
        stream.WriteInt32(kept.size());
        WriteBytes(stream, kept);
        length += 4 + kept.size();
    }
    return length;
}

/// A record's settings as they are kept, and whether compressed.
struct KeptSettings {
    QByteArray blob;
    bool compressed = false;

    static KeptSettings Of(const QByteArray& settings) {
        return settings.isEmpty() ? KeptSettings{} : KeptSettings{DeflateBlock(settings, kLogLevel), true};
    }
};

/// A record whose frame takes `frameBytes`, which `writeFrame` writes after the record's header. `packing` says how its
/// frame is kept.
bool WriteRecord(CompressedDataStream& stream, qint64 timeNs, qint32 type, const KeptSettings& settings,
                 qint64 frameBytes, const std::function<bool()>& writeFrame, qint32 packing = kFrameAsItStands) {
    // The reader would stop at a larger frame and lose all later ones with it.
    if (frameBytes <= 0 || frameBytes > qint64{kMaxRecordBlobBytes} ||
        qint64{settings.blob.size()} > qint64{kMaxRecordBlobBytes}) {
        return false;
    }
    const QByteArray& blob = settings.blob;
    stream.WriteInt64(qint64{EVCaptureLog::RECORD_HEADER_BYTES} + blob.size() + frameBytes);
    stream.WriteInt64(timeNs).WriteInt32(type).WriteInt32(packing | (settings.compressed ? kSettingsCompressed : 0));
    stream.WriteInt32(0).WriteInt32(blob.size()).WriteInt32(static_cast<qint32>(frameBytes));
    WriteBytes(stream, QByteArray(kRecordReservedBytes, '\0') + blob);
    return writeFrame() && stream.Ok();
}

bool WriteRecord(CompressedDataStream& stream, qint64 timeNs, qint32 type, const KeptSettings& settings,
                 const QByteArray& frame) {
    return WriteRecord(stream, timeNs, type, settings, frame.size(), [&] {
        WriteBytes(stream, frame);
        return true;
    });
}

/// The frame as `WriteWaveData` stores it, compressed as a project keeps it: a run logs every frame, and a long one
/// would otherwise fill the disk with samples that repeat a few codes for long stretches. The samples are compressed
/// from the frame's own buffers: a copy of a deep frame would cost the core's worker more than the write itself.
/// `frameBytes` is given the size of the frame's block.
bool WriteRecord(CompressedDataStream& stream, qint64 timeNs, qint32 type, const KeptSettings& settings,
                 const QByteArray& block, qint64& frameBytes) {
    // The reader refuses a frame that inflates beyond the bound of a record's blocks, and all later ones with it.
    if (block.size() < 4 || qFromBigEndian<quint32>(block.constData()) > kMaxRecordBlobBytes) {
        return false;
    }
    frameBytes = block.size();
    return WriteRecord(
        stream, timeNs, type, settings, block.size(),
        [&] {
            WriteBytes(stream, block);
            return true;
        },
        kFrameCompressed);
}

/// A record's frame as `ReadWaveData` reads it, or nothing when its block is damaged, claims too much or is kept in a
/// way that this reader does not know.
std::optional<QByteArray> Unpacked(QByteArray frame, qint32 packing) {
    if (packing == kFrameAsItStands) {
        return frame;
    }
    if (packing != kFrameCompressed || frame.isEmpty()) {
        return std::nullopt;
    }
    return Inflated(frame, kMaxRecordBlobBytes);
}

quint32 ReadLength(BoundedReader& reader, quint32 limit) {
    const auto length = reader.Read<quint32>();
    if (length > limit) {
        reader.Fail();
    }
    return length;
}

template <typename T>
void Deliver(T* output, const T& value) {
    if (output != nullptr) {
        *output = value;
    }
}

}  // namespace

QString EVCaptureLog::DefaultLogPath(const QString& workingDirectory) {
    QString folder = workingDirectory;
    while (folder.endsWith('/') || folder.endsWith('\\')) {
        folder.chop(1);
    }
    return (workingDirectory.isEmpty() ? QString() : folder + '/') + "Temp/EVWorkFile.bin";
}

bool EVCaptureLog::NeedsHeader(const QString& workingDirectory) {
    const std::scoped_lock lock(State().mutex);
    return !State().suppressed && (State().freshStart || QFileInfo(DefaultLogPath(workingDirectory)).size() == 0);
}

bool EVCaptureLog::TakesFrame(const WAVE_DATA& frame) {
    // The frame's stream form, which a record holds: its header part and then its samples as they lie.
    QByteArray head;
    CompressedDataStream stream(&head, QIODevice::WriteOnly);
    if (!WriteWaveData(frame, stream, nullptr, nullptr, true, false)) {
        return false;
    }
    qint64 bytes = head.size();
    for (int unit = 0; unit < frame.sampleBuffers.size(); ++unit) {
        bytes += std::ssize(frame.UnitBytes(unit));
    }
    return bytes <= qint64{kMaxRecordBlobBytes};
}

void EVCaptureLog::NoteTestCount(int count) {
    const std::scoped_lock lock(State().mutex);
    State().lastLoggedCount = std::min(State().lastLoggedCount, count);
    // A frame that is not logged after all must not be taken for the one logged last, which may have had its count.
    State().lastFrame.reset();
}

QByteArray EVCaptureLog::FrameBlock(const WAVE_DATA& frame) {
    return TakesFrame(frame) ? CompressWaveData(frame, kLogLevel) : QByteArray();
}

void EVCaptureLog::AppendIfEnabled(VirtualEV& analyser, const WAVE_DATA& frame, const CtrlPanelParam& panel,
                                   const QString& workingDirectory, const QByteArray& stateBefore) {
    AppendIfEnabled(analyser, frame, panel, workingDirectory, stateBefore, QByteArray());
}

void EVCaptureLog::AppendIfEnabled(VirtualEV& analyser, const WAVE_DATA& frame, const CtrlPanelParam& panel,
                                   const QString& workingDirectory, const QByteArray& stateBefore,
                                   const QByteArray& frameBlock) {
    LogState& state = State();
    const std::scoped_lock lock(state.mutex);
    const int count = analyser.GetTestCount();
    if (panel.apiModeSelector != ApiMode::Validation || state.suppressed || count == state.lastLoggedCount) {
        return;
    }
    QFile file(DefaultLogPath(workingDirectory));
    if (std::exchange(state.freshStart, false)) {
        file.remove();
        state.lastFrame.reset();
    }
    // Its record would be refused: at the longest record, the state that a new log begins with would hold every record
    // of the run as images, for nothing.
    if (!TakesFrame(frame)) {
        return;
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        return;
    }
    const qint64 soundSize = file.size();
    CompressedDataStream stream(&file);
    const auto type = static_cast<qint32>(analyser.GetProtocolType());
    qint64 recordStart = soundSize;
    if (soundSize == 0) {
        recordStart = WriteHeader(stream, type, stateBefore.isEmpty() ? analyser.SaveState() : stateBefore,
                                  analyser.Settings().Save());
    }
    const QByteArray settings = panel.Save();
    if (settings != state.lastSettings || state.lastSettingsBlock.isEmpty() != settings.isEmpty()) {
        state.lastSettingsBlock = KeptSettings::Of(settings).blob;
        state.lastSettings = settings;
    }
    const KeptSettings kept{state.lastSettingsBlock, !settings.isEmpty()};
    qint64 frameBytes = 0;
    state.lastFrame.reset();
    const QByteArray block = frameBlock.isEmpty() ? CompressWaveData(frame, kLogLevel) : frameBlock;
    if (WriteRecord(stream, QDateTime::currentMSecsSinceEpoch() * kNsPerMs, type, kept, block, frameBytes)) {
        state.lastLoggedCount = count;
        state.lastFrame =
            FramePlace{file.fileName(), count, recordStart + RECORD_HEADER_BYTES + kept.blob.size(), frameBytes};
    } else {
        file.resize(soundSize);
    }
}

std::optional<EVCaptureLog::FramePlace> EVCaptureLog::LoggedFrame(int testCount) {
    const std::scoped_lock lock(State().mutex);
    const std::optional<FramePlace>& place = State().lastFrame;
    return place && place->testCount == testCount ? place : std::nullopt;
}

void EVCaptureLog::SetSuppressCapture(bool suppress) {
    const std::scoped_lock lock(State().mutex);
    State().suppressed = suppress;
}

void EVCaptureLog::CloseLog() {
    const std::scoped_lock lock(State().mutex);
}

void EVCaptureLog::DeleteLogFile(const QString& workingDirectory) {
    const std::scoped_lock lock(State().mutex);
    QFile::remove(DefaultLogPath(workingDirectory));
    State().lastLoggedCount = -1;
    State().lastFrame.reset();
}

bool EVCaptureLog::ReadFileHeader(QIODevice* device, quint32* version, quint32* reserved1, quint32* reserved2,
                                  quint32* analyserType, QByteArray* state, QByteArray* settings) {
    if (device == nullptr) {
        return false;
    }
    BoundedReader reader(device);
    const auto magic = reader.Read<quint32>();
    const auto fileVersion = reader.Read<quint32>();
    const auto firstReserved = reader.Read<quint32>();
    const auto secondReserved = reader.Read<quint32>();
    reader.Skip(kHeaderReservedBytes);
    const auto type = reader.Read<quint32>();
    if (magic != MAGIC || (fileVersion != FORMAT_VERSION && fileVersion != kVersionWithoutSettings) ||
        type == kInvalidAnalyserType) {
        return false;
    }
    QByteArray stateBytes = reader.ReadBytes(ReadLength(reader, kMaxHeaderBlobBytes));
    QByteArray settingsBytes =
        fileVersion == FORMAT_VERSION ? reader.ReadBytes(ReadLength(reader, kMaxHeaderBlobBytes)) : QByteArray();
    if (!reader.Ok()) {
        return false;
    }
    if ((firstReserved & kHeaderBlobsCompressed) != 0) {
        std::optional<QByteArray> inflatedState = Inflated(stateBytes, kMaxHeaderBlobBytes);
        std::optional<QByteArray> inflatedSettings = Inflated(settingsBytes, kMaxHeaderBlobBytes);
        if (!inflatedState || !inflatedSettings) {
            return false;
        }
        stateBytes = std::move(*inflatedState);
        settingsBytes = std::move(*inflatedSettings);
    }
    Deliver(version, fileVersion);
    Deliver(reserved1, firstReserved);
    Deliver(reserved2, secondReserved);
    Deliver(analyserType, type);
    Deliver(state, stateBytes);
    Deliver(settings, settingsBytes);
    return true;
}

bool EVCaptureLog::ReadNextRecord(QIODevice* device, LoadedRecord* record, bool checkTotal) {
    if (device == nullptr || record == nullptr) {
        return false;
    }
    BoundedReader reader(device);
    const auto totalBytes = reader.Read<qint64>();
    LoadedRecord loaded{reader.Read<qint64>(), reader.Read<qint32>(), reader.Read<qint32>()};
    const qint64 extraBytes = ReadLength(reader, kMaxRecordBlobBytes);
    const qint64 settingsBytes = ReadLength(reader, kMaxRecordBlobBytes);
    const qint64 frameBytes = ReadLength(reader, kMaxRecordBlobBytes);
    reader.Skip(kRecordReservedBytes);
    loaded.extra = reader.ReadBytes(extraBytes);
    loaded.settings = reader.ReadBytes(settingsBytes);
    loaded.frame = reader.ReadBytes(frameBytes);
    if (!reader.Ok() || (checkTotal && totalBytes < RECORD_HEADER_BYTES + extraBytes + settingsBytes + frameBytes)) {
        return false;
    }
    // The reader gives the blobs as they were logged, whichever way the record keeps them. A frame or settings that
    // do not inflate are given empty, as damage that their readers refuse, and the records after them are read as ever.
    const bool knownPacking = (loaded.reserved & ~(kFramePacking | kSettingsCompressed)) == 0;
    loaded.frame = knownPacking
                       ? Unpacked(std::move(loaded.frame), loaded.reserved & kFramePacking).value_or(QByteArray())
                       : QByteArray();
    if ((loaded.reserved & kSettingsCompressed) != 0) {
        // A record's settings are tens of kilobytes: they are held to the bound of the header's.
        loaded.settings = Inflated(loaded.settings, kMaxHeaderBlobBytes).value_or(QByteArray());
    }
    loaded.reserved = kFrameAsItStands;
    *record = loaded;
    return true;
}

bool EVCaptureLog::WriteFrames(QIODevice* device, const QByteArray& settings, int count,
                               const std::function<QByteArray(int)>& frameAt) {
    CompressedDataStream stream(device);
    WriteHeader(stream, kNoAnalyser, {}, {});
    const KeptSettings kept = KeptSettings::Of(settings);
    for (int index = 0; index < count; ++index) {
        if (!WriteRecord(stream, 0, kNoAnalyser, kept, frameAt(index))) {
            return false;
        }
    }
    return stream.Ok();
}
