#pragma once

#include <memory>

#include <QPainterPath>
#include <QPixmap>

#include "display/display_callbacks.h"
#include "display/screen_layout.h"
#include "platform/export.h"

class QPainter;

/// The oscilloscope screen. A draw thread turns the host's current frame into cached pictures; the host's paint events
/// copy them and add the graticule, boxes, markers and cursors.
///
/// Every member may be called from any thread. Creating a display needs no application object; laying out, drawing and
/// painting need a GUI application, as all text in Qt does.
class OSQ_EXPORT OsqDisplay {
public:
    OsqDisplay();
    /// Stops the draw thread and waits for it.
    ~OsqDisplay();
    OsqDisplay(const OsqDisplay&) = delete;
    OsqDisplay& operator=(const OsqDisplay&) = delete;

    /// Call it before anything else is under way.
    void SetCallBackFnp(const DisplayCallbacks& callbacks);

    // ---- The draw thread ----

    /// Starts polling the state word every 16 ms. Does nothing without that callback or while the thread runs.
    void StartThDraw();
    void StopThDraw(bool wait);
    bool IsThDrawRunning() const;
    /// Ends the current wait between two polls.
    void ThDrawWakeup();
    /// True waits for a running pass, so hold none of the host's locks, and keeps the thread from starting another
    /// until the matching false. Calls may nest.
    void SetSuspend(bool suspend);
    /// One pass on the calling thread, whatever the state word says and also while suspended.
    void UpdateThDraw();
    /// The settings that the last pass drew with.
    CtrlPanelParam GetDrawCtrlParam() const;

    // ---- Cached pictures and persistence ----

    /// Empties the pictures until the next pass.
    void ClearWaveform();
    /// Forgets the persistence history.
    void ClearPersist();
    /// The persistence pictures, for a waveform file.
    QByteArray Save() const;
    /// Shows saved persistence pictures, and keeps them until ClearLoadStatus, ClearWaveform or ClearPersist. False,
    /// with nothing changed, for damaged bytes.
    bool Load(const QByteArray& bytes);
    void ClearLoadStatus();

    // ---- Painting: each fills `area` with the background first. A null setting is asked of the host. ----

    void Paint(const QRect& area, QPainter* painter, const QList<REF_CH_INFO>& references,
               const PAINT_SETTING* setting = nullptr);
    /// True while Paint with these references and the host's setting would show just what its last call did: the same
    /// pictures, settings, status and blinking. False before the first.
    bool IsPaintCurrent(const QList<REF_CH_INFO>& references) const;
    /// Spectrum `index` of the settings, in PAINT_SETTING::spectrumRects; its trace only when `result` is valid.
    void Paint_FFT(int index, const QRect& area, const WAVE_CAL_DATA& result, QPainter* painter);
    void Paint_SecDisplayWnd(const QRect& area, QPainter* painter);
    /// Only the analog traces, references and graticule of the first row.
    void Paint_WaveDisplay(const QRect& area, QPainter* painter, const PAINT_SETTING* setting = nullptr);

    /// A whole screen for reports and exports; transparent for a frame that is not complete. It is always drawn apart
    /// from the live screen and neither waits for the draw thread nor disturbs it. With PictureOption::kDecode or kMath
    /// it takes the host's lock on those results; with kRelayout it replaces the areas of `setting`.
    QImage GetImage(int width, int height, const WAVE_DATA& frame, const QList<REF_CH_INFO>& references,
                    PAINT_SETTING& setting);
    QPixmap GetPixmap(int width, int height, const WAVE_DATA& frame, const QList<REF_CH_INFO>& references,
                      PAINT_SETTING& setting);

    // ---- Geometry ----

    /// Replaces the areas of `setting` by LayOutAreas.
    static void RecalculateCtrlRect(PAINT_SETTING* setting, const CtrlPanelParam& panel, const QSize& size,
                                    const QFont& font);

    /// The colour index (channel modulo 16) of the analog trace nearest to a point of the widget, less than `radius`
    /// pixels away; -1 for none, and always with `skip`. `region` is the row's drawing region.
    int AnalogChHitTest(QPoint point, const QRect& region, int row, bool skip, int radius) const;

private:
    struct Parts;
    const std::unique_ptr<Parts> m_parts;
};
