#pragma once

#include <span>

#include "common/frame/sample_buffer.h"

/// The newest bytes of a sample stream, up to a fixed capacity. Every Append makes a new buffer, so whoever holds an
/// earlier one can go on reading it.
class StreamWindow {
public:
    static constexpr qint64 kDefaultCapacity = 48'000'000;

    explicit StreamWindow(qint64 capacity = kDefaultCapacity) : m_capacity(capacity) {}

    /// Empties the window for a stream in which one sample time of all channels takes `stepBytes`.
    void Restart(int stepBytes);
    /// What does not fit is dropped from the old end, in whole steps, so the channels stay in their places.
    /// False, with nothing changed, when memory is short.
    bool Append(std::span<const uint8_t> block);

    const SampleBuffer& Buffer() const { return m_buffer; }
    /// The valid bytes at the start of the buffer.
    qint64 Fill() const { return m_fill; }
    qint64 Capacity() const { return m_capacity; }

private:
    qint64 m_capacity;
    qint64 m_stepBytes = 4;
    qint64 m_fill = 0;
    SampleBuffer m_buffer;
    SampleBufferPool m_pool;
};

/// Bytes of one step from the bits of one sample time. Half bytes come in pairs.
constexpr int StreamStepBytes(int bitsPerSampleTime) {
    return (bitsPerSampleTime % 8 == 0 ? bitsPerSampleTime : 2 * bitsPerSampleTime) / 8;
}
