#pragma once

#include <memory>
#include <span>

#include "common/decode/bus_decode_cfg.h"
#include "common/decode/wfm_list.h"
#include "common/frame/wave_data.h"
#include "platform/export.h"

/// The changes of the frame's 16 logic channels, timed by its logic sample rate; null when it has no logic data.
OSQ_EXPORT std::unique_ptr<WFM_LIST> BuildLogicWaveList(const WAVE_DATA& frame);

/// The changes of some analog channels against the thresholds of `entry`, with a hysteresis of 5 codes either way.
/// Channel k becomes bit k. Null when the frame is incomplete or one of the channels is off, missing or above 15.
OSQ_EXPORT std::unique_ptr<WFM_LIST> BuildAnalogWaveList(const WAVE_DATA& frame, const _BUS_DECODE_CFG& entry,
                                                         std::span<const int> channels);
