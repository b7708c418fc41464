#pragma once

#include <QList>

#include "common/trigger/locked.h"
#include "common/trigger/protocol_trig_block.h"
#include "common/trigger/trig_param.h"

/// The bytes that a bus dialog builds for the instrument: a 48-byte header with the channel numbers
/// from byte 8, the clause states, then the bus's fields.
using ProtocolTrigBuffer = QByteArray;

/// The settings of one serial-bus trigger.
class TrigParam_Protocol final : public TrigParam {
public:
    static constexpr int kLevelCount = 4;

    explicit TrigParam_Protocol(qint32 protocolCode);

    qint32 SourceCount() const override { return channels.Get().size(); }
    qint32 GetSource(qint32 index) const override { return channels.Get().value(index); }
    /// Does nothing: the bus's dialog assigns the channels.
    void SetSource(qint32 /*index*/, qint32 /*channel*/) override {}
    qint64 GetLevel(qint32 index) const override;
    /// A bus has one threshold: any index below kLevelCount sets all levels.
    void SetLevel(qint32 index, qint64 level) override;
    bool HasLevel() const override { return true; }
    qint32 TypeId() const override { return m_code; }
    QByteArray Save() const override;
    /// Takes the stored protocol code too. False, and unchanged, for a damaged array.
    bool Load(const QByteArray& bytes) override;
    void SetLaFlag(bool fromLaPod) override { m_laPod = fromLaPod; }
    bool GetLaFlag() const override { return m_laPod; }
    QByteArray ChannelBytes(bool applyOffset, qint32 offset) const override;

    ProtocolTrigBlock block;
    // The acquisition thread reads these two while a dialog or a loaded file replaces them.
    Locked<QList<qint32>> channels;  ///< The bus's source channels, in signal order.
    Locked<ProtocolTrigBuffer> buffer;

private:
    qint32 m_code;
    std::array<qint64, kLevelCount> m_levels{};
    bool m_laPod = false;
};

/// The trigger as a protocol trigger; null when it is null or a plain type.
inline TrigParam_Protocol* AsProtocolTrigger(TrigParam* trigger) {
    return trigger && IsProtocolTrig(trigger->TypeId()) ? static_cast<TrigParam_Protocol*>(trigger) : nullptr;
}
