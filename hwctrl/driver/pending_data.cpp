#include "hwctrl/driver/pending_data.h"

#include "hwctrl/hw_ids.h"

namespace {

constexpr qint64 kRollGranuleBytes = 1024;
constexpr qint64 kRollBacklogBytes = 10 << 20;

int TriggerState(const StatusBlock& status) {
    if (status.IsTriggered()) {
        return HwStatus::kTriggered;
    }
    if (status.IsWaitingForTrigger()) {
        return HwStatus::kWaitingForTrigger;
    }
    return status.IsInPreTrigger() ? HwStatus::kPreTrigger : HwStatus::kIdle;
}

}  // namespace

int PendingData::Announce(const StatusBlock& status, AcquisitionKind kind) {
    if (kind == AcquisitionKind::Roll) {
        return AnnounceRoll(status);
    }
    if (kind == AcquisitionKind::Segments) {
        m_segments = status.PendingCount();
        return m_segments != 0 ? HwStatus::kFrameReady : TriggerState(status);
    }
    return status.IsFrameReady() ? HwStatus::kFrameReady : TriggerState(status);
}

int PendingData::AnnounceRoll(const StatusBlock& status) {
    if (!m_rollEnded) {
        m_rollBytes = qint64{4} * status.PendingCount() / kRollGranuleBytes * kRollGranuleBytes;
    }
    m_rollEnded |= status.HasRollEnded();
    const auto slices = static_cast<int>((m_rollBytes + kSliceBytes - 1) / kSliceBytes);
    return (slices & HwStatus::kRollSliceMask) | (status.HasRollEnded() ? HwStatus::kRollEnded : 0) |
           (m_rollBytes > kRollBacklogBytes ? HwStatus::kRollBacklog : 0);
}

qint64 PendingData::Take(const UnitSettings& sent) {
    const qint64 blockBytes = BlockBytes(sent.image);
    switch (KindOf(sent)) {
    case AcquisitionKind::Roll: {
        const qint64 bytes = std::min(m_rollBytes, kSliceBytes);
        m_rollBytes -= bytes;
        return bytes;
    }
    case AcquisitionKind::Segments: {
        const qint64 segments = std::min(std::max<qint64>(kSliceBytes / blockBytes, 1), m_segments);
        m_segments -= segments;
        return segments * blockBytes;
    }
    case AcquisitionKind::HighUpdateRate: return ChannelSlots(sent.image) * (kHurMapBytes + kHurTraceLength);
    case AcquisitionKind::Block: break;
    }
    return blockBytes;
}
