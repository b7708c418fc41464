#include "display/render/screen_pictures.h"

#include "common/color/color_table.h"
#include "display/render/analog_traces.h"
#include "display/render/hur_glow.h"
#include "display/render/logic_lanes.h"
#include "display/render/ref_points.h"
#include "display/render/result_traces.h"
#include "display/screen_layout.h"

bool UsesPersistence(const CtrlPanelParam& panel) {
    return panel.PersistenceMs() != kPersistenceOff && !panel.IsHurMode();
}

void ConvertWaveToPixmap_Persist(RenderJob& job, PersistStore& store, bool startAfresh) {
    std::vector<PersistStore::Trace> traces;
    for (int row = 0; row < job.setting.RowCount(); ++row) {
        for (auto& [channel, shape] : TraceRow(job, job.panel, row, job.RowSize(row), TraceUse::Persistence)) {
            traces.push_back({{row, channel}, ChannelColor(channel), std::move(shape)});
        }
    }
    store.AddFrame(traces, job.panel.PersistenceMs(), startAfresh);
}

void RenderRows(RenderJob& job, const QList<REF_CH_INFO>& references, ScreenPictures& pictures) {
    const TraceUse use = UsesPersistence(job.panel) ? TraceUse::Persistence : TraceUse::Standard;
    for (int row = 0; row < job.setting.RowCount(); ++row) {
        RowPictures& layers = pictures.rows[row];
        layers.analog = job.panel.IsHurMode() ? ConvertHurHistoryToPixmap(job, row) : QImage();
        PaintTraces(layers.analog, TraceRow(job, job.panel, row, job.RowSize(row), use), job.theme);
        layers.references = ConvertRefWaveToPixmap_Std(job, references, row);
        layers.logic = ConvertDigitalWaveToPixmap(job, row);
        layers.refPoints = ConvertRefPointToPixmap(job, row);
        CalcCursorAndWaveIntcPosAndValue(job.frame, job.panel, row, layers.cursors);
    }
    pictures.zoom = ConvertZoomWaveToPixmap(job);
    pictures.frameInfo = static_cast<const TRIG_INFO&>(job.frame);
}

void RenderDecodeRows(const RenderJob& job, const DecodedLanes& lanes, ScreenPictures& pictures) {
    for (int row = 0; row < job.setting.RowCount(); ++row) {
        pictures.rows[row].decode = ConvertDecodeToPixmap(job, lanes, row);
    }
}

void RenderMathRows(const RenderJob& job, const QList<WAVE_CAL_DATA>& results, ScreenPictures& pictures) {
    for (int row = 0; row < job.setting.RowCount(); ++row) {
        pictures.rows[row].math = ConvertMathToPixmap(job, results, row);
    }
}

void RenderSecondWindow(RenderJob& job, ScreenPictures& pictures) {
    const SecondWindowSetting& window = job.setting.secondWindow;
    if (!window.shown) {
        return;
    }
    const CtrlPanelParam panel = SecondWindowPanel(job.panel, window);
    const QSize size = window.rects.value(AreaElement::kDrawing).size();
    RowPictures& layers = pictures.secondWindow;
    PaintTraces(layers.analog, TraceRow(job, panel, 0, size, TraceUse::Standard), job.theme);
    layers.refPoints = ConvertRefPointToPixmap_2ndWnd(job, panel, size);
    CalcCursorAndWaveIntcPosAndValue(job.frame, panel, 0, layers.cursors);
}
