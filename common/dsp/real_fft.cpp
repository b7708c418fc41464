#include "common/dsp/real_fft.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>

// The helpers of this file that pass vectors by value are inlined into the functions that are built for each
// processor, so no call between code of two builds passes one. The compiler warns of it only once it has inlined them,
// at the end of the file.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace {

/// Blocks of up to this many points fit the first-level cache, and are finished stage by stage.
constexpr size_t kCacheBlock = 1024;

struct Point {
    double re;
    double im;

    Point operator+(Point other) const { return {re + other.re, im + other.im}; }
    Point operator-(Point other) const { return {re - other.re, im - other.im}; }
    Point operator*(Point other) const { return {re * other.re - im * other.im, re * other.im + im * other.re}; }
    Point TimesMinusI() const { return {im, -re}; }
};

/// Points whose real and imaginary parts lie in two arrays.
struct Points {
    double* re;
    double* im;

    Point operator[](size_t i) const { return {re[i], im[i]}; }
    Points operator+(size_t offset) const { return {re + offset, im + offset}; }
    void Set(size_t i, Point point) const {
        re[i] = point.re;
        im[i] = point.im;
    }
};

/// The two stages that make one transform of four points out of four, `inner` and `outer` being their twiddles.
struct Four {
    Point a, b, c, d;
};

inline Four JoinFour(Point a, Point b, Point c, Point d, Point inner, Point outer) {
    const Point turnedB = b * inner, turnedD = d * inner;
    const Point sum = a + turnedB, difference = a - turnedB;
    const Point upperSum = (c + turnedD) * outer;
    const Point upperDifference = ((c - turnedD) * outer).TimesMinusI();
    return {sum + upperSum, difference + upperDifference, sum - upperSum, difference - upperDifference};
}

/// Two stages in one pass over the memory: each four neighbouring transforms of `quarter` points become one.
// The resolver of a clone runs while the library is being loaded, before ThreadSanitizer's runtime is ready.
#if defined(__x86_64__) && !defined(__SANITIZE_THREAD__)
[[gnu::target_clones("avx2", "default")]]
#endif
void JoinFours(Points points, size_t count, size_t quarter, Points twiddles) {
    const Points inner = twiddles + quarter;
    const Points outer = twiddles + 2 * quarter;
    for (size_t first = 0; first < count; first += 4 * quarter) {
        const Points a = points + first, b = a + quarter, c = b + quarter, d = c + quarter;
#pragma GCC ivdep
        for (size_t j = 0; j < quarter; ++j) {
            const Four joined = JoinFour(a[j], b[j], c[j], d[j], inner[j], outer[j]);
            a.Set(j, joined.a);
            b.Set(j, joined.b);
            c.Set(j, joined.c);
            d.Set(j, joined.d);
        }
    }
}

void JoinHalves(Points points, size_t half, Points twiddles) {
    const Points upper = points + half;
#pragma GCC ivdep
    for (size_t j = 0; j < half; ++j) {
        const Point low = points[j], turned = upper[j] * twiddles[half + j];
        points.Set(j, low + turned);
        upper.Set(j, low - turned);
    }
}

/// Transforms the `count` points from `first` on, which lie in bit-reversed order. Depth first, so that each part is
/// finished while it is still in the cache. `gather(first, count)` puts the points of a part that fits the first-level
/// cache in place, each four neighbours with their first two stages done when the part has four or more.
template <class Gather>
void Combine(Points points, size_t first, size_t count, Points twiddles, const Gather& gather) {
    if (std::countr_zero(count) % 2 != 0) {
        Combine(points, first, count / 2, twiddles, gather);
        Combine(points, first + count / 2, count / 2, twiddles, gather);
        JoinHalves(points + first, count / 2, twiddles);
    } else if (count > kCacheBlock) {
        for (size_t part = first; part < first + count; part += count / 4) {
            Combine(points, part, count / 4, twiddles, gather);
        }
        JoinFours(points + first, count, count / 4, twiddles);
    } else {
        gather(first, count);
        for (size_t quarter = count >= 4 ? 4 : 1; quarter < count; quarter *= 4) {
            JoinFours(points + first, count, quarter, twiddles);
        }
    }
}

/// Four doubles, which take one register where the processor has 256-bit vectors and two where it has not.
using Lanes = double __attribute__((vector_size(32)));
using LaneOrder = int64_t __attribute__((vector_size(32)));

[[gnu::always_inline]] inline Lanes LoadLanes(const double* from) {
    Lanes lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}

[[gnu::always_inline]] inline Lanes Reversed(Lanes lanes) {
    return __builtin_shuffle(lanes, LaneOrder{3, 2, 1, 0});
}

/// Stores four bins from their real and imaginary parts.
[[gnu::always_inline]] inline void StoreBins(std::complex<double>* bins, Lanes re, Lanes im) {
    const Lanes first = __builtin_shuffle(re, im, LaneOrder{0, 4, 1, 5});
    const Lanes second = __builtin_shuffle(re, im, LaneOrder{2, 6, 3, 7});
    // A complex number is laid out as an array of its two parts.
    double* const parts = reinterpret_cast<double*>(bins);
    std::memcpy(parts, &first, sizeof first);
    std::memcpy(parts + 4, &second, sizeof second);
}

/// Four bins k and their mirrors half - k, from points k and half - k and the factor of bin k.
struct BinPairs {
    Lanes re, im, mirrorRe, mirrorIm;
};

[[gnu::always_inline]] inline BinPairs SplitPairs(Lanes re, Lanes im, Lanes mirrorRe, Lanes mirrorIm, Lanes twiddleRe,
                                                  Lanes twiddleIm) {
    const Lanes evenRe = (re + mirrorRe) / 2, evenIm = (im - mirrorIm) / 2;
    const Lanes oddRe = (im + mirrorIm) / 2, oddIm = (mirrorRe - re) / 2;
    const Lanes turnedRe = oddRe * twiddleRe - oddIm * twiddleIm;
    const Lanes turnedIm = oddRe * twiddleIm + oddIm * twiddleRe;
    return {evenRe + turnedRe, evenIm + turnedIm, evenRe - turnedRe, turnedIm - evenIm};
}

/// Bins k to k + count of the real transform, and their mirrors half - k - count + 1 to half - k, from the complex
/// transform of the even and odd values as parts of `half` points. `low` is point k, and point half - k - i lies at
/// `high[count - 1 - i]`; `twiddles` is the factor of bin k. Bin k + i goes to `lowBins[i]` and its mirror to
/// `highBins[count - 1 - i]`, so that both lists run upwards.
// The resolver of a clone runs while the library is being loaded, before ThreadSanitizer's runtime is ready.
#if defined(__x86_64__) && !defined(__SANITIZE_THREAD__)
[[gnu::target_clones("avx2", "default")]]
#endif
void SplitBins(Points low, Points high, Points twiddles, size_t count, std::complex<double>* lowBins,
               std::complex<double>* highBins) {
    size_t i = 0;
    // Four bins at a time: the mirrors of bins i to i + 3 are the four points before `mirror` + 4, in reverse.
    for (; i + 4 <= count; i += 4) {
        const size_t mirror = count - 4 - i;
        const BinPairs bins =
            SplitPairs(LoadLanes(low.re + i), LoadLanes(low.im + i), Reversed(LoadLanes(high.re + mirror)),
                       Reversed(LoadLanes(high.im + mirror)), LoadLanes(twiddles.re + i), LoadLanes(twiddles.im + i));
        StoreBins(lowBins + i, bins.re, bins.im);
        StoreBins(highBins + mirror, Reversed(bins.mirrorRe), Reversed(bins.mirrorIm));
    }
    // The last few in lanes of their own.
    Lanes re{}, im{}, mirrorRe{}, mirrorIm{}, twiddleRe{}, twiddleIm{};
    const size_t rest = count - i;
    for (size_t lane = 0; lane < rest; ++lane) {
        const size_t mirror = count - 1 - i - lane;
        re[lane] = low.re[i + lane];
        im[lane] = low.im[i + lane];
        mirrorRe[lane] = high.re[mirror];
        mirrorIm[lane] = high.im[mirror];
        twiddleRe[lane] = twiddles.re[i + lane];
        twiddleIm[lane] = twiddles.im[i + lane];
    }
    const BinPairs bins = SplitPairs(re, im, mirrorRe, mirrorIm, twiddleRe, twiddleIm);
    for (size_t lane = 0; lane < rest; ++lane) {
        lowBins[i + lane] = {bins.re[lane], bins.im[lane]};
        highBins[count - 1 - i - lane] = {bins.mirrorRe[lane], bins.mirrorIm[lane]};
    }
}

/// All bins of the finished transform of `half` points, handed on in pieces that stay in the first-level cache while
/// the sink reads them.
void SplitAll(Points points, size_t half, Points twiddles, const RealFft::BinSink& sink) {
    constexpr size_t kPiece = 512;
    alignas(64) std::array<std::complex<double>, kPiece> low, high;
    const Points factors = twiddles + half;
    const std::complex<double> ends[] = {points.re[0] + points.im[0], points.re[0] - points.im[0]};
    sink(0, {ends, 1});
    sink(half, {ends + 1, 1});
    if (half >= 2) {
        // Bin N/4 is its own mirror, and has the value that the mirror's formula gives.
        const Points middle = points + half / 2;
        SplitBins(middle, middle, factors + half / 2, 1, low.data(), high.data());
        sink(half / 2, {high.data(), 1});
    }
    for (size_t k = 1; k < half / 2; k += kPiece) {
        const size_t count = std::min(kPiece, half / 2 - k);
        const size_t mirror = half - k - count + 1;
        SplitBins(points + k, points + mirror, factors + k, count, low.data(), high.data());
        sink(k, {low.data(), count});
        sink(mirror, {high.data(), count});
    }
}

/// `ordered[i] = items[reversal[i]]`, with `reversal` as MakeBitReversalTable gives it. In tiles of 32 by 32 items
/// for long lists, so that each row of a tile is read, and written, in one go: an item's neighbours in one list are
/// far apart in the other.
template <class Item>
void BitReverse(std::span<const Item> items, std::span<Item> ordered, std::span<const int32_t> reversal) {
    constexpr size_t kSide = 32, kSideBits = 5;
    const size_t count = items.size();
    if (count < kSide * kSide) {
        for (size_t i = 0; i < count; ++i) {
            ordered[i] = items[reversal[i]];
        }
        return;
    }
    // Item (high, middle, low) of `ordered`, its bits split so, is item (reversed low, reversed middle, reversed high)
    // of `items`.
    const size_t highShift = std::countr_zero(count) - kSideBits;
    std::array<size_t, kSide> reversedSide;
    for (size_t i = 0; i < kSide; ++i) {
        reversedSide[i] = static_cast<size_t>(reversal[i]) >> highShift;
    }
    std::array<std::array<Item, kSide>, kSide> tile;
    for (size_t middle = 0; middle < size_t{1} << highShift; middle += kSide) {
        const size_t reversedMiddle = reversal[middle];
        for (size_t row = 0; row < kSide; ++row) {
            std::copy_n(items.begin() + static_cast<ptrdiff_t>((row << highShift) | reversedMiddle), kSide,
                        tile[row].begin());
        }
        for (size_t high = 0; high < kSide; ++high) {
            Item* const to = ordered.data() + ((high << highShift) | middle);
            for (size_t low = 0; low < kSide; ++low) {
                to[low] = tile[reversedSide[low]][reversedSide[high]];
            }
        }
    }
}

}  // namespace

std::vector<int32_t> MakeBitReversalTable(size_t length) {
    std::vector<int32_t> table(length);
    for (size_t i = 1; i < length; ++i) {
        table[i] = static_cast<int32_t>(table[i / 2] / 2 + (i % 2) * (length / 2));
    }
    return table;
}

RealFft::RealFft(size_t length) : m_half(length / 2), m_bitReversal(MakeBitReversalTable(length / 2)) {
    // Lists start at a page, a quarter of a page further on each, and at a cache line.
    constexpr size_t kPage = 4096 / sizeof(double), kLine = 64 / sizeof(double);
    const size_t sizes[] = {m_half, m_half, length, length};
    size_t next = 0;
    for (size_t list = 0; list < m_starts.size(); ++list) {
        m_starts[list] = (next + kPage - 1) / kPage * kPage + list * kPage / 4;
        next = m_starts[list] + sizes[list];
    }
    m_store.resize(next + kLine);
    const size_t misalignment = reinterpret_cast<uintptr_t>(m_store.data()) / sizeof(double) % kLine;
    for (size_t& start : m_starts) {
        start += (kLine - misalignment) % kLine;
    }
    const Lists parts = Parts();
    for (size_t half = 1; half < length; half *= 2) {
        for (size_t j = 0; j < half; ++j) {
            const double angle = -std::numbers::pi * static_cast<double>(j) / static_cast<double>(half);
            parts.twiddleRe[half + j] = std::cos(angle);
            parts.twiddleIm[half + j] = std::sin(angle);
        }
    }
}

RealFft::Lists RealFft::Parts() {
    double* const store = m_store.data();
    return {store + m_starts[0], store + m_starts[1], store + m_starts[2], store + m_starts[3]};
}

template <class PointAt>
void RealFft::GatherAndFinish(PointAt pointAt, const BinSink& sink) {
    const size_t half = m_half;
    const Lists parts = Parts();
    const Points points{parts.re, parts.im};
    const Points twiddles{parts.twiddleRe, parts.twiddleIm};
    const auto at = [&](size_t i) {
        const auto [re, im] = pointAt(i);
        return Point{re, im};
    };
    // Each part is gathered as it is transformed, and each four neighbours take their first two stages as soon as they
    // are gathered, while they are in registers.
    const auto gather = [&](size_t first, size_t count) {
        if (count < 4) {
            for (size_t i = first; i < first + count; ++i) {
                points.Set(i, at(i));
            }
            return;
        }
        const Point inner = twiddles[1], outer = twiddles[2];
        for (size_t i = first; i < first + count; i += 4) {
            const Four joined = JoinFour(at(i), at(i + 1), at(i + 2), at(i + 3), inner, outer);
            points.Set(i, joined.a);
            points.Set(i + 1, joined.b);
            points.Set(i + 2, joined.c);
            points.Set(i + 3, joined.d);
        }
    };
    Combine(points, 0, half, twiddles, gather);
    SplitAll(points, half, twiddles, sink);
}

std::span<const std::complex<double>> RealFft::Collect(const std::function<void(const BinSink&)>& transform) {
    m_bins.resize(m_half + 1);
    transform([&](size_t first, std::span<const std::complex<double>> bins) {
        std::ranges::copy(bins, m_bins.begin() + static_cast<ptrdiff_t>(first));
    });
    return m_bins;
}

void RealFft::Transform(std::span<const double> values, const BinSink& sink) {
    // Even and odd values become the real and imaginary parts of one complex transform of half the length.
    GatherAndFinish(
        [&](size_t i) {
            const size_t from = 2 * static_cast<size_t>(m_bitReversal[i]);
            return std::pair(values[from], values[from + 1]);
        },
        sink);
}

std::span<const std::complex<double>> RealFft::Transform(std::span<const double> values) {
    return Collect([&](const BinSink& sink) { Transform(values, sink); });
}

std::vector<double> RealFft::GatherOrder(std::span<const double> weights) const {
    using Pair = std::array<double, 2>;
    std::vector<double> ordered(weights.size());
    BitReverse<Pair>({reinterpret_cast<const Pair*>(weights.data()), m_half},
                     {reinterpret_cast<Pair*>(ordered.data()), m_half}, m_bitReversal);
    return ordered;
}

template <class Code>
void RealFft::TransformProducts(std::span<const Code> codes, int lowestCode, std::span<const double> volts,
                                std::span<const double> orderedWeights, const BinSink& sink) {
    // The codes are small, so they are put in the order of the gather first, which reads whole cache lines, and the
    // gather then reads them in a row with the weights.
    using Pair = std::array<Code, 2>;
    std::vector<Pair>& pairs = std::get<std::vector<Pair>>(m_orderedPairs);
    pairs.resize(m_half);
    BitReverse<Pair>({reinterpret_cast<const Pair*>(codes.data()), m_half}, pairs, m_bitReversal);
    const double* const voltsByCode = volts.data() - lowestCode;
    GatherAndFinish(
        [&](size_t i) {
            return std::pair(voltsByCode[pairs[i][0]] * orderedWeights[2 * i],
                             voltsByCode[pairs[i][1]] * orderedWeights[2 * i + 1]);
        },
        sink);
}

template <class Code>
std::span<const std::complex<double>> RealFft::TransformProducts(std::span<const Code> codes, int lowestCode,
                                                                 std::span<const double> volts,
                                                                 std::span<const double> orderedWeights) {
    return Collect([&](const BinSink& sink) { TransformProducts(codes, lowestCode, volts, orderedWeights, sink); });
}

template void RealFft::TransformProducts(std::span<const uint8_t>, int, std::span<const double>,
                                         std::span<const double>, const BinSink&);
template void RealFft::TransformProducts(std::span<const int32_t>, int, std::span<const double>,
                                         std::span<const double>, const BinSink&);
template std::span<const std::complex<double>> RealFft::TransformProducts(std::span<const uint8_t>, int,
                                                                          std::span<const double>,
                                                                          std::span<const double>);
template std::span<const std::complex<double>> RealFft::TransformProducts(std::span<const int32_t>, int,
                                                                          std::span<const double>,
                                                                          std::span<const double>);
