#pragma once

#include <complex>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

/// Entry i is i with its log2(length) lowest bits in reverse order. `length` is a power of two.
std::vector<int32_t> MakeBitReversalTable(size_t length);

/// The forward transform X[k] = sum of x[n] e^(-2 pi i k n / N) of N real values, not normalised. It keeps its tables
/// and buffers, so make one for a length and use it for every frame, on one thread at a time.
class RealFft {
public:
    /// `length` is a power of two, at least 2.
    explicit RealFft(size_t length);

    size_t Length() const { return 2 * m_re.size(); }

    /// Takes Length() values and gives bins 0 to N/2, which stay valid until the next call.
    std::span<const std::complex<double>> Transform(std::span<const double> values);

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

private:
    /// Gathers point i of the complex transform from `pointAt(i)`, a pair of its parts, transforms the points and turns
    /// them into the bins.
    template <class PointAt>
    std::span<const std::complex<double>> GatherAndFinish(PointAt pointAt);

    std::vector<int32_t> m_bitReversal;
    /// Entry h + j is e^(-pi i j / h), for each power of two h: every stage reads its factors in a row.
    std::vector<double> m_twiddleRe, m_twiddleIm;
    /// Real and imaginary parts lie apart, so that the butterflies vectorise.
    std::vector<double> m_re, m_im;
    std::vector<std::complex<double>> m_bins;
};
