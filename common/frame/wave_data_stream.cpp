#include "common/frame/wave_data_stream.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "common/frame/raw_list.h"
#include "common/io/block_deflater.h"

namespace {

/// Set in the stored flags word when a version word follows it.
constexpr quint32 kFlagHasVersion = 0x8000;
/// From this version on the trigger arrays hold `kMaxFrameUnits` units.
constexpr qint32 kVersion = 0x20230831;
constexpr int kUnitsBeforeVersion = 4;

constexpr qint64 kPieceBytes = 1 << 20;
constexpr double kHeaderPercent = 20;
constexpr double kSamplesPercent = 60;

constexpr qint64 kMaxSampleRate = 10'000'000'000;
constexpr qint64 kFallbackSampleRate = 10'000'000;
constexpr qint64 kFallbackTimeDivPs = 1000;

/// Moves a frame's buffers piece by piece, so that progress shows and a cancel takes effect.
class PieceMover {
public:
    PieceMover(std::atomic<double>* progress, const std::atomic<bool>* cancel)
        : m_progress(progress), m_cancel(cancel) {}

    bool Cancelled() const { return m_cancel && *m_cancel; }

    void HeaderDone() const {
        if (m_progress) {
            *m_progress = kHeaderPercent;
        }
    }

    /// Calls `move(offset, size)`, which returns the bytes it moved, over one of `bufferCount` buffers.
    template <typename Move>
    bool MoveBuffer(qint64 length, int bufferCount, Move move) const {
        const qint64 pieces = (length + kPieceBytes - 1) / kPieceBytes;
        for (qint64 offset = 0; offset < length; offset += kPieceBytes) {
            const qint64 size = std::min(kPieceBytes, length - offset);
            if (Cancelled() || move(offset, size) != size) {
                return false;
            }
            if (m_progress) {
                *m_progress += kSamplesPercent / bufferCount / pieces;
            }
        }
        return true;
    }

private:
    std::atomic<double>* m_progress;
    const std::atomic<bool>* m_cancel;
};

/// The lengths as stored: none claims more than its buffer holds, or the reader would lose its place.
QList<qint64> StoredLengths(const WAVE_DATA& frame) {
    QList<qint64> lengths = frame.sampleBytes;
    for (int unit = 0; unit < std::min(lengths.size(), frame.sampleBuffers.size()); ++unit) {
        lengths[unit] = std::ssize(frame.UnitBytes(unit));
    }
    return lengths;
}

void WriteHeader(const WAVE_DATA& frame, CompressedDataStream& stream) {
    const auto raw = [&stream](const auto& array) { stream.WriteRaw(array.data(), sizeof array); };

    stream.WriteInt32(frame.flags | kFlagHasVersion).WriteInt32(kVersion);
    stream.WriteInt64(frame.recordLength).WriteInt64(frame.samplesPerChannel);
    stream.WriteInt64(frame.sampleRate).WriteInt64(frame.laSampleRate);
    stream.WriteInt64(frame.timeDiv).WriteInt64(frame.horzPosition).WriteInt32(frame.acqMode);
    raw(frame.reservedSlots);
    raw(frame.trigLevel);
    stream.WriteInt32(frame.trigType).WriteInt32(frame.reservedWord);
    raw(frame.trigSource);
    stream.WriteInt64(frame.reservedLong);
    raw(frame.trigOffset);
    raw(frame.trigIndex);
    for (const qint64 word : frame.trigFine) {
        stream.WriteInt64(word);
    }
    stream.WriteInt32(frame.reservedTailWord);
    raw(frame.reservedTail);
    WriteRawList(frame.auxRecords, stream);
    stream.WriteInt32(frame.channelsPerUnit);
    WriteRawList(StoredLengths(frame), stream);
    WriteRawList(frame.chScale, stream);
    WriteRawList(frame.chDataType, stream);
    WriteRawList(frame.laDataType, stream);
    stream.WriteInt64(frame.frameNumber).WriteInt64(frame.timeStamp);
    stream.WriteBool(frame.trailerFlag).WriteBool(frame.complete);
    stream.WriteInt32(frame.sampleBuffers.size());
}

/// Reads the header part into `frame` and returns the buffer count that ends it.
int ReadHeaderFields(WAVE_DATA& frame, CompressedDataStream& stream) {
    BoundedReader& reader = stream.Reader();
    const auto raw = [&stream](auto& array) { stream.ReadRaw(array.data(), sizeof array); };

    const auto flags = reader.Read<quint32>();
    frame.flags = flags & ~kFlagHasVersion;
    const qint32 version = flags & kFlagHasVersion ? reader.Read<qint32>() : 0;
    stream.ReadInt64(frame.recordLength).ReadInt64(frame.samplesPerChannel);
    stream.ReadInt64(frame.sampleRate).ReadInt64(frame.laSampleRate);
    stream.ReadInt64(frame.timeDiv).ReadInt64(frame.horzPosition);
    frame.acqMode = reader.Read<quint32>();
    raw(frame.reservedSlots);
    raw(frame.trigLevel);
    frame.trigType = reader.Read<quint32>();
    frame.reservedWord = reader.Read<quint32>();
    raw(frame.trigSource);
    stream.ReadInt64(frame.reservedLong);
    const qint64 trigBytes = sizeof(qint64) * (version >= kVersion ? kMaxFrameUnits : kUnitsBeforeVersion);
    stream.ReadRaw(frame.trigOffset.data(), trigBytes);
    stream.ReadRaw(frame.trigIndex.data(), trigBytes);
    for (qint64& word : frame.trigFine) {
        stream.ReadInt64(word);
    }
    frame.reservedTailWord = reader.Read<quint32>();
    raw(frame.reservedTail);
    ReadRawList(frame.auxRecords, stream);
    stream.ReadInt32(frame.channelsPerUnit);
    ReadRawList(frame.sampleBytes, stream);
    ReadRawList(frame.chScale, stream);
    ReadRawList(frame.chDataType, stream);
    ReadRawList(frame.laDataType, stream);
    stream.ReadInt64(frame.frameNumber).ReadInt64(frame.timeStamp);
    stream.ReadBool(frame.trailerFlag).ReadBool(frame.complete);
    return reader.Read<qint32>();
}

bool IsPlausible(const WAVE_DATA& frame) {
    return frame.recordLength >= 0 && frame.samplesPerChannel >= 0 && frame.channelsPerUnit >= 0 &&
           frame.sampleBytes.size() <= kMaxFrameUnits &&
           std::ranges::none_of(frame.sampleBytes, [](qint64 length) { return length < 0; });
}

/// Adopts a header part only when it is whole, and returns the number of buffers that follow it.
std::optional<int> ReadHeader(WAVE_DATA& frame, CompressedDataStream& stream) {
    frame.sampleBuffers.clear();
    WAVE_DATA read = frame;
    const int bufferCount = ReadHeaderFields(read, stream);
    if (bufferCount < 0 || !IsPlausible(read)) {
        stream.Reader().Fail();
    }
    if (!stream.Ok()) {
        frame.complete = false;
        return std::nullopt;
    }
    frame = std::move(read);
    return std::min(bufferCount, frame.sampleBytes.size());
}

bool ReadSamples(WAVE_DATA& frame, CompressedDataStream& stream, int bufferCount, const PieceMover& mover) {
    for (int unit = 0; unit < bufferCount; ++unit) {
        if (mover.Cancelled()) {
            return false;
        }
        const qint64 length = frame.sampleBytes[unit];
        SampleBuffer buffer = length <= stream.Reader().BytesLeft() ? SampleBuffer::Allocate(length) : SampleBuffer();
        if (buffer.Size() != length) {
            stream.Reader().Fail();
            return false;
        }
        const auto read = [&](qint64 offset, qint64 size) {
            return stream.ReadRaw(buffer.MutableData() + offset, size);
        };
        if (!mover.MoveBuffer(length, bufferCount, read)) {
            return false;
        }
        frame.sampleBuffers.append(buffer);
    }
    return true;
}

void RepairTiming(FrameHeader& header) {
    for (qint64* rate : {&header.sampleRate, &header.laSampleRate}) {
        if (*rate <= 0 || *rate > kMaxSampleRate) {
            *rate = kFallbackSampleRate;
        }
    }
    if (header.timeDiv <= 0) {
        header.timeDiv = kFallbackTimeDivPs;
    }
}

}  // namespace

bool WriteWaveData(const WAVE_DATA& frame, CompressedDataStream& stream, std::atomic<double>* progress,
                   const std::atomic<bool>* cancel, bool writeHeader, bool writeSamples) {
    const PieceMover mover(progress, cancel);
    if (writeHeader) {
        WriteHeader(frame, stream);
        mover.HeaderDone();
    }
    const int bufferCount = writeSamples ? frame.sampleBuffers.size() : 0;
    for (int unit = 0; unit < bufferCount; ++unit) {
        const std::span<const uint8_t> bytes = frame.UnitBytes(unit);
        const auto write = [&](qint64 offset, qint64 size) { return stream.WriteRaw(bytes.data() + offset, size); };
        if (mover.Cancelled() || !mover.MoveBuffer(std::ssize(bytes), bufferCount, write)) {
            return false;
        }
    }
    return stream.Ok();
}

QByteArray CompressWaveData(const WAVE_DATA& frame, int level) {
    QByteArray head;
    CompressedDataStream stream(&head, QIODevice::WriteOnly);
    if (!WriteWaveData(frame, stream, nullptr, nullptr, true, false)) {
        return {};
    }
    // The samples follow the header part as they lie in the frame, unit after unit.
    std::vector<std::span<const uint8_t>> parts{
        {reinterpret_cast<const uint8_t*>(head.constData()), static_cast<size_t>(head.size())}};
    for (int unit = 0; unit < frame.sampleBuffers.size(); ++unit) {
        parts.push_back(frame.UnitBytes(unit));
    }
    return DeflateBlock(parts, level);
}

bool ReadWaveData(WAVE_DATA& frame, CompressedDataStream& stream, std::atomic<double>* progress,
                  const std::atomic<bool>* cancel) {
    const PieceMover mover(progress, cancel);
    const std::optional<int> bufferCount = ReadHeader(frame, stream);
    mover.HeaderDone();
    const bool whole = bufferCount && ReadSamples(frame, stream, *bufferCount, mover);
    frame.complete = frame.complete && whole;
    RepairTiming(frame);
    return whole;
}

bool ReadWaveDataHeader(WAVE_DATA& frame, CompressedDataStream& stream) {
    return ReadHeader(frame, stream).has_value();
}

std::optional<qint64> StoredWaveDataSize(const QByteArray& head) {
    CompressedDataStream stream(head);
    WAVE_DATA frame;
    const std::optional<int> bufferCount = ReadHeader(frame, stream);
    if (!bufferCount) {
        return std::nullopt;
    }
    qint64 size = head.size() - stream.Reader().BytesLeft();
    for (int unit = 0; unit < *bufferCount; ++unit) {
        // Lengths that no disk could hold would overflow the sum.
        if (frame.sampleBytes[unit] > std::numeric_limits<qint64>::max() - size) {
            return std::nullopt;
        }
        size += frame.sampleBytes[unit];
    }
    return size;
}
