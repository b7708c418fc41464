#include "apicore/base/ev_capture_log.h"

#include <functional>
#include <mutex>
#include <optional>

#include <QDateTime>
#include <QFileInfo>
#include <QtEndian>

#include "apicore/base/virtual_ev.h"
#include "common/frame/wave_data_stream.h"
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
/// A record's reserved word tells how its frame is kept: as it stands, or compressed into the block that `qCompress`
/// makes, at zlib's fastest level, which the core's worker writes while the unit waits.
constexpr qint32 kFrameAsItStands = 0;
constexpr qint32 kFrameCompressed = 1;
constexpr int kLogLevel = 1;

struct LogState {
    std::mutex mutex;
    bool suppressed = false;
    bool freshStart = true;
    int lastLoggedCount = -1;
};

LogState& State() {
    static LogState state;
    return state;
}

void WriteBytes(CompressedDataStream& stream, const QByteArray& bytes) {
    stream.WriteRaw(bytes.constData(), bytes.size());
}

void WriteHeader(CompressedDataStream& stream, qint32 type, const QByteArray& state, const QByteArray& settings) {
    stream.WriteInt32(EVCaptureLog::MAGIC).WriteInt32(EVCaptureLog::FORMAT_VERSION).WriteInt32(0).WriteInt32(0);
    WriteBytes(stream, QByteArray(kHeaderReservedBytes, '\0'));
    stream.WriteInt32(type);
    for (const QByteArray& blob : {state, settings}) {
        stream.WriteInt32(blob.size());
        WriteBytes(stream, blob);
    }
}

/// A record whose frame takes `frameBytes`, which `writeFrame` writes after the record's header. `packing` is the
/// record's reserved word: how its frame is kept.
bool WriteRecord(CompressedDataStream& stream, qint64 timeNs, qint32 type, const QByteArray& settings,
                 qint64 frameBytes, const std::function<bool()>& writeFrame, qint32 packing = kFrameAsItStands) {
    // The reader would stop at a larger frame and lose all later ones with it.
    if (frameBytes <= 0 || frameBytes > qint64{kMaxRecordBlobBytes}) {
        return false;
    }
    stream.WriteInt64(qint64{EVCaptureLog::RECORD_HEADER_BYTES} + settings.size() + frameBytes);
    stream.WriteInt64(timeNs).WriteInt32(type).WriteInt32(packing);
    stream.WriteInt32(0).WriteInt32(settings.size()).WriteInt32(static_cast<qint32>(frameBytes));
    WriteBytes(stream, QByteArray(kRecordReservedBytes, '\0') + settings);
    return writeFrame() && stream.Ok();
}

bool WriteRecord(CompressedDataStream& stream, qint64 timeNs, qint32 type, const QByteArray& settings,
                 const QByteArray& frame) {
    return WriteRecord(stream, timeNs, type, settings, frame.size(), [&] {
        WriteBytes(stream, frame);
        return true;
    });
}

/// The frame as `WriteWaveData` stores it, compressed as a project keeps it: a run logs every frame, and a long one
/// would otherwise fill the disk with samples that repeat a few codes for long stretches. The samples are compressed
/// from the frame's own buffers: a copy of a deep frame would cost the core's worker more than the write itself.
bool WriteRecord(CompressedDataStream& stream, qint64 timeNs, qint32 type, const QByteArray& settings,
                 const WAVE_DATA& frame) {
    const QByteArray block = CompressWaveData(frame, kLogLevel);
    // The reader refuses a frame that inflates beyond the bound of a record's blocks, and all later ones with it.
    if (block.size() < 4 || qFromBigEndian<quint32>(block.constData()) > kMaxRecordBlobBytes) {
        return false;
    }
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
    BlockInflater inflater(frame);
    QByteArray bytes;
    if (packing != kFrameCompressed || inflater.DeclaredSize() <= 0 ||
        inflater.DeclaredSize() > qint64{kMaxRecordBlobBytes} || !inflater.Inflate(bytes, inflater.DeclaredSize()) ||
        !inflater.Finished()) {
        return std::nullopt;
    }
    return bytes;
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
}

void EVCaptureLog::AppendIfEnabled(VirtualEV& analyser, const WAVE_DATA& frame, const CtrlPanelParam& panel,
                                   const QString& workingDirectory, const QByteArray& stateBefore) {
    LogState& state = State();
    const std::scoped_lock lock(state.mutex);
    const int count = analyser.GetTestCount();
    if (panel.apiModeSelector != ApiMode::Validation || state.suppressed || count == state.lastLoggedCount) {
        return;
    }
    QFile file(DefaultLogPath(workingDirectory));
    if (std::exchange(state.freshStart, false)) {
        file.remove();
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
    if (soundSize == 0) {
        WriteHeader(stream, type, stateBefore.isEmpty() ? analyser.SaveState() : stateBefore,
                    analyser.Settings().Save());
    }
    if (WriteRecord(stream, QDateTime::currentMSecsSinceEpoch() * kNsPerMs, type, panel.Save(), frame)) {
        state.lastLoggedCount = count;
    } else {
        file.resize(soundSize);
    }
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
    const QByteArray stateBytes = reader.ReadBytes(ReadLength(reader, kMaxHeaderBlobBytes));
    const QByteArray settingsBytes =
        fileVersion == FORMAT_VERSION ? reader.ReadBytes(ReadLength(reader, kMaxHeaderBlobBytes)) : QByteArray();
    if (!reader.Ok()) {
        return false;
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
    // The reader gives the frame as it was logged, whichever way the record keeps it. A frame that does not inflate
    // is given empty, as damage that its reader refuses, and the records after it are read as ever.
    loaded.frame = Unpacked(std::move(loaded.frame), loaded.reserved).value_or(QByteArray());
    loaded.reserved = kFrameAsItStands;
    *record = loaded;
    return true;
}

bool EVCaptureLog::WriteFrames(QIODevice* device, const QByteArray& settings, int count,
                               const std::function<QByteArray(int)>& frameAt) {
    CompressedDataStream stream(device);
    WriteHeader(stream, kNoAnalyser, {}, {});
    for (int index = 0; index < count; ++index) {
        if (!WriteRecord(stream, 0, kNoAnalyser, settings, frameAt(index))) {
            return false;
        }
    }
    return stream.Ok();
}
