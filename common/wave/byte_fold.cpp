#include "common/wave/byte_fold.h"

#include <cstring>

namespace {

constexpr int kVectorBytes = 16;
constexpr int kVectorsPerStripe = kStripeBytes / kVectorBytes;
using Bytes = uint8_t __attribute__((vector_size(kVectorBytes)));
using Words = uint16_t __attribute__((vector_size(kVectorBytes)));

template <class V>
struct MinMaxOps {
    using Vector = V;
    static V Low(V a, V b) { return a < b ? a : b; }
    static V High(V a, V b) { return a > b ? a : b; }
};

struct AndOrOps {
    using Vector = Bytes;
    static Bytes Low(Bytes a, Bytes b) { return a & b; }
    static Bytes High(Bytes a, Bytes b) { return a | b; }
};

template <class Vector>
Vector Load(const uint8_t* bytes) {
    Vector vector;
    std::memcpy(&vector, bytes, sizeof vector);
    return vector;
}

/// Folds the stripes at `lows` into the low result and those at `highs` into the high one.
template <class Ops>
FoldedStripe Fold(const uint8_t* lows, const uint8_t* highs, int64_t stride, int64_t count) {
    using Vector = typename Ops::Vector;
    Vector low[kVectorsPerStripe];
    Vector high[kVectorsPerStripe];
    std::memcpy(low, lows, kStripeBytes);
    std::memcpy(high, highs, kStripeBytes);
    for (int64_t at = stride; at < count * stride; at += stride) {
#pragma GCC unroll 3
        for (int v = 0; v < kVectorsPerStripe; ++v) {
            low[v] = Ops::Low(low[v], Load<Vector>(lows + at + v * kVectorBytes));
            high[v] = Ops::High(high[v], Load<Vector>(highs + at + v * kVectorBytes));
        }
    }
    FoldedStripe result;
    std::memcpy(result.low.data(), low, kStripeBytes);
    std::memcpy(result.high.data(), high, kStripeBytes);
    return result;
}

FoldedStripe Fold(FoldKind kind, const uint8_t* lows, const uint8_t* highs, int64_t stride, int64_t count) {
    if (kind == FoldKind::MinMax8)
        return Fold<MinMaxOps<Bytes>>(lows, highs, stride, count);
    if (kind == FoldKind::MinMax16)
        return Fold<MinMaxOps<Words>>(lows, highs, stride, count);
    return Fold<AndOrOps>(lows, highs, stride, count);
}

}  // namespace

FoldedStripe FoldStripes(FoldKind kind, const uint8_t* bytes, int64_t count) {
    return Fold(kind, bytes, bytes, kStripeBytes, count);
}

FoldedStripe FoldAgain(FoldKind kind, const FoldedStripe* folds, int64_t count) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(folds);
    return Fold(kind, bytes, bytes + kStripeBytes, sizeof(FoldedStripe), count);
}
