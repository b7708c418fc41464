#include "common/dsp/real_fft.h"

#include <bit>
#include <cmath>
#include <numbers>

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

/// Transforms points that lie in bit-reversed order. Depth first, so that each part is finished while it is still in
/// the cache. With `pairsJoined`, each four neighbouring points have had their first two stages already.
void Combine(Points points, size_t count, Points twiddles, bool pairsJoined) {
    if (std::countr_zero(count) % 2 != 0) {
        Combine(points, count / 2, twiddles, pairsJoined);
        Combine(points + count / 2, count / 2, twiddles, pairsJoined);
        JoinHalves(points, count / 2, twiddles);
    } else if (count > kCacheBlock) {
        for (size_t first = 0; first < count; first += count / 4) {
            Combine(points + first, count / 4, twiddles, pairsJoined);
        }
        JoinFours(points, count, count / 4, twiddles);
    } else {
        for (size_t quarter = pairsJoined ? 4 : 1; quarter < count; quarter *= 4) {
            JoinFours(points, count, quarter, twiddles);
        }
    }
}

/// Turns the complex transform of the even and odd values, as parts of `half` points, into bins 0 to `half`.
#if defined(__x86_64__) && !defined(__SANITIZE_THREAD__)
[[gnu::target_clones("avx2", "default")]]
#endif
void SplitBins(Points points, size_t half, Points twiddles, std::complex<double>* bins) {
    const double* const re = points.re;
    const double* const im = points.im;
    const double* const twiddleRe = twiddles.re + half;
    const double* const twiddleIm = twiddles.im + half;
    bins[0] = re[0] + im[0];
    bins[half] = re[0] - im[0];
#pragma GCC ivdep
    for (size_t k = 1; k <= half / 2; ++k) {
        const size_t mirror = half - k;
        const double evenRe = (re[k] + re[mirror]) / 2, evenIm = (im[k] - im[mirror]) / 2;
        const double oddRe = (im[k] + im[mirror]) / 2, oddIm = (re[mirror] - re[k]) / 2;
        const double turnedRe = oddRe * twiddleRe[k] - oddIm * twiddleIm[k];
        const double turnedIm = oddRe * twiddleIm[k] + oddIm * twiddleRe[k];
        bins[k] = {evenRe + turnedRe, evenIm + turnedIm};
        bins[mirror] = {evenRe - turnedRe, turnedIm - evenIm};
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

RealFft::RealFft(size_t length)
    : m_bitReversal(MakeBitReversalTable(length / 2)),
      m_twiddleRe(length),
      m_twiddleIm(length),
      m_re(length / 2),
      m_im(length / 2),
      m_bins(length / 2 + 1) {
    for (size_t half = 1; half < length; half *= 2) {
        for (size_t j = 0; j < half; ++j) {
            const double angle = -std::numbers::pi * static_cast<double>(j) / static_cast<double>(half);
            m_twiddleRe[half + j] = std::cos(angle);
            m_twiddleIm[half + j] = std::sin(angle);
        }
    }
}

template <class PointAt>
std::span<const std::complex<double>> RealFft::GatherAndFinish(PointAt pointAt) {
    const size_t half = m_re.size();
    const Points points{m_re.data(), m_im.data()};
    const Points twiddles{m_twiddleRe.data(), m_twiddleIm.data()};
    const auto at = [&](size_t i) {
        const auto [re, im] = pointAt(i);
        return Point{re, im};
    };
    // Each four neighbours take their first two stages as soon as they are gathered, while they are in registers.
    const bool pairsJoined = half >= 4;
    if (pairsJoined) {
        const Point inner = twiddles[1], outer = twiddles[2];
        for (size_t i = 0; i < half; i += 4) {
            const Four joined = JoinFour(at(i), at(i + 1), at(i + 2), at(i + 3), inner, outer);
            points.Set(i, joined.a);
            points.Set(i + 1, joined.b);
            points.Set(i + 2, joined.c);
            points.Set(i + 3, joined.d);
        }
    } else {
        for (size_t i = 0; i < half; ++i) {
            points.Set(i, at(i));
        }
    }
    Combine(points, half, twiddles, pairsJoined);

    SplitBins(points, half, twiddles, m_bins.data());
    return m_bins;
}

std::span<const std::complex<double>> RealFft::Transform(std::span<const double> values) {
    // Even and odd values become the real and imaginary parts of one complex transform of half the length.
    return GatherAndFinish([&](size_t i) {
        const size_t from = 2 * static_cast<size_t>(m_bitReversal[i]);
        return std::pair(values[from], values[from + 1]);
    });
}

std::vector<double> RealFft::GatherOrder(std::span<const double> weights) const {
    std::vector<double> ordered(weights.size());
    for (size_t i = 0; i < m_re.size(); ++i) {
        const size_t from = 2 * static_cast<size_t>(m_bitReversal[i]);
        ordered[2 * i] = weights[from];
        ordered[2 * i + 1] = weights[from + 1];
    }
    return ordered;
}

template <class Code>
std::span<const std::complex<double>> RealFft::TransformProducts(std::span<const Code> codes, int lowestCode,
                                                                 std::span<const double> volts,
                                                                 std::span<const double> orderedWeights) {
    const double* const voltsByCode = volts.data() - lowestCode;
    const Code* const code = codes.data();
    return GatherAndFinish([&](size_t i) {
        const size_t from = 2 * static_cast<size_t>(m_bitReversal[i]);
        return std::pair(voltsByCode[code[from]] * orderedWeights[2 * i],
                         voltsByCode[code[from + 1]] * orderedWeights[2 * i + 1]);
    });
}

template std::span<const std::complex<double>> RealFft::TransformProducts(std::span<const uint8_t>, int,
                                                                          std::span<const double>,
                                                                          std::span<const double>);
template std::span<const std::complex<double>> RealFft::TransformProducts(std::span<const int32_t>, int,
                                                                          std::span<const double>,
                                                                          std::span<const double>);
