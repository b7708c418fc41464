#pragma once

#include <span>

#include "apicore/analysers/common/i2c_trigger_condition.h"
#include "apicore/analysers/common/line_samples.h"
#include "common/decode/bus_decode_cfg.h"
#include "common/validation/models/ev_i2c_struct.h"

namespace ev {

/// The engine's conditions, with the trigger's first.
QByteArray EncodeI2cCondition(const EVI2C_TriggerBlock& trigger);

/// For the decoder "I2C" or "SMBus".
_BUS_DECODE_CFG MakeI2cDecodeEntry(const QString& decoder, std::span<const int> channels, int thresholdMv);

/// Moves each rise of SDA that comes up to 64 ns before a fall of SCL onto that fall: such a rise is the next bit,
/// sent early, and not a STOP.
void DelayEarlyDataRises(const LineEdges& clock, LineEdges& data, int64_t psPerSample);

}  // namespace ev
