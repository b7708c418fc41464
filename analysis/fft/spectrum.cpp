#include "analysis/fft/spectrum.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kLoadOhms = 50;
constexpr double kMilliwattsPerWatt = 1000;

using Bin = std::complex<double>;

/// 10 log10(2), in dB.
constexpr double kHalfPowerDb = 3.0102999566398120;

template <typename Convert>
bool ConvertBins(std::span<const Bin> bins, std::span<double> values, Convert convert) {
    std::ranges::transform(bins, values.begin(), convert);
    return true;
}

// The resolver of a clone runs while the library is being loaded, before ThreadSanitizer's runtime is ready.
#if defined(__x86_64__) && !defined(__SANITIZE_THREAD__)
[[gnu::target_clones("avx2", "default")]]
#endif
bool ScaleBins(std::span<const Bin> bins, size_t binCount, FftScale scale, double divisor, std::span<double> values) {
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

}  // namespace

QVector<double> ScaleSpectrum(std::span<const Bin> bins, FftScale scale, double divisor) {
    QVector<double> values(static_cast<int>(bins.size()));
    return ScaleSpectrum(bins, scale, divisor, values) ? values : QVector<double>();
}

bool ScaleSpectrum(std::span<const Bin> bins, FftScale scale, double divisor, std::span<double> values) {
    return ScaleSpectrum(bins, 0, bins.size(), scale, divisor, values);
}

bool ScaleSpectrum(std::span<const Bin> bins, size_t firstBin, size_t binCount, FftScale scale, double divisor,
                   std::span<double> values) {
    if (!ScaleBins(bins, binCount, scale, divisor, values)) {
        return false;
    }
    // The divisor reads a sine's RMS from the bin that holds half of it, the other half being at the negative
    // frequency. Bin 0 holds a DC level whole, and a DC level is its own RMS: half the power of the rule.
    if (firstBin == 0 && !bins.empty()) {
        switch (scale) {
        case FftScale::LinearRms: values[0] /= std::numbers::sqrt2; break;
        case FftScale::DbvRms:
        case FftScale::DbmRms: values[0] -= kHalfPowerDb; break;
        case FftScale::DegreePhase: break;
        }
    }
    return true;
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
