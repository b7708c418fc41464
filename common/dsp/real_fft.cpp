#include "common/dsp/real_fft.h"

#include <cmath>
#include <numbers>

namespace {

/// Blocks of up to this many points fit the first-level cache, and are finished stage by stage.
constexpr size_t kCacheBlock = 1024;

void Butterflies(double* __restrict lowRe, double* __restrict lowIm, double* __restrict highRe,
                 double* __restrict highIm, const double* twiddleRe, const double* twiddleIm, size_t count) {
    for (size_t j = 0; j < count; ++j) {
        const double re = highRe[j] * twiddleRe[j] - highIm[j] * twiddleIm[j];
        const double im = highRe[j] * twiddleIm[j] + highIm[j] * twiddleRe[j];
        highRe[j] = lowRe[j] - re;
        highIm[j] = lowIm[j] - im;
        lowRe[j] += re;
        lowIm[j] += im;
    }
}

/// The first two stages of four points, whose factors 1 and -i need no multiplication.
void FirstTwoStages(double* re, double* im) {
    const double sumRe0 = re[0] + re[1], diffRe0 = re[0] - re[1], sumRe1 = re[2] + re[3], diffRe1 = re[2] - re[3];
    const double sumIm0 = im[0] + im[1], diffIm0 = im[0] - im[1], sumIm1 = im[2] + im[3], diffIm1 = im[2] - im[3];
    re[0] = sumRe0 + sumRe1;
    im[0] = sumIm0 + sumIm1;
    re[1] = diffRe0 + diffIm1;
    im[1] = diffIm0 - diffRe1;
    re[2] = sumRe0 - sumRe1;
    im[2] = sumIm0 - sumIm1;
    re[3] = diffRe0 - diffIm1;
    im[3] = diffIm0 + diffRe1;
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

std::span<const std::complex<double>> RealFft::Transform(std::span<const double> values) {
    // Even and odd values become the real and imaginary parts of one complex transform of half the length.
    const size_t half = m_re.size();
    for (size_t i = 0; i < half; ++i) {
        const size_t from = 2 * static_cast<size_t>(m_bitReversal[i]);
        m_re[i] = values[from];
        m_im[i] = values[from + 1];
    }
    Combine(0, half);

    m_bins[0] = m_re[0] + m_im[0];
    m_bins[half] = m_re[0] - m_im[0];
    for (size_t k = 1; k <= half / 2; ++k) {
        const size_t mirror = half - k;
        const double evenRe = (m_re[k] + m_re[mirror]) / 2, evenIm = (m_im[k] - m_im[mirror]) / 2;
        const double oddRe = (m_im[k] + m_im[mirror]) / 2, oddIm = (m_re[mirror] - m_re[k]) / 2;
        const double turnedRe = oddRe * m_twiddleRe[half + k] - oddIm * m_twiddleIm[half + k];
        const double turnedIm = oddRe * m_twiddleIm[half + k] + oddIm * m_twiddleRe[half + k];
        m_bins[k] = {evenRe + turnedRe, evenIm + turnedIm};
        m_bins[mirror] = {evenRe - turnedRe, turnedIm - evenIm};
    }
    return m_bins;
}

// Depth first, so that each half is finished while it is still in the cache.
void RealFft::Combine(size_t first, size_t count) {
    if (count > kCacheBlock) {
        Combine(first, count / 2);
        Combine(first + count / 2, count / 2);
        Stage(first, count, count / 2);
        return;
    }
    size_t half = 1;
    if (count >= 4) {
        for (size_t block = first; block < first + count; block += 4) {
            FirstTwoStages(&m_re[block], &m_im[block]);
        }
        half = 4;
    }
    for (; half < count; half *= 2) {
        Stage(first, count, half);
    }
}

void RealFft::Stage(size_t first, size_t count, size_t half) {
    for (size_t low = first; low < first + count; low += 2 * half) {
        Butterflies(&m_re[low], &m_im[low], &m_re[low + half], &m_im[low + half], &m_twiddleRe[half],
                    &m_twiddleIm[half], half);
    }
}
