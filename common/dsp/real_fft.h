#pragma once

#include <array>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <tuple>
#include <vector>

/// Entry i is i with its log2(length) lowest bits in reverse order. `length` is a power of two.
std::vector<int32_t> MakeBitReversalTable(size_t length);

/// The forward transform X[k] = sum of x[n] e^(-2 pi i k n / N) of N real values, not normalised. It keeps its tables
/// and buffers, so make one for a length and use it for every frame, on one thread at a time.
class RealFft {
public:
    /// `length` is a power of two, at least 2.
    explicit RealFft(size_t length);

    size_t Length() const { return 2 * m_half; }

    /// Takes bins `first` on. The transform hands on bins 0 to N/2 in pieces, each once, in no set order, and each
    /// piece stays valid only during the call.
    using BinSink = std::function<void(size_t first, std::span<const std::complex<double>> bins)>;

    /// Takes Length() values and gives bins 0 to N/2, which stay valid until the next call.
    std::span<const std::complex<double>> Transform(std::span<const double> values);
    /// The same bins, handed to `sink` while they are still in the cache, without a list of them all.
    void Transform(std::span<const double> values, const BinSink& sink);

    /// Length() weights in the order in which TransformProducts reads them.
    std::vector<double> GatherOrder(std::span<const double> weights) const;

    /// The same bins as Transform of the values `volts[codes[n] - lowestCode] * weights[n]`, to the last bit, with
    /// `orderedWeights` as GatherOrder gave them. Each product is taken as it is gathered into bit-reversed order, so
    /// that no list of values is written and read again. `volts` holds every code of `codes`. Made for codes of 8 and
    /// 32 bits: the smaller the codes, the more of them the cache holds while they are gathered.
    template <class Code>
    std::span<const std::complex<double>> TransformProducts(std::span<const Code> codes, int lowestCode,
                                                            std::span<const double> volts,
                                                            std::span<const double> orderedWeights);
    /// The same bins, handed to `sink`.
    template <class Code>
    void TransformProducts(std::span<const Code> codes, int lowestCode, std::span<const double> volts,
                           std::span<const double> orderedWeights, const BinSink& sink);

private:
    /// Gathers point i of the complex transform from `pointAt(i)`, a pair of its parts, transforms the points and turns
    /// them into the bins.
    template <class PointAt>
    void GatherAndFinish(PointAt pointAt, const BinSink& sink);
    /// Runs `transform` with a sink that keeps the bins in `m_bins`.
    std::span<const std::complex<double>> Collect(const std::function<void(const BinSink&)>& transform);

    /// The points' real and imaginary parts, which lie apart so that the butterflies vectorise, and those of the
    /// twiddles. Entry h + j of the twiddles is e^(-pi i j / h), for each power of two h: every stage reads its factors
    /// in a row.
    struct Lists {
        double* re;
        double* im;
        double* twiddleRe;
        double* twiddleIm;
    };
    Lists Parts();

    size_t m_half;
    std::vector<int32_t> m_bitReversal;
    /// The four lists in one block, each from its own place in a page: a butterfly reads rows that lie a power of two
    /// apart in each list, which would otherwise all fall into the same few sets of the cache.
    std::vector<double> m_store;
    std::array<size_t, 4> m_starts{};
    /// The codes of TransformProducts by pairs, in the order of the gather.
    std::tuple<std::vector<std::array<uint8_t, 2>>, std::vector<std::array<int32_t, 2>>> m_orderedPairs;
    std::vector<std::complex<double>> m_bins;  ///< for the callers that take all bins at once
};
