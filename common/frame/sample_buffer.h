#pragma once

#include <chrono>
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
    friend class SampleBufferPool;

    std::shared_ptr<uint8_t> m_bytes;
    qint64 m_size = 0;
};

/// Recycles the buffers of one producer, so that a deep frame costs no allocation and no page
/// faults once its consumers have let an earlier one go. A buffer comes back to the pool when its
/// last handle is dropped, on whichever thread that is; one idle buffer is kept. Acquired by one
/// thread at a time.
class SampleBufferPool {
public:
    /// The buffers of one size that are in use at once when the producer fills one while its
    /// consumers hold the one before.
    static constexpr int kBuffersInTurn = 2;

    SampleBufferPool();
    ~SampleBufferPool();
    SampleBufferPool(const SampleBufferPool&) = delete;
    SampleBufferPool& operator=(const SampleBufferPool&) = delete;

    /// A buffer of `size` bytes that nobody else holds; null when memory is short. Drop your
    /// handle to the previous buffer first, or it cannot be reused. While `kBuffersInTurn`
    /// buffers are held and none is idle, waits up to `waitForFree` for one to come back before it
    /// makes another.
    SampleBuffer Acquire(qint64 size, std::chrono::milliseconds waitForFree = {});
    /// Forgets every buffer. Those still in use stay valid for their holders and are freed by them.
    void Clear();

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};
