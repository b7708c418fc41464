#include "hwctrl/frame_buffers.h"

#include <algorithm>
#include <bit>
#include <chrono>

namespace {

/// How long a fetch waits for a consumer to let go of the frame before the held one, before it takes memory for a
/// third: about one draw pass of the deepest record. A reference or a file being saved keeps its frame far longer; a
/// third buffer is then made once, and the two others take turns again.
constexpr std::chrono::milliseconds kWaitForFreeBuffer{100};

void AppendDataTypes(QList<int>& dataTypes, int count, qint64 onMask, qint64 dataType) {
    for (int channel = 0; channel < count; ++channel) {
        dataTypes.append(onMask >> channel & 1 ? static_cast<int>(dataType) : 0);
    }
}

}  // namespace

bool FrameBuffers::Prepare(WAVE_DATA& frame, const UnitStack::Units& units, bool keepRaw) {
    frame.complete = false;
    frame.channelsPerUnit = kChannelsPerUnit;
    Free(frame, keepRaw);
    for (size_t position = 0; position < units.size(); ++position) {
        const AbstractOsqHW& unit = *units[position];
        qint64 bytes = 0;
        qint64 dataType = 0;
        qint64 analogMask = 0;
        qint64 logicMask = 0;
        if (!unit.GetParam(HwQuery::kBufferBytes, bytes) || !unit.GetParam(HwQuery::kDataType, dataType) ||
            !unit.GetParam(HwQuery::kAnalogChannelMask, analogMask) ||
            !unit.GetParam(HwQuery::kLogicChannelMask, logicMask)) {
            return false;
        }
        if (!keepRaw) {
            frame.sampleBuffers.append(m_pools[position].Acquire(bytes));
            if (frame.sampleBuffers.constLast().IsNull()) {
                return false;
            }
        }
        frame.sampleBytes.append(bytes);
        AppendDataTypes(frame.chDataType, kChannelsPerUnit, analogMask, dataType);
        AppendDataTypes(frame.laDataType, std::bit_width(static_cast<quint32>(logicMask)), logicMask, dataType);
        for (int channel = 0; channel < kChannelsPerUnit; ++channel) {
            frame.chScale.append(CH_SCALE());
        }
    }
    return true;
}

void FrameBuffers::MakeWritable(WAVE_DATA& frame) {
    for (int position = 0; position < frame.sampleBuffers.size(); ++position) {
        SampleBuffer& buffer = frame.sampleBuffers[position];
        const qint64 size = buffer.Size();
        buffer = {};
        buffer = m_pools[position].Acquire(size, kWaitForFreeBuffer);
    }
}

void FrameBuffers::Clear() {
    std::ranges::for_each(m_pools, &SampleBufferPool::Clear);
}

void FrameBuffers::Free(WAVE_DATA& frame, bool keepRaw) {
    if (!keepRaw) {
        frame.sampleBuffers.clear();
    }
    frame.sampleBytes.clear();
    frame.chDataType.clear();
    frame.laDataType.clear();
    frame.chScale.clear();
}
