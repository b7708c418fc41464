#pragma once

#include "common/frame/wave_data.h"
#include "common/wave/sample_view.h"

/// The unit of the stack that carries an analog channel.
int UnitOfChannel(const WAVE_DATA& frame, int channel);

/// Where a channel's samples lie in its unit's buffer, for code that rewrites them in place.
/// Meaningful for a channel that is on and has a packed data type.
SampleLayout AnalogLayout(const WAVE_DATA& frame, int channel);

/// The shown record of an analog channel; empty when the frame has no such samples.
SampleView AnalogSamples(const WAVE_DATA& frame, int channel);

/// The logic words of a frame, in the format that logic channel `bit` reports; empty when that
/// channel was not acquired.
SampleView LogicSamples(const WAVE_DATA& frame, int bit);
