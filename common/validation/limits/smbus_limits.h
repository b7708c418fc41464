#pragma once

#include "common/validation/limits/limit_block.h"

/// `HighSpeed` may be stored, but is always read as `FastPlus`.
enum class SmbusSpeedMode : uint8_t { Standard, Fast, FastPlus, HighSpeed, Customized };

enum class SmbusVersion : uint8_t { V2_0, V3_0, V3_1, V3_3 };

/// The rows of `I2cTiming` up to `ValidAck`, then the two cumulative clock extensions.
constexpr int kSmbusTimingRows = 16;

namespace SmbusVoltage {
enum : int { Low, High, Max, Min, Count };
}

const LimitLayout& SmbusLimitLayout();

/// The standard's rows for version 3 at 3.3 V.
EvSpecRows SmbusSpecRows(SmbusSpeedMode mode);

/// Sets every row to the standard's limits for that version, with `highMaximumUv` as the top of the high level.
void WriteSmbusDefaultLimits(LimitBlock limits, SmbusSpeedMode mode, SmbusVersion version, int64_t highMaximumUv);

/// The rows of `SmbusSpecRows` adapted to a bus: the defaults of the limit page.
EvSpecRows UpdateSmbusDefaults(SmbusSpeedMode mode, SmbusVersion version, int64_t vddUv);

/// The other rows can hold limits, but are never enabled.
bool IsMeasuredSmbusRow(int group, int row);
void DisableUnmeasuredSmbusRows(LimitBlock limits);
