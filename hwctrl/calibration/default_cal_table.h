#pragma once

#include "hwctrl/calibration/cal_table.h"

enum class DefaultSource {
    Resource,     ///< a typical unit: good enough to work with
    Synthesized,  ///< a blank start for a full calibration: not fit for measuring
};

/// The table that stands in for a unit's own table of that index.
CalTable DefaultCalTable(int tableIndex, DefaultSource source = DefaultSource::Resource);
