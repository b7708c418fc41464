#pragma once

#include <optional>

#include <QList>

#include "common/analysis/fft_settings.h"
#include "common/analysis/wave_cal_data.h"

/// The span, in millihertz from 0, that shows where a spectrum has its energy: a step of 1, 2 and 5 above the
/// frequency below which nearly all of its power lies, which stands at most 40 % of the way across. None for a phase, a
/// flat or an empty spectrum, and for one whose energy reaches the top of the default span anyway.
std::optional<int64_t> EnergySpanMillihertz(const WAVE_CAL_DATA& spectrum, FftScale scale, double sampleRate);

/// Zooms each spectrum that has just been switched on, with the default span, to where its energy lies, once its
/// first result has come: the default half a megahertz would show a low signal's peak at the left edge. A span that
/// the user has chosen, or that a file brought, stays.
class SpectrumSpanFit {
public:
    SpectrumSpanFit() = default;
    /// The spectrums that are on already were switched on before.
    explicit SpectrumSpanFit(const _FFT_SETTINGS& settings) { Remember(settings); }

    /// Called with every change of the settings or the results. Applies the spans that are due to `settings` and
    /// returns whether it changed any. With `hold` it only notes what was switched on: a settings dialog that is open
    /// would give the span that it shows back.
    bool Update(_FFT_SETTINGS& settings, const QList<WAVE_CAL_DATA>& results, double sampleRate, bool hold = false);

private:
    void Remember(const _FFT_SETTINGS& settings);

    QList<bool> m_wasOn;
    QList<int> m_due;
};
