#pragma once

#include <optional>

#include "common/analysis/wave_cal_data.h"
#include "display/persist/persist_store.h"
#include "display/ref_ch_info.h"
#include "display/render/cursor_readouts.h"
#include "display/render/decode_lanes.h"

/// The layers of one row, from the bottom up. One with nothing in it is a null image.
struct RowPictures {
    QImage logic;
    QImage analog;  ///< also with persistence, whose pictures then take its place on the screen
    QImage references;
    QImage math;
    QImage decode;
    QImage refPoints;
    CursorReadouts cursors;
};

/// All that one pass has made of a frame. The live screen shares it, unchanged, until the next pass replaces it whole;
/// an off-screen picture has one of its own.
struct ScreenPictures {
    std::array<RowPictures, kMaxDisplayRows> rows;
    RowPictures secondWindow;
    QImage zoom;
    QImage spectrum;
    std::optional<TRIG_INFO> frameInfo;  ///< of the frame drawn
};

bool UsesPersistence(const CtrlPanelParam& panel);

/// Adds the frame's analog traces to the persistence history.
void ConvertWaveToPixmap_Persist(RenderJob& job, PersistStore& store, bool startAfresh);

/// What comes from the frame and the references: all layers of the rows but math and decode, and the zoom view. The
/// cursor readouts go on from those that `pictures` holds.
void RenderRows(RenderJob& job, const QList<REF_CH_INFO>& references, ScreenPictures& pictures);
void RenderDecodeRows(const RenderJob& job, const DecodedLanes& lanes, ScreenPictures& pictures);
void RenderMathRows(const RenderJob& job, const QList<WAVE_CAL_DATA>& results, ScreenPictures& pictures);
void RenderSecondWindow(RenderJob& job, ScreenPictures& pictures);
