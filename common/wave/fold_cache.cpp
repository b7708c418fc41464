#include "common/wave/fold_cache.h"

namespace {

constexpr int64_t kStripesPerBlock = 128;
constexpr int64_t kBlockBytes = kStripesPerBlock * kStripeBytes;

}  // namespace

FoldedStripe FoldCache::Fold(FoldKind kind, std::span<const uint8_t> buffer, int64_t first, int64_t end) {
    const auto foldStripes = [&](int64_t from, int64_t to) {
        return FoldStripes(kind, buffer.data() + from * kStripeBytes, to - from);
    };
    const int64_t firstBlock = (first + kStripesPerBlock - 1) / kStripesPerBlock;
    const int64_t endBlock = end / kStripesPerBlock;
    if (firstBlock >= endBlock)
        return foldStripes(first, end);

    Blocks& blocks = m_buffers[{buffer.data(), kind}];
    if (const size_t count = buffer.size() / kBlockBytes; blocks.folds.size() < count) {
        blocks.folds.resize(count);
        blocks.known.resize(count);
    }

    FoldedStripe pieces[3];
    int pieceCount = 0;
    if (first < firstBlock * kStripesPerBlock)
        pieces[pieceCount++] = foldStripes(first, firstBlock * kStripesPerBlock);
    for (int64_t block = firstBlock; block < endBlock; ++block) {
        if (blocks.known[block])
            continue;
        blocks.folds[block] = foldStripes(block * kStripesPerBlock, (block + 1) * kStripesPerBlock);
        blocks.known[block] = true;
    }
    pieces[pieceCount++] = FoldAgain(kind, &blocks.folds[firstBlock], endBlock - firstBlock);
    if (endBlock * kStripesPerBlock < end)
        pieces[pieceCount++] = foldStripes(endBlock * kStripesPerBlock, end);
    return FoldAgain(kind, pieces, pieceCount);
}
