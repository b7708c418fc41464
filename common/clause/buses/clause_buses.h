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

/// The two steps of the codec of the bus whose structs are `Bus`. Each bus's own source defines them, with
/// `template struct ClauseCodec<..._ClauseStruct>;` after including clause_codec.h; the table of the buses, which
/// names the structs of each bus, takes them from there, so that a bus whose source lacks them does not link.
template <typename Bus>
struct ClauseCodec {
    static void ApplyUnedited(ProtocolTrigBlock& block, int channelCount);
    static void BuildBuffer(TrigParam_Protocol& trigger);
};

/// One a row of trigger_buses.def that names a codec, in the order of the rows.
std::span<const ClauseBusCodec> ClauseBusCodecs();
/// Null for a code whose bus has no clause trigger; the logic-pod bit is ignored.
const ClauseBusCodec* FindClauseBusCodec(qint32 protocolCode);
