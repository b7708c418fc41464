#include "common/frame/sample_buffer.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <limits>
#include <new>

namespace {

constexpr qint64 kPageBytes = 4096;

}  // namespace

SampleBuffer SampleBuffer::Allocate(qint64 size) {
    if (size <= 0 || size > std::numeric_limits<qint64>::max() - kPadding)
        return {};
    // Large blocks start on a page: the system's copies from files and devices into a block that starts off one take
    // up to a third longer.
    const std::align_val_t alignment{size >= kPageBytes ? size_t{kPageBytes} : alignof(std::max_align_t)};
    auto* bytes =
        static_cast<uint8_t*>(::operator new[](static_cast<size_t>(size + kPadding), alignment, std::nothrow));
    if (!bytes)
        return {};
    std::memset(bytes + size, 0, kPadding);

    SampleBuffer buffer;
    buffer.m_bytes.reset(bytes, [alignment](uint8_t* block) { ::operator delete[](block, alignment); });
    buffer.m_size = size;
    return buffer;
}

SampleBuffer SampleBuffer::CopyOf(std::span<const uint8_t> bytes) {
    SampleBuffer buffer = Allocate(static_cast<qint64>(bytes.size()));
    if (!buffer.IsNull())
        std::ranges::copy(bytes, buffer.MutableData());
    return buffer;
}

bool SampleBuffer::IsShared() const {
    const bool shared = m_bytes.use_count() > 1;
    // The count is read relaxed; the last holder's reads must be over before the caller writes.
    std::atomic_thread_fence(std::memory_order_acquire);
    return shared;
}

SampleBuffer SampleBufferPool::Acquire(qint64 size) {
    // One idle buffer is all that is needed; further ones would only hold on to memory.
    SampleBuffer idle;
    std::erase_if(m_buffers, [&](const SampleBuffer& buffer) {
        if (buffer.Size() != size)
            return true;
        if (buffer.IsShared())
            return false;
        if (!idle.IsNull())
            return true;
        idle = buffer;
        return false;
    });
    if (!idle.IsNull())
        return idle;

    SampleBuffer fresh = SampleBuffer::Allocate(size);
    if (!fresh.IsNull())
        m_buffers.push_back(fresh);
    return fresh;
}
