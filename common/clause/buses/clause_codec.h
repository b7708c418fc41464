#pragma once

// What every bus's codec does; the bus's own source instantiates it for its structs.

#include "common/clause/buses/clause_buses.h"
#include "common/clause/clause_trigger.h"

template <typename Bus>
void ClauseCodec<Bus>::ApplyUnedited(ProtocolTrigBlock& block, int channelCount) {
    ClauseTrigger<Bus>::Open(block, channelCount).Encode(block);
}

template <typename Bus>
void ClauseCodec<Bus>::BuildBuffer(TrigParam_Protocol& trigger) {
    trigger.channels = GetTrigChannels(trigger.block, Bus::kLayout);
    trigger.buffer = BuildTrigBuffer(trigger.block, Bus::kLayout);
}
