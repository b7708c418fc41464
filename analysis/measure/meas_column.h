#pragma once

/// The values of a measurement, as remote queries number them.
enum class MeasColumn {
    Current,
    Average,
    Minimum,
    Maximum,
    Deviation,
    FrameCount = 6,
    ValueCount,  ///< in the table only
};
