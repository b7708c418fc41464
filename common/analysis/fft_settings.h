#pragma once

#include <array>
#include <cstdint>

#include <QList>
#include <QString>
#include <QStringList>

#include "common/dsp/window.h"

/// The vertical scale of a spectrum. The numbers are stored in files.
enum class FftScale : int32_t { LinearRms, DbvRms, DbmRms, DegreePhase };

constexpr int kFftScaleCount = 4;

/// One spectrum trace.
struct _OneFFTSettings {
    QString name;
    int32_t source = -1;
    FftWindow window = FftWindow::Rectangular;
    FftScale scale = FftScale::LinearRms;
    bool enabled = false;
    int64_t spare1 = -1;
    int64_t spare2 = -1;
    /// One value for each FftScale, in millionths of V, dBV or dBm, and in whole degrees.
    std::array<int64_t, kFftScaleCount> refLevel{1'500'000, 1'000'000, 1'000'000, 180};
    std::array<int64_t, kFftScaleCount> scalePerDiv{250'000, 20'000'000, 20'000'000, 45};
    int64_t startFreq = 0;  ///< millihertz, as are the other frequencies
    int64_t endFreq = 500'000'000;
    int64_t spare3 = -1;
    int64_t centerFreq = -1;
    int64_t freqPerDiv = 50'000'000;
    bool peakOn = false;
    int32_t peakCount = 5;
    int32_t peakUnit = 2;  ///< index into FftLevelUnits(scale)

    /// `scale` as an index into the two arrays; 0 for a number that is no scale.
    int ScaleIndex() const {
        const int index = static_cast<int>(scale);
        return index >= 0 && index < kFftScaleCount ? index : 0;
    }

    bool operator==(const _OneFFTSettings&) const = default;
};

struct _FFT_SETTINGS {
    QList<_OneFFTSettings> items;  ///< item 0 is "FFT 1"

    bool operator==(const _FFT_SETTINGS&) const = default;
};

/// The names by FftWindow and by FftScale.
QStringList FftWindowNames();
QStringList FftScaleNames();

/// A scale's five units, from micro to mega; for the phase five degree signs. Empty for a number that is no scale.
QStringList FftLevelUnits(FftScale scale);
