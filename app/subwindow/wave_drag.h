#pragma once

#include "app/subwindow/screen_scale.h"
#include "app/subwindow/wave_hit_test.h"

/// What dragging a thing in the waveform view does to the settings. It works from the settings as they were at the
/// press, so rounding does not add up, and moves things in hundredths of a division, so they land on round values.
class WaveDrag {
public:
    /// `recordPs` is the duration of the record that the zoom strip shows.
    WaveDrag(const PAINT_SETTING& screen, const WaveHit& hit, double recordPs);

    /// Puts the thing `distance` pixels from where it was taken.
    ChangeMask Move(CtrlPanelParam& panel, QPoint distance) const;
    /// What is still to be done when the button is released after a move.
    ChangeMask Finish(const CtrlPanelParam& panel) const;
    /// Where a marker that stood at `start` divisions is after a vertical move.
    double MovedDivisions(double start, int dy) const;

private:
    qint64 RoundedTime(double ps) const;
    ChangeMask MoveTriggerLevel(CtrlPanelParam& panel, int dy) const;
    ChangeMask MoveTimeCursor(CtrlPanelParam& panel, int dx) const;
    ChangeMask MoveAmplitudeCursor(CtrlPanelParam& panel, int dy) const;
    ChangeMask MoveBlock(double& position, double start, int dy) const;

    WaveHit m_hit;
    CtrlPanelParam m_start;
    ScreenScale m_scale;
    double m_recordPs;
    qint64 m_startLevel = 0;  ///< Kept apart, since copies of the settings share their trigger objects.
};
