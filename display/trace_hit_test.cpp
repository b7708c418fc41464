#include "display/trace_hit_test.h"

#include "common/color/color_table.h"

namespace {

int ChannelColorIndex(QRgb pixel) {
    for (int index = 0; pixel != 0 && index < ChannelColorCount(); ++index) {
        if (ChannelColor(index).rgb() == pixel) {
            return index;
        }
    }
    return -1;
}

}  // namespace

int FindChannelColorNear(const QImage& picture, QPoint point, int radius) {
    // Growing squares; of each only the rim is new.
    for (int distance = 0; distance < radius; ++distance) {
        for (int dy = -distance; dy <= distance; ++dy) {
            const int step = std::abs(dy) == distance ? 1 : 2 * distance;
            for (int dx = -distance; dx <= distance; dx += step) {
                const QPoint at = point + QPoint(dx, dy);
                if (const int index = picture.valid(at) ? ChannelColorIndex(picture.pixel(at)) : -1; index >= 0) {
                    return index;
                }
            }
        }
    }
    return -1;
}
