#include "apicore/base/trig_param_protocol_raw.h"

#include "common/trigger/protocol_trigger.h"

namespace {

bool IsLevelIndex(qint32 index) {
    constexpr int kLevelCount = 4;
    return index >= 0 && index < kLevelCount;
}

}  // namespace

void TrigParam_Protocol_RAW::SetRawData(qint32 protocolCode, const QByteArray& bytes) {
    m_protocolCode = protocolCode;
    m_bytes = bytes;
}

bool TrigParam_Protocol_RAW::IsSameAs(const TrigParam_Protocol_RAW& other) const {
    return m_protocolCode == other.m_protocolCode && m_levelUv == other.m_levelUv && m_sources == other.m_sources &&
           m_bytes == other.m_bytes;
}

void TrigParam_Protocol_RAW::SetSource(qint32 index, qint32 channel) {
    if (index < 0) {
        return;
    }
    while (m_sources.size() <= index) {
        m_sources.append(0);
    }
    m_sources[index] = channel;
}

qint64 TrigParam_Protocol_RAW::GetLevel(qint32 index) const {
    return IsLevelIndex(index) ? m_levelUv : 0;
}

void TrigParam_Protocol_RAW::SetLevel(qint32 index, qint64 level) {
    if (IsLevelIndex(index)) {
        m_levelUv = level;
    }
}

QByteArray TrigParam_Protocol_RAW::ChannelBytes(bool applyOffset, qint32 offset) const {
    TrigParam_Protocol stored(m_protocolCode);
    stored.buffer = m_bytes;
    stored.channels = m_sources;
    return stored.ChannelBytes(applyOffset, offset);
}
