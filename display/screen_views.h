#pragma once

#include <atomic>

#include "display/live_screen.h"
#include "display/overlay/info_boxes.h"
#include "display/painted_screen.h"
#include "display/screen_painter.h"

/// Written for developers (platform::DebugOutput) by the first paint of the live screen that shows a frame.
inline constexpr char kFirstFramePaintedLine[] = "A frame is on the screen";

/// Gathers what each kind of view shows, from the host and the live screen, and has it painted. Any thread may call any
/// member; see OsqDisplay for what they do.
class ScreenViews {
public:
    ScreenViews(const DisplayCallbacks& host, LiveScreen& live) : m_host(host), m_live(live) {}

    void Paint(const QRect& area, QPainter& painter, const QList<REF_CH_INFO>& references,
               const PAINT_SETTING& setting);
    /// True when Paint with these arguments would show just what the last one did.
    bool IsPaintCurrent(const QList<REF_CH_INFO>& references, const PAINT_SETTING& setting);
    void PaintSpectrum(int index, bool withTrace, const QRect& area, QPainter& painter, const PAINT_SETTING& setting);
    void PaintSecondWindow(const QRect& area, QPainter& painter, PAINT_SETTING setting);
    void PaintTracesOnly(const QRect& area, QPainter& painter, const PAINT_SETTING& setting);
    QImage RenderOffScreen(QSize size, const WAVE_DATA& frame, const QList<REF_CH_INFO>& references,
                           const PAINT_SETTING& setting);

private:
    ScreenContent ContentFor(const PAINT_SETTING& setting, std::shared_ptr<const ScreenPictures> pictures) const;
    /// With the live pictures; it moves the status text and the blinking on, unless it only looks.
    ScreenContent LiveContent(const PAINT_SETTING& setting, bool look = false);
    /// What Paint shows, made the same way for painting and for comparing.
    ScreenContent ScreenOf(const QList<REF_CH_INFO>& references, const PAINT_SETTING& setting, bool look);

    const DisplayCallbacks& m_host;
    LiveScreen& m_live;

    std::mutex m_statusMutex;
    AcqStateFilter m_state;
    IconBlinker m_blinker;
    std::optional<PaintedScreen> m_painted;
    std::atomic<bool> m_framePainted = false;
};
