#pragma once

#include "app/subwindow/screen_model.h"
#include "common/frame/wave_data.h"

/// The times of a frame's first and last sample: of its analog channels, or, with `logic` or without analog ones, of
/// its logic channels. Empty for a frame without samples.
TimeRange RecordTimeRange(const WAVE_DATA& frame, bool logic = false);
