#pragma once

#include "hwctrl/driver/block_format.h"
#include "hwctrl/driver/status_block.h"

/// Keeps count of what the unit has announced and the driver has not fetched yet.
class PendingData {
public:
    /// Takes note of a status block and returns its `HwStatus`.
    int Announce(const StatusBlock& status, AcquisitionKind kind);
    /// The size of the next fetch, which is counted as done; 0 when a stream has nothing waiting.
    qint64 Take(const UnitSettings& sent);

private:
    int AnnounceRoll(const StatusBlock& status);

    qint64 m_rollBytes = 0;
    qint64 m_segments = 0;
    bool m_rollEnded = false;
};

/// The bytes of one channel's map in high-update-rate mode. The block holds the maps, then the trace.
inline constexpr qint64 kHurMapBytes = 1 << 19;
