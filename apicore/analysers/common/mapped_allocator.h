#pragma once

#include <cstddef>
#include <memory>
#include <new>

#include "platform/system.h"

namespace ev {

/// Takes lists of a mebibyte or more straight from the system and gives them back to it when they go. The heap keeps
/// what it is given back for the threads that freed it, and a long frame's working lists, made and let go on many
/// threads, would otherwise leave the process that much larger for the rest of its run.
template <typename T>
struct MappedAllocator {
    using value_type = T;

    MappedAllocator() = default;
    template <typename U>
    explicit MappedAllocator(const MappedAllocator<U>& /*other*/) noexcept {}

    T* allocate(size_t count) {
        const size_t bytes = count * sizeof(T);
        if (bytes < kLeastMappedBytes) {
            return std::allocator<T>().allocate(count);
        }
        void* const pages = platform::TakePages(bytes);
        if (pages == nullptr) {
            throw std::bad_alloc();
        }
        return static_cast<T*>(pages);
    }
    void deallocate(T* at, size_t count) noexcept {
        const size_t bytes = count * sizeof(T);
        if (bytes < kLeastMappedBytes) {
            std::allocator<T>().deallocate(at, count);
        } else {
            platform::ReturnPages(at, bytes);
        }
    }

    template <typename U>
    bool operator==(const MappedAllocator<U>& /*other*/) const noexcept {
        return true;
    }

    static constexpr size_t kLeastMappedBytes = size_t{1} << 20;
};

}  // namespace ev
