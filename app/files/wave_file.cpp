#include "app/files/wave_file.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include "app/files/stored_meas_table.h"
#include "common/frame/wave_data_stream.h"
#include "common/io/safe_file.h"
#include "common/trigger/trig_param_set.h"
#include "common/wave/frame_samples.h"

namespace {

constexpr qint32 kMagic = 0x16178B13;
constexpr qint32 kLogicAnalyzerMagic = 0x16118B03;
constexpr qint64 kSizeFieldOffset = 8;
constexpr qint32 kMarksTag = 0x4D464C47;  // "MFLG"
constexpr int kMarkBytes = 16;
constexpr int kMinUnitBytes = 12;
constexpr int kMinTriggerBytes = 8;

/// One byte for each number of the program's version.
qint32 PackedSoftwareVersion() {
    qint32 packed = 0;
    for (const QString& number : QString(OSQ_VERSION).split('.'))
        packed = packed << 8 | number.toInt();
    return packed;
}

void WriteWaveFileHeader(const WaveFile& file, CompressedDataStream& stream) {
    stream.WriteInt32(WaveFileVersion::kCurrent).WriteInt32(kMagic).WriteInt64(0);
    stream.WriteInt32(PackedSoftwareVersion()).WriteInt32(file.units.size());
    for (const StoredUnit& unit : file.units)
        stream.WriteString(unit.serial).WriteInt64(unit.modelCode);
}

void WriteSettingsBlock(const WaveFile& file, CompressedDataStream& stream) {
    constexpr int kBlockCount = 1;
    stream.WriteInt32(kBlockCount).WriteByteArray(file.panel.Save()).WriteByteArray({});
    stream.WriteInt32(file.triggers.size());
    for (const StoredTrigger& trigger : file.triggers)
        stream.WriteInt32(trigger.code).WriteByteArray(trigger.bytes);
}

void WriteLayout(const LAYOUT_BACKUP& layout, CompressedDataStream& stream) {
    stream.WriteInt32(layout.windowSize.width()).WriteInt32(layout.windowSize.height());
    for (const QList<int>& sizes : {layout.splitterVertSizes, layout.splitterHorzSizes, layout.subWindowSizes}) {
        stream.WriteInt32(sizes.size());
        for (const int size : sizes)
            stream.WriteInt32(size);
    }
    stream.WriteInt8(layout.measAreaState != 0);
}

bool PatchSizeField(SafeFileWriter& writer) {
    const qint64_le size(writer.Device()->pos());
    return writer.Device()->seek(kSizeFieldOffset) && writer.Write(&size, sizeof size);
}

WaveFileError ReadWaveFileHeader(BoundedReader& reader, qint64 fileSize, WaveFile& file) {
    file.version = reader.Read<qint32>();
    if (const auto magic = reader.Read<qint32>(); magic != kMagic)
        return magic == kLogicAnalyzerMagic ? WaveFileError::LogicAnalyzerFile : WaveFileError::NotAWaveFile;
    if (file.version > WaveFileVersion::kCurrent)
        return WaveFileError::NewerVersion;
    if (qbswap(reader.Read<qint64>()) != fileSize)
        return WaveFileError::Damaged;
    reader.Read<qint32>();  // The program's version.
    for (int left = reader.ReadCount(kMinUnitBytes); left > 0 && reader.Ok(); --left)
        file.units.append({reader.ReadString(), reader.Read<qint64>()});
    return reader.Ok() ? WaveFileError::None : WaveFileError::Damaged;
}

bool ReadSettingsBlock(BoundedReader& reader, qint64 fileSize, WaveFile& file) {
    const auto position = [&] { return fileSize - reader.BytesLeft(); };
    reader.Read<qint32>();  // The number of blocks: there has never been more than one.
    const qint64 panelAt = position() + qint64{sizeof(qint32)};
    const QByteArray panel = reader.ReadByteArray();
    reader.ReadByteArray();  // Reserved.
    TrigParamSet trial;
    for (int left = reader.ReadCount(kMinTriggerBytes); left > 0 && reader.Ok(); --left) {
        const qint64 at = position();
        file.triggers.append({reader.Read<qint32>(), reader.ReadByteArray()});
        if (reader.Ok() && !trial.Codes().contains(file.triggers.back().code))
            file.unread.push_back({at, position() - at});
    }
    std::vector<UnreadBytes> unreadOfPanel;
    const bool whole = reader.Ok() && file.panel.Load(panel, &unreadOfPanel) && file.panel.channelCount > 0 &&
                       LoadTriggers(file.triggers, trial);
    for (UnreadBytes& part : unreadOfPanel)
        part.offset += panelAt;
    file.unread.insert(file.unread.begin(), unreadOfPanel.begin(), unreadOfPanel.end());
    return whole;
}

/// Whether every channel that is on has a scale and a buffer, and that buffer could hold the record.
bool FitsItsBuffers(const WAVE_DATA& frame) {
    if (frame.chDataType.isEmpty() ||
        std::max({frame.chDataType.size(), frame.chScale.size(), frame.channelsPerUnit}) > kMaxChannels)
        return false;
    WAVE_DATA fromStart = frame;
    fromStart.trigOffset.fill(0);
    for (int channel = 0; channel < frame.chDataType.size(); ++channel) {
        if (frame.chDataType[channel] == 0)
            continue;
        if (channel >= frame.chScale.size() || channel >= frame.channelsPerUnit * frame.sampleBuffers.size())
            return false;
        // The window of a roll acquisition is as long as what has arrived.
        if (!frame.IsRoll() && (AnalogSamples(fromStart, channel).Count() < frame.recordLength ||
                                AnalogSamples(frame, channel).Count() == 0))
            return false;
    }
    return true;
}

bool ReadFrame(CompressedDataStream& stream, WaveFile& file, TaskControl& control, bool withSamples) {
    file.settingsOnly = stream.Reader().Read<bool>();
    if (file.settingsOnly || !stream.Reader().Read<bool>())
        return stream.Ok();
    WAVE_DATA& frame = file.frame.emplace();
    if (!withSamples)
        return ReadWaveDataHeader(frame, stream);
    return ReadWaveData(frame, stream, &control.progress.percent, &control.cancel) && FitsItsBuffers(frame);
}

LAYOUT_BACKUP ReadLayout(BoundedReader& reader) {
    LAYOUT_BACKUP layout;
    layout.windowSize.setWidth(reader.Read<qint32>());
    layout.windowSize.setHeight(reader.Read<qint32>());
    for (QList<int>* sizes : {&layout.splitterVertSizes, &layout.splitterHorzSizes, &layout.subWindowSizes}) {
        for (int left = reader.ReadCount(sizeof(qint32)); left > 0; --left)
            sizes->append(std::clamp<int>(reader.Read<qint32>(), 0, INT16_MAX));
    }
    layout.measAreaState = reader.Read<qint8>() != 0;
    return layout;
}

/// Exclusion marks belong to project files now.
void SkipMarks(BoundedReader& reader) {
    if (reader.Read<qint8>() == 0 || reader.Read<qint32>() != kMarksTag)
        return;
    reader.Skip(sizeof(qint32) + sizeof(qint8));
    reader.Skip(qint64{reader.ReadCount(kMarkBytes)} * kMarkBytes);
    reader.ReadByteArray();
    reader.ReadByteArray();
}

bool ReadResultsAndLayout(BoundedReader& reader, WaveFile& file) {
    if (file.version >= WaveFileVersion::kMeasTable) {
        file.measTable = ReadMeasTable(file.version, file.settingsOnly, reader);
        file.measResultBlock = reader.ReadByteArray();
        if (file.version < WaveFileVersion::kResultBlock) {
            const bool hasValues = !file.settingsOnly && file.measTable.Rows() > 0;
            file.measResultBlock =
                hasValues ? RebuildMeasResultBlock(file.measTable, file.panel.measSettings) : QByteArray();
        }
    }
    if (file.version >= WaveFileVersion::kLayout)
        file.layout = ReadLayout(reader);
    if (file.version >= WaveFileVersion::kDisplayState)
        file.displayState = reader.ReadByteArray();
    if (file.version >= WaveFileVersion::kMarks)
        SkipMarks(reader);
    if (file.version >= WaveFileVersion::kTestCount)
        file.testCount = reader.Read<qint64>();
    return reader.Ok();
}

}  // namespace

QList<StoredTrigger> SaveTriggers(const TrigParamSet& set) {
    QList<StoredTrigger> triggers;
    for (int i = 0; i < set.Codes().size(); ++i)
        triggers.append({set.Codes()[i], set.Objects()[i]->Save()});
    return triggers;
}

bool LoadTriggers(const QList<StoredTrigger>& triggers, TrigParamSet& set) {
    return std::ranges::all_of(triggers, [&set](const StoredTrigger& stored) {
        TrigParam* trigger = set.Objects().value(set.Codes().indexOf(stored.code));
        return !trigger || trigger->Load(stored.bytes);
    });
}

bool SaveWaveformFile(const QString& path, const WaveFile& file, TaskControl& control) {
    SafeFileWriter writer(path);
    if (!writer.Ok())
        return false;
    CompressedDataStream stream(writer.Device());
    WriteWaveFileHeader(file, stream);
    WriteSettingsBlock(file, stream);
    stream.WriteBool(file.settingsOnly);
    if (!file.settingsOnly) {
        stream.WriteBool(file.frame.has_value());
        if (file.frame && !WriteWaveData(*file.frame, stream, &control.progress.percent, &control.cancel))
            return false;
    }
    WriteMeasTable(file.measTable, file.settingsOnly, stream);
    stream.WriteByteArray(file.measResultBlock);
    WriteLayout(file.layout.value_or(LAYOUT_BACKUP()), stream);
    constexpr qint8 kNoMarks = 0;
    stream.WriteByteArray(file.displayState.value_or(QByteArray())).WriteInt8(kNoMarks).WriteInt64(file.testCount);
    return stream.Ok() && PatchSizeField(writer) && !control.cancel && writer.Commit();
}

WaveFileError LoadWaveformFile(const QString& path, WaveFile& file, TaskControl& control, WaveFilePart upTo) {
    QFile device(path);
    // Opening a pipe would wait for its writer.
    if (!OpenRegularFile(device))
        return WaveFileError::Unreadable;
    CompressedDataStream stream(&device);
    BoundedReader& reader = stream.Reader();
    WaveFile read{.panel = file.panel};
    if (const WaveFileError error = ReadWaveFileHeader(reader, device.size(), read); error != WaveFileError::None)
        return error;

    const bool whole =
        upTo == WaveFilePart::Header || (ReadSettingsBlock(reader, device.size(), read) &&
                                         ReadFrame(stream, read, control, upTo >= WaveFilePart::Frame) &&
                                         (upTo < WaveFilePart::Everything || ReadResultsAndLayout(reader, read)));
    if (control.cancel)
        return WaveFileError::Cancelled;
    if (!whole)
        return WaveFileError::Damaged;
    file = std::move(read);
    return WaveFileError::None;
}

QByteArray WaveFileHeaderBytes(const QList<StoredUnit>& units) {
    QByteArray bytes;
    CompressedDataStream stream(&bytes, QIODevice::WriteOnly);
    WriteWaveFileHeader({.units = units}, stream);
    return bytes;
}
