#pragma once

#include <optional>

#include "plugins/svi3/decoder/event_kinds.h"
#include "plugins/svi3/vrtable/vr_table.h"

namespace svi3 {

/// Counts clock cycles while it runs, and is cleared by the first cycle during which it does not.
struct CycleCounter {
    bool running = false;
    int64_t count = 0;
    std::optional<int64_t> first;  ///< the position of the first counted cycle

    void Tick(int64_t position) {
        count = running ? count + 1 : 0;
        first = running ? std::optional(first.value_or(position)) : std::nullopt;
    }
};

/// What the decoders of the two data lines share during one pass over a capture.
struct BusState {
    // Fixed for the pass.
    const VRTable& vrTable;
    uint64_t sampleRate;
    bool crcFollowsCommands;  ///< ENABLE CRC and DISABLE CRC take effect
    bool checkAckWait;
    bool checkTlmWait;

    bool crcOn;
    int64_t regulators;  ///< the configured number until an address-offset packet tells it; 0: not known
    std::optional<uint32_t> globalCommand = {};  ///< the last one, until it has been answered

    /// Bits reach the decoders one cycle late; this is the rising edge that ends that cycle.
    int64_t newestEdge = 0;

    CycleCounter ackWait = {};      ///< from the end of a command
    CycleCounter tlmWait = {};      ///< from an ACK response
    CycleCounter responseEnd = {};  ///< from an ACK response or the end of a burst
    CycleCounter svcInit = {};      ///< from an interface time-out
};

}  // namespace svi3
