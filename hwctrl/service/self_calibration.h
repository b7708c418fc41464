#pragma once

#include "hwctrl/hw_types.h"

class RV7K_HW;

/// The outcome of a full calibration.
enum class FullCalResult {
    Done = 0,
    ZeroSearchFailed = 1,
    SlopeFailed = 2,
    GainFailed = 3,
    LanesFailed = 5,
    SecondZeroSearchFailed = 6,
    NoGenerator = 7,  ///< the library's own generator could not be opened, or the unit is not on USB
    NotStored = 8,
};

/// Measures the 8-, 12- and 14-bit tables anew with a generator at the inputs, through `callback` or, without one,
/// on VISA; the unit warms itself up between a cold and a hot pass, which takes minutes. Only a complete run changes
/// the tables, in the driver and in the calibration file.
FullCalResult FullCalibration(RV7K_HW& unit, GeneratorCallback callback);

/// Measures the lanes of the 8-bit ADC at the board's present temperature, without a generator, and keeps them in the
/// calibration file. An abort before the tables are stored keeps the old ones.
bool LaneCalibration(RV7K_HW& unit, const AbortFlag* abort);
