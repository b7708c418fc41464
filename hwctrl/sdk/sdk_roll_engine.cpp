#include "hwctrl/sdk/sdk_roll_engine.h"

#include <thread>

#include <QDeadlineTimer>

#include "common/wave/frame_samples.h"
#include "hwctrl/driver/block_format.h"

using namespace std::chrono_literals;

namespace {

constexpr qint64 kDeviceCapacityBytes = kUnitMemoryBits / 8;
constexpr auto kIdlePause = 1ms;

}  // namespace

void SdkRollEngine::Prepare(qint32 chunkLength, qint64 sampleRate) {
    m_chunkLength = chunkLength;
    m_sampleRate = sampleRate;
    m_prepared = true;
}

bool SdkRollEngine::Start() {
    m_format.reset();
    m_readIndex = m_delivered = m_deviceFillBytes = m_flags = 0;
    m_running = m_prepared && m_hw.Run();
    return m_running;
}

void SdkRollEngine::Stop() {
    if (IsAcquiring()) {
        m_hw.Stop();
    }
    m_running = false;
    m_bytes = std::vector<uint8_t>();
}

SdkRollEngine::Chunk SdkRollEngine::Read(int16_t* buffer, int timeoutMs) {
    const QDeadlineTimer deadline(std::max(timeoutMs, -1), Qt::PreciseTimer);
    while (IsAcquiring() && Available() < m_chunkLength) {
        const bool fetched = Poll();
        if (IsAcquiring() && deadline.hasExpired()) {
            return {0, m_delivered, m_flags | OSQ_SDK_ROLL_TIMED_OUT};
        }
        if (!fetched) {
            std::this_thread::sleep_for(kIdlePause);
        }
    }
    return Deliver(buffer, std::min<qint64>(Available(), m_chunkLength));
}

SdkRollStatus SdkRollEngine::Status() const {
    qint32 channelMask = 0;
    for (int channel = 0; m_format && channel < kChannelsPerUnit; ++channel) {
        channelMask |= (m_format->frame.chDataType.value(channel) > 0) << channel;
    }
    return {m_delivered, m_deviceFillBytes, kDeviceCapacityBytes, m_sampleRate, m_chunkLength, channelMask, m_flags};
}

bool SdkRollEngine::GetCal(const ScaleArrays& out) const {
    for (int channel = 0; m_format && channel < kChannelsPerUnit; ++channel) {
        out.Set(channel, m_format->frame.chScale.value(channel));
    }
    return m_format.has_value();
}

bool SdkRollEngine::Poll() {
    // As many waiting slices would come with the backlog flag, so this value is not mistaken.
    const int status = m_hw.GetStatus();
    if (status == HwStatus::kLost) {
        End(OSQ_SDK_ROLL_FAILED);
        return false;
    }
    m_deviceFillBytes = (status & HwStatus::kRollSliceMask) * kSliceBytes;
    m_flags = m_deviceFillBytes >= kDeviceCapacityBytes / 2 ? OSQ_SDK_ROLL_HALF_FULL : 0;
    if (m_deviceFillBytes == 0) {
        // Only now: a unit that has ended its stream still holds the rest of it.
        if (status & HwStatus::kRollEnded) {
            End(OSQ_SDK_ROLL_ENDED);
        }
        return false;
    }
    const WAVE_DATA& frame = *m_hw.ReadWaveform(OsqHwCtrl::kForceFetch);
    if (!frame.complete || (!m_format && !LearnFormat(frame))) {
        End(OSQ_SDK_ROLL_FAILED);
        return false;
    }
    Append(frame.UnitBytes(0));
    return !frame.UnitBytes(0).empty();
}

bool SdkRollEngine::LearnFormat(const WAVE_DATA& frame) {
    qint64 bits = 0;
    if (!m_hw.GetParam(0, HwQuery::kBitsPerSampleTime, &bits) || bits < 8) {
        return false;
    }
    const qint64 groupSamples = bits % 8 == 0 ? 1 : 2;
    m_format = {frame, groupSamples, groupSamples * bits / 8};
    m_format->frame.flags |= kFrameFlagRoll;
    m_format->frame.sampleBuffers.clear();
    return true;
}

void SdkRollEngine::Append(std::span<const uint8_t> bytes) {
    const qint64 deliveredGroups = m_readIndex / m_format->groupSamples;
    m_bytes.erase(m_bytes.begin(), m_bytes.begin() + deliveredGroups * m_format->groupBytes);
    m_readIndex -= deliveredGroups * m_format->groupSamples;
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

void SdkRollEngine::End(SdkRollFlag reason) {
    m_hw.Stop();
    m_flags |= OSQ_SDK_ROLL_STOPPED | reason;
}

qint64 SdkRollEngine::Available() const {
    return m_format ? std::ssize(m_bytes) / m_format->groupBytes * m_format->groupSamples - m_readIndex : 0;
}

SdkRollEngine::Chunk SdkRollEngine::Deliver(int16_t* buffer, qint64 count) {
    std::vector<ChannelSource> sources;
    for (int channel = 0; m_format && channel < kChannelsPerUnit; ++channel) {
        if (m_format->frame.chDataType.value(channel) > 0) {
            sources.push_back({channel, {m_bytes, AnalogLayout(m_format->frame, channel), m_readIndex, count}});
        }
    }
    CopyCodes(sources, 0, count, buffer, m_chunkLength);
    m_readIndex += count;
    return {static_cast<qint32>(count), std::exchange(m_delivered, m_delivered + count), m_flags};
}
