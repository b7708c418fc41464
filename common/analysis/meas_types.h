#pragma once

#include <cstdint>
#include <span>

#include <QString>

/// The automatic measurements. The numbers are stored in files and used by remote commands.
enum class MeasType : int32_t {
    None = -1,
    Frequency,
    Period,
    VMax,
    VMin,
    VHigh,
    VLow,
    Vpp,
    VAmplitude,
    VMid,
    VMean,
    Vrms,
    HighDuty,
    LowDuty,
    HighPeriod,
    LowPeriod,
    RiseTime,
    FallTime,
    PositiveOvershoot,
    NegativeOvershoot,
    CycleVrms,
    CycleVMean,
    Delay,
    RisePreshoot,
    FallPreshoot,
    Phase,
    EdgeCount,
    HighPulseCount,
    LowPulseCount,
    SlewRate,
};

constexpr int kMeasTypeCount = static_cast<int>(MeasType::SlewRate) + 1;

/// What a measurement's values are counted in. The numbers are stored in the result block.
enum class MeasUnit : int32_t {
    Count = -1,
    Level = 0,      ///< volts, or amperes behind a current probe
    Frequency = 2,  ///< hertz
    Time = 3,       ///< nanoseconds
    Percent = 4,
    Degrees = 5,
    SlewRate = 6,  ///< the item's slew level unit per its slew time unit
};

struct MeasTypeInfo {
    MeasType type;
    const char* shortName;  ///< names an item that has no name of its own
    const char* longName;   ///< shown in the dialogs
    MeasUnit unit;
    const char* picture;  ///< file name; see MeasPicturePath
};

/// All types, in the order of their numbers.
std::span<const MeasTypeInfo, kMeasTypeCount> MeasTypes();

/// Null for a number that is no type, as a damaged file can bring.
const MeasTypeInfo* FindMeasType(MeasType type);

/// These give an empty text, or MeasUnit::Count, for a number that is no type.
QString MeasShortName(MeasType type);
QString MeasLongName(MeasType type);
/// The long name in the user's language, for the lists and titles of the dialogs; items keep the English one.
QString MeasShownName(MeasType type);
QString MeasPicturePath(MeasType type);
MeasUnit MeasUnitOf(MeasType type);

constexpr bool HasTwoSources(MeasType type) {
    return type == MeasType::Delay || type == MeasType::Phase;
}

/// An entry of the picture lists from which a double click adds a measurement. Its picture is MeasPicturePath(type).
struct QuickMeasurement {
    MeasType type;
    const char* displayName;
};

std::span<const QuickMeasurement> QuickTimeMeasurements();
std::span<const QuickMeasurement> QuickVoltageMeasurements();
