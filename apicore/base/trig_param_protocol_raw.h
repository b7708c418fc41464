#pragma once

#include <QList>

#include "common/trigger/trig_param.h"

/// A protocol trigger whose whole buffer an analyser has built. It is never stored.
class TrigParam_Protocol_RAW final : public TrigParam {
public:
    void SetRawData(qint32 protocolCode, const QByteArray& bytes);
    bool IsSameAs(const TrigParam_Protocol_RAW& other) const;

    qint32 SourceCount() const override { return m_sources.size(); }
    qint32 GetSource(qint32 index) const override { return m_sources.value(index); }
    /// Grows the list of sources as needed.
    void SetSource(qint32 index, qint32 channel) override;
    /// All lines share one threshold.
    qint64 GetLevel(qint32 index) const override;
    void SetLevel(qint32 index, qint64 level) override;
    bool HasLevel() const override { return true; }
    qint32 TypeId() const override { return m_protocolCode; }
    QByteArray Save() const override { return {}; }
    bool Load(const QByteArray&) override { return false; }
    QByteArray ChannelBytes(bool applyOffset, qint32 offset) const override;

private:
    qint32 m_protocolCode = -1;
    qint64 m_levelUv = kDefaultTrigLevelUv;
    QList<qint32> m_sources;
    QByteArray m_bytes;
};
