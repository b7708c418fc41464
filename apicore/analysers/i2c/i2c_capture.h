#pragma once

#include <span>

#include "apicore/analysers/common/line_samples.h"
#include "common/decode/bus_decode_cfg.h"
#include "common/validation/models/ev_i2c_struct.h"

namespace ev {

// The bus's part of the trigger buffer: its options, then its condition.
constexpr int kI2cTriggerOptionBytes = 26;
constexpr int kI2cTriggerConditionBytes = 144;

QByteArray EncodeI2cCondition(const EVI2C_TriggerBlock& trigger);

/// For the decoder "I2C" or "SMBus".
_BUS_DECODE_CFG MakeI2cDecodeEntry(const QString& decoder, std::span<const int> channels, int thresholdMv);

/// Moves each rise of SDA that comes up to 64 ns before a fall of SCL onto that fall: such a rise is the next bit,
/// sent early, and not a STOP.
void DelayEarlyDataRises(const LineEdges& clock, LineEdges& data, int64_t psPerSample);

}  // namespace ev
