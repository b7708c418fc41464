#include "app/subwindow/spectrum_span.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/panel/panel_types.h"

namespace {

/// The share of the power, without the DC bin, that the span holds.
constexpr double kPowerShare = 0.99;
constexpr double kSpanOverEnergy = 2.5;
/// Noise in a bin rarely reaches ten times its median.
constexpr double kFloorOverMedian = 10;
constexpr int64_t kMillihertzPerHertz = 1000;
/// Of the default span, 0 to 500 kHz.
const _OneFFTSettings kDefaultItem;

double PowerOf(double value, FftScale scale) {
    switch (scale) {
    case FftScale::LinearRms: return value * value;
    case FftScale::DbvRms:
    case FftScale::DbmRms: return std::isfinite(value) ? std::pow(10.0, value / 10) : 0;
    case FftScale::DegreePhase: break;
    }
    return 0;
}

/// The least of 1, 2 and 5 times a power of ten that is at least `hertz`.
double StepAbove(double hertz) {
    const double decade = std::pow(10.0, std::floor(std::log10(hertz)));
    for (const double step : {1.0, 2.0, 5.0, 10.0}) {
        if (step * decade >= hertz) {
            return step * decade;
        }
    }
    return 10 * decade;
}

bool HasDefaultSpan(const _OneFFTSettings& item) {
    return item.startFreq == kDefaultItem.startFreq && item.endFreq == kDefaultItem.endFreq;
}

}  // namespace

std::optional<int64_t> EnergySpanMillihertz(const WAVE_CAL_DATA& spectrum, FftScale scale, double sampleRate) {
    const qsizetype bins = spectrum.values.size();
    if (!spectrum.valid || bins < 3 || scale == FftScale::DegreePhase || sampleRate <= 0) {
        return std::nullopt;
    }
    // Noise adds to every bin, and over many bins to more than the share that is left out; only what stands above
    // its floor, well above the median bin, counts.
    std::vector<double> powers;
    powers.reserve(bins - 1);
    for (qsizetype bin = 1; bin < bins; ++bin) {
        powers.push_back(PowerOf(spectrum.values[bin], scale));
    }
    std::vector<double> sorted = powers;
    std::ranges::nth_element(sorted, sorted.begin() + std::ssize(sorted) / 2);
    const double floor = kFloorOverMedian * sorted[sorted.size() / 2];
    const auto above = [floor](double power) { return std::max(power - floor, 0.0); };
    double total = 0;
    for (const double power : powers) {
        total += above(power);
    }
    if (!(total > 0) || !std::isfinite(total)) {
        return std::nullopt;
    }
    double held = 0;
    qsizetype last = 0;
    while (last < std::ssize(powers) && held < kPowerShare * total) {
        held += above(powers[last++]);
    }
    const double binHertz = sampleRate / (2.0 * static_cast<double>(bins - 1));
    // The frequency stands at most 40 % of the way across, and the span is at least ten bins wide.
    const double hertz = std::max(kSpanOverEnergy * static_cast<double>(last) * binHertz, 10 * binHertz);
    const auto span = static_cast<int64_t>(std::llround(StepAbove(hertz) * kMillihertzPerHertz));
    return span < kDefaultItem.endFreq ? std::optional(span) : std::nullopt;
}

void SpectrumSpanFit::Remember(const _FFT_SETTINGS& settings) {
    m_wasOn.clear();
    for (const _OneFFTSettings& item : settings.items) {
        m_wasOn.append(item.enabled);
    }
}

bool SpectrumSpanFit::Update(_FFT_SETTINGS& settings, const QList<WAVE_CAL_DATA>& results, double sampleRate,
                             bool hold) {
    for (int index = 0; index < settings.items.size(); ++index) {
        const _OneFFTSettings& item = settings.items[index];
        const bool switchedOn = item.enabled && !m_wasOn.value(index, false);
        if (switchedOn && HasDefaultSpan(item) && !m_due.contains(index)) {
            m_due.append(index);
        }
        if (!item.enabled || !HasDefaultSpan(item)) {
            m_due.removeAll(index);
        }
    }
    Remember(settings);

    bool changed = false;
    if (hold) {
        return changed;
    }
    for (qsizetype due = m_due.size() - 1; due >= 0; --due) {
        const int index = m_due[due];
        const WAVE_CAL_DATA result = results.value(index);
        if (!result.valid) {
            continue;
        }
        m_due.removeAt(due);
        _OneFFTSettings& item = settings.items[index];
        if (const std::optional<int64_t> span = EnergySpanMillihertz(result, item.scale, sampleRate)) {
            item.startFreq = 0;
            item.endFreq = *span;
            item.freqPerDiv = *span / kHorzDivisions;
            changed = true;
        }
    }
    return changed;
}
