#pragma once

#include "hwctrl/driver/register_image.h"
#include "hwctrl/driver/truncate.h"
#include "hwctrl/hw_types.h"

inline constexpr qint64 kPsPerSecond = 1'000'000'000'000;
inline constexpr double kUvPerVolt = 1e6;

struct ChannelSettings {
    double probeRatio = 1.0;
    qint64 voltDivUv = 1;  ///< at the probe tip
    double offsetDiv = 0.0;
    qint64 offsetTrim = 0;  ///< see `HwParam::kOffsetTrim`

    /// The volt/div at the instrument's input; rounded, as a fractional ratio makes the division inexact.
    qint64 InputVoltDivUv() const { return Truncate(std::round(voltDivUv / probeRatio)); }
};

/// Which calibration procedure, if any, owns the unit. They shorten the wait for a trigger.
enum class CalibrationMode { Off, Measuring, Rezeroing };

/// What a unit has been told. A plain value: the driver keeps one that the parameters edit and one that it last sent.
struct UnitSettings {
    RegisterImage image = RegisterImage::Initial();

    qint64 sampleRate = 1;
    qint64 laSampleRate = 1;
    qint64 recordLength = 10'000;
    qint64 timeDivPs = 0;
    qint64 horzPositionPs = 0;
    quint32 acqMode = 0;
    std::array<ChannelSettings, kChannelsPerUnit> channels;
    qint32 protocolCode = 0;  ///< the type id of the trigger, also of a plain one
    /// The levels of the trigger's inputs at the instrument's input, in µV, of which the level codes were made. A demo
    /// unit compares its signals with them.
    std::array<qint64, Reg::kTriggerInputs> triggerLevelUv{};

    int stackPosition = 0;
    bool externalClock = false;
    bool hurMode = false;
    bool laClockDebug = false;
    bool offsetByVolts = false;
    bool tempCompEnabled = true;
    CalibrationMode calibrationMode = CalibrationMode::Off;

    /// The next start writes the registers even if they are unchanged, and the next commit initialises the FPGA.
    bool reloadImage = false;
    /// The next start or commit loads the FPGA image anew.
    bool imageChoiceChanged = false;

    bool IsFollower() const { return stackPosition != 0; }
    qint64 SamplePeriodPs() const { return std::max<qint64>(kPsPerSecond / sampleRate, 1); }
};
