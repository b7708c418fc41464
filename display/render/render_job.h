#pragma once

#include "common/frame/wave_data.h"
#include "common/wave/fold_cache.h"
#include "display/paint_setting.h"
#include "display/theme.h"

/// What the converters of one pass share. Each converter returns a picture of the size of its region, transparent
/// around what it has drawn, or a null image when it has nothing to draw.
struct RenderJob {
    RenderJob(const WAVE_DATA& shownFrame, const PAINT_SETTING& paintSetting)
        : frame(shownFrame), setting(paintSetting), panel(paintSetting.settings), theme(paintSetting.whiteBackground) {}

    QSize RowSize(int row) const { return setting.DrawingRegion(row).size(); }

    const WAVE_DATA& frame;
    const PAINT_SETTING& setting;
    const CtrlPanelParam& panel;
    const Theme theme;
    /// Through this, all channels, rows and views together read a deep record once.
    FoldCache folds;
};
