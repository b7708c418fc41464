#include "hwctrl/sdk/segments/seg_roll_helper.h"

#include <algorithm>

#include "hwctrl/driver/block_format.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kPollPause = 1ms;

std::vector<qint64> SegmentBytesByUnit(OsqHwCtrl& hw) {
    std::vector<qint64> bytes(hw.DeviceCount());
    for (int unit = 0; unit < std::ssize(bytes); ++unit) {
        hw.GetParam(unit, HwQuery::kBlockBytes, &bytes[unit]);
    }
    return bytes;
}

}  // namespace

OvSegRollHelper::OvSegRollHelper(OsqHwCtrl& hw, qint64 segmentCount, const QString& folder)
    : m_hw(hw),
      m_segmentCount(std::max<qint64>(segmentCount, 1)),
      m_ring(SegmentBytesByUnit(hw), m_segmentCount),
      m_log(folder, m_ring.BlockBytes()),
      m_readByUnit(hw.DeviceCount()) {}

OvSegRollHelper::~OvSegRollHelper() {
    StopTasks();
}

bool OvSegRollHelper::Start() {
    if (!m_ring.IsAllocated()) {
        return false;
    }
    m_acquiring = m_logging = true;
    m_acquirer = std::jthread([this] { AcquireLoop(); });
    m_writer = std::jthread([this] { LogWriterLoop(); });
    return true;
}

void OvSegRollHelper::StopTasks() {
    {
        const std::scoped_lock lock(m_mutex);
        m_stopRequested = true;
    }
    m_changed.notify_all();
    m_acquirer = {};
    m_writer = {};
    m_ring.Release();
}

void OvSegRollHelper::AcquireLoop() {
    bool failed = false;
    while (!failed && WaitForRoom()) {
        if (const int status = m_hw.GetStatus(); status == HwStatus::kFrameReady) {
            failed = !ReadUnits();
        } else {
            failed = status == HwStatus::kLost;
            std::this_thread::sleep_for(kPollPause);
        }
    }
    m_hw.Stop();
    const std::scoped_lock lock(m_mutex);
    m_unitFailed = failed;
    m_acquiring = false;
    m_changed.notify_all();
}

bool OvSegRollHelper::WaitForRoom() {
    qint64 endAfterRead = 0;
    for (int unit = 0; unit < std::ssize(m_readByUnit); ++unit) {
        const qint64 mostPerRead = std::max<qint64>(kSliceBytes / m_ring.UnitBytes(unit), 1);
        endAfterRead = std::max(endAfterRead, std::min(m_readByUnit[unit] + mostPerRead, m_segmentCount));
    }
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_stopRequested || endAfterRead - m_logged <= m_ring.Capacity(); });
    return !m_stopRequested && m_acquired < m_segmentCount;
}

bool OvSegRollHelper::ReadUnits() {
    const WAVE_DATA& frame = *m_hw.ReadWaveform(OsqHwCtrl::kForceFetch);
    for (int unit = 0; unit < std::ssize(m_readByUnit); ++unit) {
        std::span<const uint8_t> bytes = frame.UnitBytes(unit);
        if (!frame.complete || bytes.empty()) {
            return false;
        }
        const qint64 size = m_ring.UnitBytes(unit);
        for (; std::ssize(bytes) >= size && m_readByUnit[unit] < m_segmentCount; bytes = bytes.subspan(size)) {
            m_ring.Put(m_readByUnit[unit]++, unit, bytes.first(size));
        }
    }
    const std::scoped_lock lock(m_mutex);
    if (m_acquired == 0) {
        m_description = frame;
        std::ranges::fill(m_description.sampleBuffers, SampleBuffer());
    }
    m_acquired = std::ranges::min(m_readByUnit);
    m_changed.notify_all();
    return true;
}

void OvSegRollHelper::LogWriterLoop() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [&] { return m_logged < m_acquired || !m_acquiring; });
        if (m_logged == m_acquired) {
            break;
        }
        const std::span<const uint8_t> blocks = m_ring.Blocks(m_logged, m_acquired);
        lock.unlock();
        const bool written = m_log.Append(blocks);
        lock.lock();
        if (!written) {
            m_logError = OSQ_SDK_LOG_WRITE;
            m_stopRequested = true;
            break;
        }
        m_logged += std::ssize(blocks) / m_ring.BlockBytes();
        m_changed.notify_all();
    }
    m_logging = false;
    m_changed.notify_all();
}

OvSegRollHelper::Fetched OvSegRollHelper::FetchSegment(int unit, qint64 segment, int timeoutMs) {
    std::unique_lock lock(m_mutex);
    const auto settled = [&] { return m_logError || segment < m_logged || segment >= m_segmentCount || !m_logging; };
    if (timeoutMs < 0) {
        m_changed.wait(lock, settled);
    } else {
        m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), settled);
    }
    if (m_logError) {
        return {.error = m_logError};
    }
    if (segment >= m_logged) {
        return {.error =
                    m_unitFailed && segment >= m_acquired && segment < m_segmentCount ? OSQ_SDK_NO_DATA : OSQ_SDK_OK};
    }
    WAVE_DATA frame = m_description;
    lock.unlock();

    SampleBuffer& buffer = frame.sampleBuffers[unit] = SampleBuffer::Allocate(m_ring.UnitBytes(unit));
    if (buffer.IsNull() || !m_log.Read(segment, m_ring.UnitOffset(unit), buffer.MutableBytes())) {
        lock.lock();
        m_logError = OSQ_SDK_LOG_READ;
        return {.error = m_logError};
    }
    frame.sampleBytes[unit] = buffer.Size();
    // Without its trailer nobody can tell where the segment's record lies.
    if (!m_hw.SetParam(unit, HwParam::kStoredBlockTiming, &frame)) {
        return {.error = OSQ_SDK_NO_DATA};
    }
    return {.frame = std::move(frame)};
}
