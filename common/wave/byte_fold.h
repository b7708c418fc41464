#pragma once

#include <array>
#include <cstdint>

// Scanning a deep record sample by sample is slow. Instead the buffer is cut into stripes that are
// a whole number of groups in every byte-aligned format, and the stripes are folded into one with
// vector instructions. The folded stripe has the layout of the buffer, so any channel's result is
// then read from it as from a very short record.

/// A multiple of the vector width and of the group sizes 1, 2, 3, 4, 6, 8 and 16.
constexpr int kStripeBytes = 48;

enum class FoldKind {
    MinMax8,   ///< smallest and largest byte of each position
    MinMax16,  ///< smallest and largest unsigned 16-bit word
    AndOr,     ///< bits set in all stripes, and in any
};

struct FoldedStripe {
    std::array<uint8_t, kStripeBytes> low;   ///< minimum, or AND
    std::array<uint8_t, kStripeBytes> high;  ///< maximum, or OR
};

/// Folds `count` stripes, at least one, that start at `bytes`.
FoldedStripe FoldStripes(FoldKind kind, const uint8_t* bytes, int64_t count);

/// Folds `count` earlier results, at least one.
FoldedStripe FoldAgain(FoldKind kind, const FoldedStripe* folds, int64_t count);
