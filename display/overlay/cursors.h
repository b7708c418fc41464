#pragma once

#include "display/overlay/canvas.h"
#include "display/render/cursor_readouts.h"

/// The boxes for the values at two crossings: above and left of each, moved so that they lie inside `region` and apart.
std::array<QRect, 2> PlaceCursorBoxes(const std::array<QPoint, 2>& crossings, const std::array<QSize, 2>& textSizes,
                                      const QRect& region);

/// The host's lines as they are shown: with their group's number when they come from several groups.
QStringList CursorLineTexts(const QList<CursorReadoutLine>& lines);

/// The cursors of a row, the values where they cross the traces, and the host's measurement lines.
void DrawCursor(const Canvas& canvas, int row, const CursorReadouts& readouts);
