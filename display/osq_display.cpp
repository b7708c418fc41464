#include "display/osq_display.h"

#include "display/draw_thread.h"
#include "display/screen_views.h"
#include "display/trace_hit_test.h"

struct OsqDisplay::Parts {
    /// The given setting, else the host's; nothing when the host has none either.
    std::optional<PAINT_SETTING> Setting(const PAINT_SETTING* given) const {
        if (given) {
            return *given;
        }
        return host.paintSetting ? std::optional(host.paintSetting()) : std::nullopt;
    }

    DisplayCallbacks host;
    LiveScreen live;
    ScreenViews views{host, live};
    /// Last, so that it ends before anything that it uses.
    DrawThread thread;
};

OsqDisplay::OsqDisplay() : m_parts(std::make_unique<Parts>()) {}

OsqDisplay::~OsqDisplay() {
    // The host's callbacks may use this object until the thread has ended.
    StopThDraw(true);
}

void OsqDisplay::SetCallBackFnp(const DisplayCallbacks& callbacks) {
    m_parts->host = callbacks;
}

void OsqDisplay::StartThDraw() {
    if (m_parts->host.stateWord) {
        m_parts->thread.Start(m_parts->host.stateWord, [this] { UpdateThDraw(); });
    }
}

void OsqDisplay::StopThDraw(bool wait) {
    m_parts->thread.Stop(wait);
}

bool OsqDisplay::IsThDrawRunning() const {
    return m_parts->thread.IsRunning();
}

void OsqDisplay::ThDrawWakeup() {
    m_parts->thread.Wakeup();
}

void OsqDisplay::SetSuspend(bool suspend) {
    m_parts->thread.SetSuspend(suspend);
}

void OsqDisplay::UpdateThDraw() {
    m_parts->live.DrawPass(m_parts->host);
}

CtrlPanelParam OsqDisplay::GetDrawCtrlParam() const {
    return m_parts->live.DrawnSettings();
}

void OsqDisplay::ClearWaveform() {
    ClearLoadStatus();
    m_parts->live.ClearPictures();
}

void OsqDisplay::ClearPersist() {
    m_parts->live.Persistence().Clear();
}

QByteArray OsqDisplay::Save() const {
    return SavePersistPictures(*m_parts->live.Persistence().Pictures());
}

bool OsqDisplay::Load(const QByteArray& bytes) {
    const std::optional<PersistPictures> pictures = LoadPersistPictures(bytes);
    if (pictures) {
        m_parts->live.Persistence().ShowLoaded(*pictures);
    }
    return pictures.has_value();
}

void OsqDisplay::ClearLoadStatus() {
    m_parts->live.Persistence().EndLoaded();
}

void OsqDisplay::Paint(const QRect& area, QPainter* painter, const QList<REF_CH_INFO>& references,
                       const PAINT_SETTING* setting) {
    if (const auto used = m_parts->Setting(setting)) {
        m_parts->views.Paint(area, *painter, references, *used);
    }
}

bool OsqDisplay::IsPaintCurrent(const QList<REF_CH_INFO>& references) const {
    const auto used = m_parts->Setting(nullptr);
    return used && m_parts->views.IsPaintCurrent(references, *used);
}

void OsqDisplay::Paint_FFT(int index, const QRect& area, const WAVE_CAL_DATA& result, QPainter* painter) {
    if (const auto used = m_parts->Setting(nullptr)) {
        m_parts->views.PaintSpectrum(index, result.valid, area, *painter, *used);
    }
}

void OsqDisplay::Paint_SecDisplayWnd(const QRect& area, QPainter* painter) {
    if (const auto used = m_parts->Setting(nullptr)) {
        m_parts->views.PaintSecondWindow(area, *painter, *used);
    }
}

void OsqDisplay::Paint_WaveDisplay(const QRect& area, QPainter* painter, const PAINT_SETTING* setting) {
    if (const auto used = m_parts->Setting(setting)) {
        m_parts->views.PaintTracesOnly(area, *painter, *used);
    }
}

QImage OsqDisplay::GetImage(int width, int height, const WAVE_DATA& frame, const QList<REF_CH_INFO>& references,
                            PAINT_SETTING& setting) {
    const QSize size(width, height);
    if (setting.pictureOptions & PictureOption::kRelayout) {
        RecalculateCtrlRect(&setting, setting.settings, size, setting.font);
    }
    return m_parts->views.RenderOffScreen(size, frame, references, setting);
}

QPixmap OsqDisplay::GetPixmap(int width, int height, const WAVE_DATA& frame, const QList<REF_CH_INFO>& references,
                              PAINT_SETTING& setting) {
    return QPixmap::fromImage(GetImage(width, height, frame, references, setting));
}

void OsqDisplay::RecalculateCtrlRect(PAINT_SETTING* setting, const CtrlPanelParam& panel, const QSize& size,
                                     const QFont& font) {
    setting->areas = LayOutAreas(panel, size, font);
}

int OsqDisplay::AnalogChHitTest(QPoint point, const QRect& region, int row, bool skip, int radius) const {
    if (skip || row < 0 || row >= kMaxDisplayRows) {
        return -1;
    }
    return FindChannelColorNear(m_parts->live.Pictures()->rows[row].analog, point - region.topLeft(), radius);
}
