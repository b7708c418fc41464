#pragma once

#include <QImage>

/// The index of the channel colour nearest to a point of a trace picture and less than `radius` pixels from it in x
/// and y; -1 when there is none.
int FindChannelColorNear(const QImage& picture, QPoint point, int radius);
