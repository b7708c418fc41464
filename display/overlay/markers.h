#pragma once

#include "display/overlay/canvas.h"
#include "display/ref_ch_info.h"

// The tags and marks around a row that tie the traces to their inputs.

/// The ground markers of the analog channels, with their labels side by side where they would overlap.
void DrawGnd(const Canvas& canvas, int row);
void DrawGnd_Math(const Canvas& canvas, int row);
void DrawRefGnd(const Canvas& canvas, const QList<REF_CH_INFO>& references, int row);

/// The trigger levels at the right edge.
void DrawThreshold(const Canvas& canvas, int row);
void DrawTrigPos(const Canvas& canvas, int row);

/// The names in the label columns.
void DrawLaLabel(const Canvas& canvas, int row);
void DrawDecodeLabel(const Canvas& canvas, int row);
/// `room` less its bottom, up to the first logic or decode lanes that do not reach into its last line of text,
/// so that a text at the bottom of the row covers no lane; `room` itself when that leaves no line.
QRect AboveLanes(const Canvas& canvas, int row, const QRect& room);
