#pragma once

#include "common/wave/wave_base.h"

/// A channel without samples.
class STD_Wave_Empty final : public WaveBase {};

/// Plain signed 16-bit samples, channel after channel. They have no time axis.
class STD_Wave_16Bit final : public WaveBase {
public:
    STD_Wave_16Bit(const WAVE_DATA& frame, int channel);
};

/// Packed instrument samples, with time counted from the trigger.
class RV7KWave final : public WaveBase {
public:
    RV7KWave(const WAVE_DATA& frame, int channel);
};

/// Packed instrument samples of a roll frame, the newest at the right edge of the screen.
class RV7KWaveRoll final : public WaveBase {
public:
    RV7KWaveRoll(const WAVE_DATA& frame, int channel);
};

/// A math result on the time axis of its source channel.
class MathWave final : public WaveBase {
public:
    MathWave(const WAVE_DATA& frame, int channel);
};

/// A spectrum result. The index is a bin and the "time" a frequency in Hz; the n values of a result
/// run from 0 Hz to half the sample rate. `entry` selects both the result and the FFT settings item.
class FFTWave final : public WaveBase {
public:
    FFTWave(const WAVE_DATA& frame, int channel);

    /// The bin at or below a frequency; n beyond the last one.
    double TimeToIndex(int64_t frequencyHz) const override;
    double IndexToTime(int64_t bin) const override;
    double PixelToIndex(const CtrlPanelParam& panel, int x, int entry, int width) const override;
    double IndexToPixel(const CtrlPanelParam& panel, double bin, int entry, int width) const override;

private:
    /// In Hz; 0 when the result has fewer than two values.
    double BinWidth(int entry) const;

    int64_t m_sampleRate;
};
