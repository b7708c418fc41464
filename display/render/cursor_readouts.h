#pragma once

#include <QString>

#include "common/frame/wave_data.h"
#include "common/panel/ctrl_panel_param.h"

/// Where a time cursor crosses its group's trace.
struct CursorCrossing {
    double level = 0;       ///< divisions above the centre line
    double labelLevel = 0;  ///< follows `level` in steps, so that the box does not jitter with noise
    QString text;           ///< empty when there is no trace
};

struct CursorReadout {
    int source = 0;  ///< the channel measured
    std::array<CursorCrossing, 2> crossings;
};

using CursorReadouts = PerCursorGroup<CursorReadout>;

/// Brings the readouts of a row up to date. A group that the row does not show keeps its readout.
void CalcCursorAndWaveIntcPosAndValue(const WAVE_DATA& frame, const CtrlPanelParam& panel, int row,
                                      CursorReadouts& readouts);

/// The channel whose scale stands for a row: the current one, else the first that the row shows.
int LeadingChannelOfRow(const CtrlPanelParam& panel, int row);
