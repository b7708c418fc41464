#pragma once

#include "common/wave/logic_waves.h"
#include "display/render/render_job.h"

/// A stretch of a bus lane over which the value holds, as far as whole pixels can tell.
struct BusBox {
    int left;
    int right;
    int word;  ///< channel n in bit n

    bool operator==(const BusBox&) const = default;
};

/// The boxes of a bus from left to right, cut to the picture; at most one starts in a column.
std::vector<BusBox> FindBusBoxes(const LaBusWaveBase& wave, TimeWindow window, int width, FoldCache& folds);

/// The text of a logic word in a bus lane: its bits gathered in the lane's order, in the lane's format.
QString BusLaneText(const LA_CH_SETTING& lane, int word);

/// The lanes of the logic channels and buses, if this row hosts them.
QImage ConvertDigitalWaveToPixmap(RenderJob& job, int row);
