#pragma once

#include "common/analysis/fft_settings.h"

/// The vertical scale of a spectrum, in the unit of its values: V, dBV, dBm or degrees.
class SpectrumScale {
public:
    explicit SpectrumScale(const _OneFFTSettings& item);

    /// The level of a horizontal grid line, 0 being the top one.
    double LevelOfLine(int line) const { return m_top - line * m_perDivision; }
    /// How many divisions below the top a level lies.
    double Divisions(double level) const { return (m_top - level) / m_perDivision; }
    QString Text(double level) const;

private:
    FftScale m_kind;
    double m_top;
    double m_perDivision;
};
