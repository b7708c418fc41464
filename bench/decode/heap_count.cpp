#include "bench/decode/heap_count.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> held = 0;
std::atomic<size_t> peak = 0;

void* Take(size_t size, size_t alignment) {
    void* block = alignment <= alignof(std::max_align_t)
                      ? std::malloc(size ? size : 1)
                      : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    if (!block)
        throw std::bad_alloc();
    const size_t now = held.fetch_add(malloc_usable_size(block), std::memory_order_relaxed) + malloc_usable_size(block);
    for (size_t most = peak.load(std::memory_order_relaxed);
         now > most && !peak.compare_exchange_weak(most, now, std::memory_order_relaxed);) {
    }
    return block;
}

void Give(void* block) {
    if (!block)
        return;
    held.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
    std::free(block);
}

}  // namespace

namespace bench {

size_t HeapBytes() {
    return held.load();
}

size_t HeapPeakBytes() {
    return peak.load();
}

void ResetHeapPeak() {
    peak.store(held.load());
}

}  // namespace bench

void* operator new(size_t size) {
    return Take(size, 0);
}
void* operator new[](size_t size) {
    return Take(size, 0);
}
void* operator new(size_t size, std::align_val_t alignment) {
    return Take(size, size_t(alignment));
}
void* operator new[](size_t size, std::align_val_t alignment) {
    return Take(size, size_t(alignment));
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return Take(size, 0);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    try {
        return Take(size, 0);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* block) noexcept {
    Give(block);
}
void operator delete[](void* block) noexcept {
    Give(block);
}
void operator delete(void* block, size_t) noexcept {
    Give(block);
}
void operator delete[](void* block, size_t) noexcept {
    Give(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    Give(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    Give(block);
}
void operator delete(void* block, size_t, std::align_val_t) noexcept {
    Give(block);
}
void operator delete[](void* block, size_t, std::align_val_t) noexcept {
    Give(block);
}
