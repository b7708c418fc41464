#pragma once

#include <cstdint>

#include "common/frame/wave_data.h"

class CtrlPanelParam;

/// The stretch of time that the ten divisions of a screen show.
struct TimeWindow {
    TimeWindow(int64_t timeDivPs, int64_t positionPs) : timeDiv(timeDivPs), position(positionPs) {}
    /// Implicit: callers pass their control-panel record wherever a window is asked for.
    TimeWindow(const CtrlPanelParam& panel);  // NOLINT(google-explicit-constructor)

    /// Width of the screen in ps, never 0.
    double Span() const;
    /// Time at the left edge in ps from the trigger.
    double Left() const;

    int64_t timeDiv;   ///< ps per division
    int64_t position;  ///< horizontal position, ps
};

/// Sample indices, both inclusive. Empty when `last` is below `first`.
struct IndexRange {
    int64_t first = 0;
    int64_t last = -1;
    int64_t Count() const { return last - first + 1; }
    bool operator==(const IndexRange&) const = default;
};

/// The whole picoseconds between two samples, at least 1.
int64_t SamplePeriodPs(int64_t sampleRate);

/// A number of analog sample times as logic samples; the two rates are multiples of one another.
int64_t AnalogToLogicSamples(const WAVE_DATA& frame, int64_t analogSamples);

/// Converts between the sample index of a record, time and the horizontal screen position. Indices
/// that it returns are clamped to [0, count - 1], so they are -1 at most for an empty record.
///
/// A triggered record is anchored at its trigger; a roll record at its newest sample, which lies at
/// the right edge of the screen.
class TimeAxis {
public:
    /// An axis on which everything converts to 0.
    TimeAxis() = default;

    static TimeAxis Triggered(const WAVE_DATA& frame, int unit, int64_t count);
    static TimeAxis TriggeredLogic(const WAVE_DATA& frame, int64_t count);
    static TimeAxis Roll(const WAVE_DATA& frame, int64_t count);
    static TimeAxis RollLogic(const WAVE_DATA& frame, int64_t count);

    int64_t PeriodPs() const { return m_period; }

    double TimeToIndex(int64_t timePs) const;
    double IndexToTime(int64_t index) const;
    double PixelToIndex(TimeWindow window, int x, int width) const;
    double IndexToPixel(TimeWindow window, double index, int width) const;

    /// The sample under a time cursor. In roll the cursors count from the newest sample.
    double CursorToIndex(int64_t timePs) const;

    /// The samples on the screen and one more beyond each edge.
    IndexRange VisibleRange(TimeWindow window, int width) const;

private:
    enum class Anchor { None, Trigger, Newest };

    double Clamp(double index) const;

    Anchor m_anchor = Anchor::None;
    int64_t m_count = 0;
    int64_t m_period = 1;
    double m_exactPeriod = 1;  ///< roll only
    double m_zeroIndex = 0;    ///< the sample at the trigger
    double m_timeShift = 0;    ///< ps added to every sample's time
    double m_screenShift = 0;  ///< ps that put the exact level crossing under the trigger marker
    double m_position = 0;     ///< roll only: horizontal position at acquisition, ps
};
