#include "app/subwindow/spectrum_span.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kSampleRate = 10e6;
/// 100 Hz a bin up to 5 MHz.
constexpr int kBins = 50'001;

/// A sine's spectrum in volts: its peak and a little leakage into the bins beside it, over a floor of noise.
WAVE_CAL_DATA SineSpectrum(double hertz, FftScale scale = FftScale::LinearRms) {
    WAVE_CAL_DATA spectrum{.valid = true};
    const double bin = hertz / (kSampleRate / (2.0 * (kBins - 1)));
    for (int k = 0; k < kBins; ++k) {
        // Over all bins the noise holds some 5 % of the power.
        const double noise = 1e-3 * (0.5 + (k * 7919 % 100) / 100.0);
        const double volts = noise + 1.0 / (1 + 10 * std::abs(k - bin) * std::abs(k - bin));
        spectrum.values.append(scale == FftScale::LinearRms ? volts : 20 * std::log10(volts));
    }
    spectrum.values[0] = 3;  // DC, which says nothing of where the signal is
    return spectrum;
}

TEST(SpectrumSpan, HoldsTheEnergyInItsFirstHalf) {
    const struct {
        double hertz;
        FftScale scale;
        int64_t span;
    } cases[] = {{1e3, FftScale::LinearRms, 5'000'000},
                 {1e3, FftScale::DbvRms, 5'000'000},
                 {30e3, FftScale::LinearRms, 100'000'000},
                 {70e3, FftScale::DbmRms, 200'000'000}};
    for (const auto& [hertz, scale, span] : cases) {
        EXPECT_EQ(EnergySpanMillihertz(SineSpectrum(hertz, scale), scale, kSampleRate), span) << hertz;
    }
    // Energy up in the band, a phase, and nothing at all keep the default.
    EXPECT_EQ(EnergySpanMillihertz(SineSpectrum(400e3), FftScale::LinearRms, kSampleRate), std::nullopt);
    EXPECT_EQ(EnergySpanMillihertz(SineSpectrum(1e3), FftScale::DegreePhase, kSampleRate), std::nullopt);
    EXPECT_EQ(EnergySpanMillihertz(WAVE_CAL_DATA{.values = QVector<double>(kBins), .valid = true}, FftScale::LinearRms,
                                   kSampleRate),
              std::nullopt);
}

TEST(SpectrumSpan, ZoomsOnlyASpectrumJustSwitchedOnWithTheDefaultSpan) {
    _FFT_SETTINGS settings{{_OneFFTSettings(), _OneFFTSettings()}};
    SpectrumSpanFit fit(settings);
    const QList<WAVE_CAL_DATA> results{SineSpectrum(1e3), SineSpectrum(1e3)};

    settings.items[0].enabled = settings.items[1].enabled = true;
    settings.items[1].endFreq = 300'000'000;  // the user's own
    // Its first result is not in yet, and then its dialog is still open.
    EXPECT_FALSE(fit.Update(settings, {WAVE_CAL_DATA(), WAVE_CAL_DATA()}, kSampleRate));
    EXPECT_FALSE(fit.Update(settings, results, kSampleRate, true));
    EXPECT_TRUE(fit.Update(settings, results, kSampleRate));
    EXPECT_EQ(settings.items[0].endFreq, 5'000'000);
    EXPECT_EQ(settings.items[0].freqPerDiv, 500'000);
    EXPECT_EQ(settings.items[1].endFreq, 300'000'000);

    // Once only: back at the default while on, it stays there.
    settings.items[0] = {.enabled = true};
    EXPECT_FALSE(fit.Update(settings, results, kSampleRate));
    EXPECT_EQ(settings.items[0].endFreq, 500'000'000);

    // Already on when the tab began, as a file brings it.
    SpectrumSpanFit opened(settings);
    EXPECT_FALSE(opened.Update(settings, results, kSampleRate));
}

}  // namespace
