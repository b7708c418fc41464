#include "common/frame/sample_buffer.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <optional>

namespace {

constexpr qint64 kPageBytes = 4096;

/// A block of `size` bytes and the padding behind them.
struct Block {
    uint8_t* bytes = nullptr;
    qint64 size = 0;

    // Large blocks start on a page: the system's copies from files and devices into a block that starts off one take
    // up to a third longer.
    std::align_val_t Alignment() const {
        return std::align_val_t{size >= kPageBytes ? size_t{kPageBytes} : alignof(std::max_align_t)};
    }

    static std::optional<Block> Allocate(qint64 size) {
        if (size <= 0 || size > std::numeric_limits<qint64>::max() - SampleBuffer::kPadding)
            return std::nullopt;
        Block block{.size = size};
        block.bytes = static_cast<uint8_t*>(
            ::operator new[](static_cast<size_t>(size + SampleBuffer::kPadding), block.Alignment(), std::nothrow));
        if (!block.bytes)
            return std::nullopt;
        std::memset(block.bytes + size, 0, SampleBuffer::kPadding);
        return block;
    }

    void Free() const { ::operator delete[](bytes, Alignment()); }
};

}  // namespace

SampleBuffer SampleBuffer::Allocate(qint64 size) {
    const std::optional<Block> block = Block::Allocate(size);
    if (!block)
        return {};
    SampleBuffer buffer;
    buffer.m_bytes.reset(block->bytes, [block = *block](uint8_t*) { block.Free(); });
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

/// What the pool and the handles it gave out share: the handles give their blocks back here, on any thread.
struct SampleBufferPool::Shared {
    std::mutex mutex;
    std::condition_variable cameBack;
    /// The size of the blocks that are recycled; blocks of another size are freed when they come back.
    qint64 size = 0;
    /// Counts the times the pool forgot its blocks, so that one given out before is freed when it comes back.
    uint64_t generation = 0;
    /// Blocks of `size` of this generation that have handles.
    int held = 0;
    std::optional<Block> idle;

    void GiveBack(const Block& block, uint64_t from) {
        {
            const std::scoped_lock lock(mutex);
            if (from == generation && block.size == size) {
                --held;
                if (!idle) {
                    idle = block;
                    cameBack.notify_all();
                    return;
                }
            }
        }
        block.Free();
    }

    void Forget() {
        if (idle)
            idle->Free();
        idle.reset();
        held = 0;
        ++generation;
    }
};

SampleBufferPool::SampleBufferPool() : m_shared(std::make_shared<Shared>()) {}

SampleBufferPool::~SampleBufferPool() {
    Clear();
}

void SampleBufferPool::Clear() {
    const std::scoped_lock lock(m_shared->mutex);
    m_shared->Forget();
}

SampleBuffer SampleBufferPool::Acquire(qint64 size, std::chrono::milliseconds waitForFree) {
    Shared& shared = *m_shared;
    std::unique_lock lock(shared.mutex);
    if (size != shared.size) {
        shared.Forget();
        shared.size = size;
    }
    if (!shared.idle && shared.held >= kBuffersInTurn && waitForFree.count() > 0)
        shared.cameBack.wait_for(lock, waitForFree, [&] { return shared.idle.has_value(); });
    std::optional<Block> block = std::exchange(shared.idle, std::nullopt);
    if (!block) {
        // Memory is asked for without the lock, which the handles need to give their blocks back meanwhile.
        lock.unlock();
        block = Block::Allocate(size);
        if (!block)
            return {};
        lock.lock();
    }
    ++shared.held;
    SampleBuffer buffer;
    buffer.m_bytes.reset(block->bytes, [shared = m_shared, block = *block, from = shared.generation](uint8_t*) {
        shared->GiveBack(block, from);
    });
    buffer.m_size = size;
    return buffer;
}
