#pragma once

#include <cstddef>
#include <functional>

/// Threads that the owner of a decoder lends to a decode's own work. `forEach(count, piece, alongside)` calls `piece`
/// once with each of 0 to `count` - 1, up to `width` of them at once on any of its threads, while the calling thread
/// runs `alongside` (which may be empty), and returns when all have returned.
struct DecodeWorkers {
    int width = 1;
    std::function<void(size_t count, const std::function<void(size_t)>& piece, const std::function<void()>& alongside)>
        forEach;
};
