#include "common/trigger/protocol_trigger.h"

#include "common/io/compressed_data_stream.h"

namespace {

constexpr int kFirstChannelByte = 8;

}  // namespace

TrigParam_Protocol::TrigParam_Protocol(qint32 protocolCode) : m_code(protocolCode) {
    m_levels.fill(kDefaultTrigLevelUv);
}

qint64 TrigParam_Protocol::GetLevel(qint32 index) const {
    return index >= 0 && index < kLevelCount ? m_levels[index] : 0;
}

void TrigParam_Protocol::SetLevel(qint32 index, qint64 level) {
    if (index >= 0 && index < kLevelCount) {
        m_levels.fill(level);
    }
}

QByteArray TrigParam_Protocol::Save() const {
    QByteArray bytes;
    CompressedDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.WriteInt32(m_code).WriteInt32(kLevelCount);
    for (const qint64 level : m_levels) {
        stream.WriteInt64(level);
    }
    stream.WriteBool(m_laPod).WriteRaw(&block, sizeof block);
    const QList<qint32> sources = channels.Get();
    stream.WriteInt32(sources.size());
    for (const qint32 channel : sources) {
        stream.WriteInt32(channel);
    }
    stream.WriteByteArray(buffer.Get()).Close();
    return bytes;
}

bool TrigParam_Protocol::Load(const QByteArray& bytes) {
    BoundedReader reader(bytes);
    TrigParam_Protocol loaded(reader.Read<qint32>());
    loaded.m_levels = {};
    const int levelCount = reader.ReadCount(sizeof(qint64));
    for (int i = 0; i < levelCount; ++i) {
        const auto level = reader.Read<qint64>();
        if (i < kLevelCount) {
            loaded.m_levels[i] = level;
        }
    }
    loaded.m_laPod = reader.Read<bool>();
    reader.ReadRaw(&loaded.block, sizeof loaded.block);
    QList<qint32> sources;
    for (int left = reader.ReadCount(sizeof(qint32)); left > 0; --left) {
        sources.append(reader.Read<qint32>());
    }
    loaded.channels = sources;
    loaded.buffer = reader.ReadByteArray();

    // With a plain type's id this object would be taken for one of that class.
    if (!reader.Ok() || !IsProtocolTrig(loaded.m_code)) {
        return false;
    }
    *this = loaded;
    return true;
}

QByteArray TrigParam_Protocol::ChannelBytes(bool applyOffset, qint32 offset) const {
    QByteArray bytes = buffer.Get();
    const QList<qint32> sources = channels.Get();
    if (TrigTypeOf(m_code) == TrigType::LaEdge || sources.isEmpty()) {
        return bytes;
    }
    bytes = bytes.leftJustified(kFirstChannelByte + sources.size(), '\0');
    const qint32 shift = applyOffset && !m_laPod ? offset : 0;
    for (int i = 0; i < sources.size(); ++i) {
        bytes[kFirstChannelByte + i] = char(shift + qint8(sources[i]));
    }
    return bytes;
}
