#include "common/wave/sinx_helper.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {

constexpr int kMinSpanSamples = 50;
constexpr int kSpans = 3;
constexpr int kLeadInSamples = 3;
constexpr int kHalfWidthSamples = 4;

/// The kernel at a distance of `points` / `factor` samples.
double Weight(int points, int factor) {
    const int reach = kHalfWidthSamples * factor - 1;
    if (points == 0)
        return 1;
    if (points > reach || points % factor == 0)
        return 0;
    const double angle = std::numbers::pi * points / factor;
    return 0.5 * (1 + std::cos(std::numbers::pi * points / reach)) * std::sin(angle) / angle;
}

int32_t ToPoint(double code) {
    return static_cast<int32_t>(code * SinX_Helper::kPointScale + 0.5);
}

}  // namespace

SinXKernel::SinXKernel(int factor) : m_factor(std::max(factor, 1)) {
    for (int phase = 0; phase < m_factor; ++phase) {
        for (int tap = 0; tap < kTaps; ++tap)
            m_weights.push_back(Weight(std::abs((tap - kTapsBefore) * m_factor - phase), m_factor));
    }
}

void SinXKernel::Normalise() {
    for (auto phase = m_weights.begin(); phase != m_weights.end(); phase += kTaps) {
        const double sum = std::accumulate(phase, phase + kTaps, 0.0);
        std::for_each(phase, phase + kTaps, [sum](double& weight) { weight /= sum; });
    }
}

double SinXKernel::At(const SampleView& samples, int64_t point) const {
    if (samples.Count() == 0)
        return 0;
    const int64_t phase = (point % m_factor + m_factor) % m_factor;
    const int64_t first = (point - phase) / m_factor - kTapsBefore;
    double sum = 0;
    for (int tap = 0; tap < kTaps; ++tap) {
        sum += m_weights[phase * kTaps + tap] * samples.At(std::clamp<int64_t>(first + tap, 0, samples.Count() - 1));
    }
    return sum;
}

int SinX_Helper::SpanSamples(IndexRange visible) {
    return static_cast<int>(std::clamp<int64_t>(visible.last - visible.first - 2, kMinSpanSamples, kScreenPoints));
}

int SinX_Helper::Factor(int n) {
    return std::max(kScreenPoints / std::max(n, 1), 1);
}

void SinX_Helper::Interpolate(const SampleView& samples, int64_t start, int n) {
    const int factor = Factor(n);
    const SinXKernel kernel(factor);
    m_points.assign(kPointCount, 0);
    for (int j = 0; j < kPointCount; ++j) {
        const int offset = kFirstScreenPoint + j;
        if (offset >= kLeadInSamples * factor && offset < int64_t{kSpans} * n * factor)
            m_points[j] = ToPoint(kernel.At(samples, start * factor + offset));
    }
}

void SinX_Helper::InterpolateFrom(const SampleView& samples, int64_t first, int n) {
    const int factor = Factor(n);
    const SinXKernel kernel(factor);
    m_points.resize(kPointCount);
    for (int j = 0; j < kPointCount; ++j)
        m_points[j] = ToPoint(kernel.At(samples, first * factor + j - kFirstScreenPoint));
}
