#include "common/clause/trig_buffer.h"

#include <QtEndian>

#include "common/clause/clause_program.h"

namespace {

constexpr int kFirstChannelByte = 8;

QByteArray BlockBytes(const ProtocolTrigBlock& block, int offset, int count) {
    return {reinterpret_cast<const char*>(&block) + offset, count};
}

}  // namespace

quint8 RemapTrigChannel(int channel, bool remap, bool laPort) {
    // Four inputs do not reach the engine: the first ones of the logic port, or else those from 32 on.
    constexpr int kSkipped = 4;
    const int firstSkipped = laPort ? 0 : 32;
    if (!remap || channel < firstSkipped) {
        return static_cast<quint8>(channel);
    }
    return channel < firstSkipped + kSkipped ? UINT8_MAX : static_cast<quint8>(channel - kSkipped);
}

QByteArray WriteClauseStateSection(const ProtocolTrigBlock& block) {
    const auto zeros = [](int count) { return QByteArray(count, '\0'); };
    // The zeros stand where an armed engine keeps its own values; a timer has seven bytes.
    return BlockBytes(block, 243, 41) + zeros(4) + BlockBytes(block, 284, 28) + BlockBytes(block, 312, 7) +
           BlockBytes(block, 320, 7) + zeros(2);
}

QByteArray DefaultClauseStateSection() {
    ProtocolTrigBlock block;
    BlockCodec codec(block, BlockCodec::Direction::Encode);
    ClauseProgram().Encode(codec);
    return WriteClauseStateSection(block);
}

QList<int> GetTrigChannels(const ProtocolTrigBlock& block, const TrigBufferLayout& layout) {
    QList<int> channels;
    for (int i = 0; i < layout.channelCount; ++i) {
        channels.append(qFromLittleEndian<qint32>(BlockBytes(block, layout.channelsOffset + 4 * i, 4).constData()));
    }
    return channels;
}

QByteArray BuildTrigBuffer(const ProtocolTrigBlock& block, const TrigBufferLayout& layout) {
    QByteArray header(kFirstChannelByte, '\0');
    for (const int channel : GetTrigChannels(block, layout)) {
        header.append(static_cast<char>(RemapTrigChannel(channel, layout.alwaysRemap, false)));
    }
    return header.leftJustified(kTrigBufferHeaderBytes, '\0') + WriteClauseStateSection(block) +
           TrigBufferBusBytes(block, layout);
}

QByteArray TrigBufferBusBytes(const ProtocolTrigBlock& block, const TrigBufferLayout& layout) {
    return BlockBytes(block, layout.rangeOffset, layout.bufferBytes - kTrigBufferBusOffset);
}
