#pragma once

#include <map>
#include <span>
#include <vector>

#include "common/wave/byte_fold.h"

/// Remembers the folds of sample buffers block by block, so that many range queries over a deep
/// record (every channel, row and pixel column of a picture) read its memory only once.
///
/// Buffers are known by address: a cache must not outlive the frames it has seen. One thread only.
class FoldCache {
public:
    /// As FoldStripes over the stripes [first, end) of `buffer`.
    FoldedStripe Fold(FoldKind kind, std::span<const uint8_t> buffer, int64_t first, int64_t end);

private:
    struct Blocks {
        std::vector<FoldedStripe> folds;
        std::vector<bool> known;
    };

    std::map<std::pair<const uint8_t*, FoldKind>, Blocks> m_buffers;
};
