#pragma once

#include "display/overlay/canvas.h"

/// Draws the rounded label at the left of an information box, with small `marks` such as "AC" under its text, and
/// returns the room for the box's own text. The painter's pen is then `color`, made readable on the background.
QRect DrawBoxLabel(const Canvas& canvas, const QRect& box, const QColor& color, const QString& text,
                   const QStringList& marks = {});

/// The two text lines of that room.
QRect UpperLine(const QRect& room);
QRect LowerLine(const QRect& room);

/// The time/div and the horizontal position.
std::pair<QString, QString> HorizontalTexts(const CtrlPanelParam& panel);

/// The boxes of the channels that are on, and the line under the strip.
void DrawVoltDiv(const Canvas& canvas);
void DrawVoltDiv_Math(const Canvas& canvas);
void DrawHorzInfo(const Canvas& canvas);

/// At the bottom right of `room`.
void DrawAcqTime(const Canvas& canvas, const QRect& room);
/// Where the caption goes: in the middle of the waveform's `region`, its lines broken to fit the region's width, so
/// that a long message such as the reason why a test is refused can be read whole.
QRect CaptionBox(const QFontMetrics& metrics, const QRect& region, const QString& caption);
void DrawCaption(const Canvas& canvas);

/// The status icon is on for the first half of every second.
class IconBlinker {
public:
    bool IsLit(bool blinking, qint64 nowMs);

private:
    qint64 m_cycleStartMs = 0;
};

void DrawIcons(const Canvas& canvas, int row);
