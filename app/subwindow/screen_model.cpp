#include "app/subwindow/screen_model.h"

#include "app/subwindow/cursor_readouts.h"
#include "app/subwindow/ref_ch_info_helper.h"
#include "app/subwindow/screen_scale.h"
#include "app/subwindow/wfm_document.h"
#include "app/subwindow/zone.h"
#include "common/settings/env_settings.h"
#include "display/pixel_math.h"
#include "display/screen_layout.h"

namespace {

/// The layout makes a logic lane one line of text high; the user's option can make it higher.
void ApplyLogicLaneHeight(PAINT_SETTING& setting) {
    const int wanted = GetEnvSetting(kEnvDigitalLabelHeight).toInt() * setting.settings.laChannelList.size();
    for (int row = 0; row < setting.RowCount(); ++row) {
        const QRect column = setting.Rect(row, AreaElement::kLogicLabels);
        if (!column.isValid() || wanted <= column.height())
            continue;
        const QRect region = setting.DrawingRegion(row);
        const int top = wanted > region.height() ? region.top() : column.top();
        setting.areas[row][AreaElement::kLogicLabels] = {column.left(), top, column.width(),
                                                         std::min(wanted, region.height())};
    }
}

QRect HighlightZone(const PAINT_SETTING& setting, const TimeRange& range) {
    const QRect region = setting.DrawingRegion(0);
    const ScreenScale scale(setting.settings, region);
    const auto [start, end] = std::minmax(range.start, range.end);
    return {QPoint(ToPixel(scale.XOf(start)) - region.left(), 0), QPoint(ToPixel(scale.XOf(end)) - region.left(), 0)};
}

}  // namespace

PAINT_SETTING ScreenModel::BuildPaintSetting() const {
    return LaidOut(m_document.GetCtrlParam());
}

PAINT_SETTING ScreenModel::BuildDrawSetting() const {
    std::shared_ptr<const TrigParam> trigger;
    PAINT_SETTING setting = LaidOut(m_document.GetCtrlParamForDrawing(trigger));
    setting.ownTrigger = std::move(trigger);
    return setting;
}

PAINT_SETTING ScreenModel::LaidOut(const CtrlPanelParam& panel) const {
    const ScreenState screen = state.Get();
    PAINT_SETTING setting{.settings = panel};
    // Until the widget has been laid out there are no areas, and nothing is drawn.
    if (!screen.waveSize.isEmpty())
        setting.areas = LayOutLiveScreen(panel, m_references.GetRefChInfoList(), screen.waveSize, screen.font);
    if (!screen.spectrumSize.isEmpty())
        setting.spectrumRects = LayOutSpectrum(screen.spectrumSize, screen.font);
    Complete(setting, screen);

    setting.caption = screen.statusText;
    setting.markedRect = screen.markedRect;
    if (screen.zone.shown && !screen.zoneWindowSize.isEmpty()) {
        setting.secondWindow = screen.zone;
        setting.secondWindow.rects = LayOutSecondWindow(panel, screen.zone, screen.zoneWindowSize, screen.font);
        setting.secondWindowRegion = ZoneOnScreen(panel, screen.zone, setting.DrawingRegion(screen.zone.row));
    }
    return setting;
}

PAINT_SETTING ScreenModel::BuildPictureSetting(const CtrlPanelParam& panel, QSize size) const {
    const ScreenState screen = state.Get();
    CtrlPanelParam withoutZoomStrip = panel;
    withoutZoomStrip.SetZoomView(ZoomView::Off);
    PAINT_SETTING setting{.settings = withoutZoomStrip};
    setting.areas = LayOutLiveScreen(withoutZoomStrip, m_references.GetRefChInfoList(), size, screen.font);
    Complete(setting, screen);
    return setting;
}

void ScreenModel::Complete(PAINT_SETTING& setting, const ScreenState& screen) const {
    setting.font = screen.font;
    setting.fileReview = screen.fileReview;
    const WAVE_DATA frame = m_document.frame.Get();
    setting.acqTime = frame.timeStamp;
    if (frame.complete && !frame.IsRoll())
        setting.autoTriggered = frame.trailerFlag;
    setting.showAcqTime = GetEnvSetting(kEnvShowCapturedTime).toBool();
    setting.channelLimit = setting.settings.ChannelsPerUnit();
    setting.refPoints = screen.refPoints + screen.resultMarks;
    for (int row = 0; row < setting.RowCount(); ++row)
        setting.cursorLines[row] = CursorReadouts(setting.settings, row);
    if (screen.highlight)
        setting.highlightZone = HighlightZone(setting, *screen.highlight);
    ApplyLogicLaneHeight(setting);
}
