#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <QtGlobal>

/// A reference-counted block of raw sample bytes. Copying the handle shares the bytes.
///
/// The producer writes the bytes while it holds the only handle; everyone after it only reads.
/// Different handles to the same bytes may be copied and dropped on different threads.
class SampleBuffer {
public:
    /// Zero bytes behind the end, so that a reader may load a whole machine word at the last sample.
    static constexpr qint64 kPadding = 64;

    /// A null buffer of size 0.
    SampleBuffer() = default;

    /// `size` bytes of undefined content; null when `size` is not positive or memory is short.
    static SampleBuffer Allocate(qint64 size);
    /// A buffer holding a copy of `bytes`.
    static SampleBuffer CopyOf(std::span<const uint8_t> bytes);

    bool IsNull() const { return !m_bytes; }
    /// The capacity in bytes. How many of them are valid is `WAVE_DATA::sampleBytes`.
    qint64 Size() const { return m_size; }
    const uint8_t* Data() const { return m_bytes.get(); }
    std::span<const uint8_t> Bytes() const { return {m_bytes.get(), static_cast<size_t>(m_size)}; }

    /// True while another handle refers to the same bytes; they must not be written then.
    bool IsShared() const;
    /// Write access for the producer. It never copies: see `IsShared`.
    uint8_t* MutableData() { return m_bytes.get(); }
    std::span<uint8_t> MutableBytes() { return {m_bytes.get(), static_cast<size_t>(m_size)}; }

private:
    std::shared_ptr<uint8_t> m_bytes;
    qint64 m_size = 0;
};

/// Recycles the buffers of one producer, so that a deep frame costs no allocation and no page
/// faults once its consumers have let an earlier one go. Used by one thread at a time.
class SampleBufferPool {
public:
    /// A buffer of `size` bytes that nobody but the pool and the caller holds; null when memory is
    /// short. Drop your handle to the previous buffer first, or it cannot be reused.
    SampleBuffer Acquire(qint64 size);
    /// Forgets every buffer. Those still in use stay valid for their holders.
    void Clear() { m_buffers.clear(); }

private:
    std::vector<SampleBuffer> m_buffers;
};
