#pragma once

#include <cstdint>

namespace kit {

/// The functions of a host that keeps a decoder's items by itself, in numbered stores. The layout is the host's.
struct ExternalStores {
    void* user;
    void (*create)(void* user, int store, int itemBytes);
    void (*clear)(void* user, int store);  ///< the decoder has done with the store for now
    void (*reset)(void* user, int store);  ///< a new decode begins
    int32_t (*count)(void* user, int store);
    int64_t (*lastIndex)(void* user, int store);
    void* reserved;
    void (*append)(void* user, int store, const void* item);
    const void* (*newest)(void* user, int store);               ///< may give null
    const void* (*item)(void* user, int store, int64_t index);  ///< may give null
    const void* (*finish)(void* user, int store);
};
static_assert(sizeof(ExternalStores) == 88);

}  // namespace kit
