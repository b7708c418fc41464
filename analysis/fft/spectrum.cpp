#include "analysis/fft/spectrum.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kLoadOhms = 50;
constexpr double kMilliwattsPerWatt = 1000;

using Bin = std::complex<double>;

template <typename Convert>
bool ConvertBins(std::span<const Bin> bins, std::span<double> values, Convert convert) {
    std::ranges::transform(bins, values.begin(), convert);
    return true;
}

}  // namespace

QVector<double> ScaleSpectrum(std::span<const Bin> bins, FftScale scale, double divisor) {
    QVector<double> values(static_cast<int>(bins.size()));
    return ScaleSpectrum(bins, scale, divisor, values) ? values : QVector<double>();
}

bool ScaleSpectrum(std::span<const Bin> bins, FftScale scale, double divisor, std::span<double> values) {
    return ScaleSpectrum(bins, bins.size(), scale, divisor, values);
}

// The resolver of a clone runs while the library is being loaded, before ThreadSanitizer's runtime is ready.
#if defined(__x86_64__) && !defined(__SANITIZE_THREAD__)
[[gnu::target_clones("avx2", "default")]]
#endif
bool ScaleSpectrum(std::span<const Bin> bins, size_t binCount, FftScale scale, double divisor,
                   std::span<double> values) {
    const auto voltsSquared = [factor = std::pow(static_cast<double>(binCount - 1) * divisor, -2)](Bin bin) {
        return (bin.real() * bin.real() + bin.imag() * bin.imag()) * factor;
    };
    switch (scale) {
    case FftScale::LinearRms: return ConvertBins(bins, values, [&](Bin bin) { return std::sqrt(voltsSquared(bin)); });
    case FftScale::DbvRms:
        return ConvertBins(bins, values, [&](Bin bin) { return 10 * std::log10(voltsSquared(bin)); });
    case FftScale::DbmRms:
        return ConvertBins(bins, values, [&](Bin bin) {
            return 10 * std::log10(voltsSquared(bin) * (kMilliwattsPerWatt / kLoadOhms));
        });
    case FftScale::DegreePhase:
        return ConvertBins(bins, values, [](Bin bin) { return std::arg(bin) * 180 / std::numbers::pi; });
    }
    return false;
}

void FindPeaks(WAVE_CAL_DATA& spectrum, int maxPeaks) {
    const QVector<double>& values = spectrum.values;
    QVector<double>& peaks = spectrum.peakValues;
    int lowest = 0;
    for (int bin = 1; bin < values.size() && maxPeaks > 0; ++bin) {
        const double value = values[bin];
        if (!(value > values[bin - 1]) || (bin + 1 < values.size() && value < values[bin + 1])) {
            continue;
        }
        if (peaks.size() < maxPeaks) {
            peaks.append(value);
            spectrum.peakIndexes.append(bin);
        } else if (value > peaks[lowest]) {
            peaks[lowest] = value;
            spectrum.peakIndexes[lowest] = bin;
        } else {
            continue;
        }
        if (peaks.size() == maxPeaks) {
            lowest = static_cast<int>(std::ranges::min_element(peaks) - peaks.begin());
        }
    }
}
