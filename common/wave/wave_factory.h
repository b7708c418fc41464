#pragma once

#include <memory>

#include "common/wave/analog_waves.h"
#include "common/wave/logic_waves.h"

/// The accessor for an analog channel, chosen by its data type. Never null: a channel that is off,
/// unknown or not in the frame gives an accessor without samples.
std::unique_ptr<WaveBase> CreateWave(const WAVE_DATA& frame, int channel);

/// A MathWave (kDataTypeMath) or FFTWave (kDataTypeFft) over a result's source channel; null for any
/// other kind. The caller then appends the result.
std::unique_ptr<WaveBase> CreateResultWave(const WAVE_DATA& frame, int channel, int kind);

std::unique_ptr<LaWaveBase> createLaChWave(const WAVE_DATA& frame, int bit);
std::unique_ptr<LaBusWaveBase> createLaBusWave(const WAVE_DATA& frame, const QList<int>& bits);
