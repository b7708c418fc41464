#include "common/dsp/window.h"

#include <cmath>
#include <numbers>
#include <numeric>

namespace {

using std::numbers::pi;

double Weight(FftWindow window, size_t i, size_t length) {
    const double position = static_cast<double>(i) / static_cast<double>(length - 1);
    const double x = 2 * pi * position;
    switch (window) {
    case FftWindow::Rectangular: return i >= length / 4 && i < 3 * length / 4 ? 1 : 0;
    case FftWindow::Blackman: return 0.42 - 0.5 * std::cos(x) + 0.08 * std::cos(2 * x);
    case FftWindow::Hann: return 0.5 - 0.5 * std::cos(x);
    case FftWindow::Hamming: return 0.54 - 0.46 * std::cos(x);
    case FftWindow::Harris:
        return 0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) - 0.01168 * std::cos(3 * x);
    case FftWindow::Triangular: return i <= (length - 1) / 2 ? 2 * position : 2 - 2 * position;
    case FftWindow::Cosine: return std::sin(pi * position);
    case FftWindow::Lanczos: {
        const double angle = x - pi;
        return angle == 0 ? 1 : std::sin(angle) / angle;
    }
    case FftWindow::Gaussian: {
        constexpr double kSigmasToEdge = 2.5;
        const auto half = static_cast<double>(length / 2);
        const double sigmas = (static_cast<double>(i) - half) * kSigmasToEdge / half;
        return std::exp(-0.5 * sigmas * sigmas);
    }
    }
    return 0;
}

}  // namespace

std::vector<double> MakeWindow(FftWindow window, size_t length) {
    std::vector<double> weights(length);
    for (size_t i = 0; i < length; ++i) {
        weights[i] = Weight(window, i, length);
    }
    return weights;
}

double SpectrumDivisor(std::span<const double> weights) {
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    return std::numbers::sqrt2 * sum / static_cast<double>(weights.size());
}
