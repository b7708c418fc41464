#pragma once

#include <QByteArray>

#include "common/trigger/protocol_trig_block.h"

/// What a logic trigger pattern asks of one channel.
enum class LaCondition { Low, High, Any, Rising, Falling, Either };

constexpr bool IsEdge(LaCondition condition) {
    return condition > LaCondition::Any;
}

// A block holds 16 patterns of 128 channels each.

LaCondition GetLaCondition(ProtocolTrigBlock block, int pattern, int channel);
void SetLaCondition(ProtocolTrigBlock& block, int pattern, int channel, LaCondition condition);

/// The engine's program for the first pattern.
QByteArray BuildLaSingleBuffer(ProtocolTrigBlock block);
