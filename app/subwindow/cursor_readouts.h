#pragma once

#include "display/paint_setting.h"

/// The lines at the top of a display row: for each cursor group shown there, where its time and amplitude cursors
/// stand and how far apart they are.
QList<CursorReadoutLine> CursorReadouts(const CtrlPanelParam& panel, int row);
