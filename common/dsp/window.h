#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

/// The numbers are stored in files and taken by the device SDK.
enum class FftWindow : int32_t {
    Rectangular,  ///< ones over the middle half only
    Blackman,
    Hann,
    Hamming,
    Harris,
    Triangular,
    Cosine,
    Lanczos,
    Gaussian,
};

constexpr bool IsKnownWindow(FftWindow window) {
    return window >= FftWindow::Rectangular && window <= FftWindow::Gaussian;
}

/// The weights of a symmetric window of at least two points. Zeros for a number that is no window.
std::vector<double> MakeWindow(FftWindow window, size_t length);

/// The value by which spectrum levels are divided: the square root of 2 times the weights' mean, their coherent gain.
/// A sine on a bin centre then reads its RMS in every window.
double SpectrumDivisor(std::span<const double> weights);
