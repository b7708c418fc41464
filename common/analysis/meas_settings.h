#pragma once

#include <array>
#include <cstdint>

#include <QList>
#include <QString>

#include "common/analysis/meas_types.h"

// The numbers of all enumerations here are stored in files.

/// Index into an item's level and level-unit triples.
enum MeasLevel { kHighLevel, kLowLevel, kMiddleLevel };

enum class MeasLevelUnit : int32_t {
    Fraction,  ///< of the span from base to top: 0.9 is 90 %
    Volts,
};

enum class MeasEdge : int32_t { Any, Falling, Rising };
enum class MeasDirection : int32_t { Next, Previous };
enum class SlewLevelUnit : int32_t { Volt, Millivolt, Microvolt };
enum class SlewTimeUnit : int32_t { Second, Millisecond, Microsecond, Nanosecond };

/// One configured measurement. Sample positions count from the first sample on screen.
struct _OneMeasureSettings {
    QString name;  ///< empty: the short name of the type
    bool rangeOn = false;
    int64_t rangeStart = -1;  ///< -1: the left edge of the screen
    int64_t rangeEnd = -1;    ///< exclusive; -1: the right edge of the screen
    bool refPosOn = false;    ///< off: the cycle nearest to the middle of the range is measured
    int64_t refPos = 0;
    int32_t source1 = -1;
    MeasType type = MeasType::None;
    bool useSource2 = false;
    int32_t source2 = -1;
    std::array<double, 3> level1{0.9, 0.1, 0.5};  ///< by MeasLevel
    std::array<double, 3> level2{0.9, 0.1, 0.5};
    std::array<MeasLevelUnit, 3> levelUnit1{};
    std::array<MeasLevelUnit, 3> levelUnit2{};
    MeasEdge edge1 = MeasEdge::Rising;
    MeasEdge edge2 = MeasEdge::Rising;
    int32_t edgePassCount = -1;  ///< Delay: edges of the second source to pass over; negative counts as 0
    MeasDirection edgeDirection = MeasDirection::Next;
    int32_t entireWaveform = 0;  ///< 1: the mean over every edge of the range; else one cycle
    SlewLevelUnit slewLevelUnit = SlewLevelUnit::Volt;
    SlewTimeUnit slewTimeUnit = SlewTimeUnit::Microsecond;

    bool MeasuresEveryEdge() const { return entireWaveform == 1; }

    bool operator==(const _OneMeasureSettings&) const = default;
};

/// True when the two differ at most in their names and slew units.
bool IsOnlyChangeName(const _OneMeasureSettings& a, const _OneMeasureSettings& b);

/// What has happened to an item since the measurement engine last saw the list.
enum class MeasItemState : int32_t {
    Unchanged,
    Added,
    Deleted,
    Modified,
    Restored,  ///< the list is rebuilt from these items, with the statistics of the saved result block
    ResetStatistics,
};

/// The measurement configuration. The two lists always have the same length.
struct MEAS_SETTINGS {
    QList<MeasItemState> itemState;
    QList<_OneMeasureSettings> items;
    // Stored in files and copied along; nothing reads them.
    bool spareFlag = false;
    int64_t spare1 = 1;
    int64_t spare2 = 0;

    void Append(const _OneMeasureSettings& item, MeasItemState state = MeasItemState::Added);

    /// The configuration once the engine has acted on it: deleted items are gone, the others unchanged.
    MEAS_SETTINGS Committed() const;

    bool operator==(const MEAS_SETTINGS&) const = default;
};
