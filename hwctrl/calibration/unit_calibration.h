#pragma once

#include <optional>

#include "hwctrl/calibration/cal_table.h"
#include "hwctrl/driver/unit_settings.h"

/// The front end of one channel as it is set now, at the board's temperature.
struct ChannelCalibration {
    double gain = 1.0;  ///< divisions per ADC code
    double slopeMv = 0.0;
    qint32 zeroCode = 0;
    double residual = 0.0;
};

/// A unit's tables, and the conversions between volts and codes that rest on them.
struct UnitCalibration {
    /// Starts with the default tables.
    UnitCalibration();

    CalTables tables;
    double boardCelsius = 25.0;

    /// Whether every gain is a normal number between -10 and 10.
    bool IsPlausible() const;

    /// Nothing when the channel's registers match no volt/div step or its entry has no usable gain.
    std::optional<ChannelCalibration> CalLookup(int channel, const RegisterImage& image) const;

    /// The 16-bit trigger level code of a voltage at the channel's input.
    quint32 LevelCode(const UnitSettings& settings, int channel, qint64 levelUv) const;
    /// The DAC code that moves the channel's trace up by that many divisions.
    quint32 OffsetCode(const UnitSettings& settings, int channel, double offsetDiv) const;
    /// The lane trims for the image's channels.
    quint64 LaneTrim(const RegisterImage& image) const;

    /// The conversion of the codes acquired with `image`; the nominal one when there is no calibration for it.
    CH_SCALE Scale(const ChannelSettings& settings, int channel, const RegisterImage& image) const;
};

/// The conversion of an ideal unit, whose codes span ten divisions.
CH_SCALE NominalScale(const ChannelSettings& settings, const RegisterImage& image);
