#pragma once

#include "hwctrl/calibration/unit_calibration.h"
#include "hwctrl/driver/unit_settings.h"

/// A `HwParam` id taken apart.
struct ParamId {
    /// Service ids are compared whole; of any other the low half is the parameter and two more bits the channel.
    explicit ParamId(quint32 id);

    quint32 parameter;
    int channel;
};

/// Stores one of the parameters that need no hardware, and returns its answer (see `HwParam`). Any other id, and a
/// value of the wrong kind or out of range, changes nothing and gives false.
bool ApplyParam(UnitSettings& settings, const UnitCalibration& calibration, ParamId id, const HwValue& value);
