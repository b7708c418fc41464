#pragma once

#include <span>

#include "common/trigger/protocol_trigger.h"

/// What becomes of the block of a bus whose trigger is a clause program, whether a dialog, a loaded file or a client
/// brought it. One row a bus, which the dialogs and every reader of stored blocks go through.
struct ClauseBusCodec {
    qint32 type;  ///< A TrigType.
    /// Leaves the block as the bus's dialog does after OK with nothing edited: an older layout brought up to date,
    /// every field within its range and the channels below `channelCount`.
    void (*applyUnedited)(ProtocolTrigBlock& block, int channelCount);
    /// The bus's channels and the buffer that the instrument is given, from the block.
    void (*buildBuffer)(TrigParam_Protocol& trigger);
};

std::span<const ClauseBusCodec> ClauseBusCodecs();
/// Null for a code whose bus has no clause trigger; the logic-pod bit is ignored.
const ClauseBusCodec* FindClauseBusCodec(qint32 protocolCode);
