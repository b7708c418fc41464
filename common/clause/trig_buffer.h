#pragma once

#include <QByteArray>
#include <QList>

#include "common/trigger/protocol_trig_block.h"

// The buffer that the trigger engine is sent: a header with the channel numbers from byte 8, the clause state section,
// then one contiguous range of the block.

constexpr int kTrigBufferHeaderBytes = 48;
constexpr int kClauseSectionBytes = 89;
constexpr int kTrigBufferBusOffset = kTrigBufferHeaderBytes + kClauseSectionBytes;

/// Where a bus keeps in the block what goes into its buffer.
struct TrigBufferLayout {
    int channelsOffset;  ///< 32 bits each
    int channelCount;
    int rangeOffset;
    int bufferBytes;
    bool alwaysRemap = false;  ///< the first flag of `RemapTrigChannel`
};

/// The header's byte for a channel.
quint8 RemapTrigChannel(int channel, bool remap, bool laPort);

/// The 89 bytes for the block's state machine, counters and timers. This layout has never met a real instrument.
QByteArray WriteClauseStateSection(const ProtocolTrigBlock& block);
/// The section of one state that triggers on condition 0.
QByteArray DefaultClauseStateSection();

QList<int> GetTrigChannels(const ProtocolTrigBlock& block, const TrigBufferLayout& layout);
QByteArray BuildTrigBuffer(const ProtocolTrigBlock& block, const TrigBufferLayout& layout);
/// The part of the buffer behind the clause section: the bus's range of the block.
QByteArray TrigBufferBusBytes(const ProtocolTrigBlock& block, const TrigBufferLayout& layout);
