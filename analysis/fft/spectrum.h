#pragma once

#include <complex>
#include <span>

#include "common/analysis/fft_settings.h"
#include "common/analysis/wave_cal_data.h"

/// Bins 0 to N/2 of a transform of N values in a vertical scale; nothing for a number that is no scale.
QVector<double> ScaleSpectrum(std::span<const std::complex<double>> bins, FftScale scale, double divisor);
/// The same into `values`, which is as long as `bins`; false, and `values` untouched, for a number that is no scale.
bool ScaleSpectrum(std::span<const std::complex<double>> bins, FftScale scale, double divisor,
                   std::span<double> values);
/// The same for `bins`, a piece of the `binCount` bins of one transform that begins at bin `firstBin`.
bool ScaleSpectrum(std::span<const std::complex<double>> bins, size_t firstBin, size_t binCount, FftScale scale,
                   double divisor, std::span<double> values);

/// Fills the peak lists of `spectrum` with its `maxPeaks` highest local maxima, leaving out bin 0.
void FindPeaks(WAVE_CAL_DATA& spectrum, int maxPeaks);
