#pragma once

#include <array>
#include <optional>

#include <QColor>
#include <QFont>
#include <QImage>

#include "common/analysis/wfm_ref_point.h"
#include "common/panel/ctrl_panel_param.h"
#include "display/area_element.h"

/// Bits of PAINT_SETTING::pictureOptions. They apply to off-screen pictures; the live screen shows everything.
namespace PictureOption {
constexpr int kDecode = 0x1;
constexpr int kMath = 0x2;
constexpr int kScreen = 0x4;  ///< the rest of the screen, which is always drawn
constexpr int kEverything = kDecode | kMath | kScreen;
constexpr int kRelayout = 0x8000;  ///< lay the screen out again for the picture's size
}  // namespace PictureOption

/// One line of cursor measurements at the top of a row.
struct CursorReadoutLine {
    int group = 0;  ///< the number shown behind the text, when the row has lines of several groups
    QColor color;
    QString text;
};

/// A measurement's pair of marks on the traces. It is numbered by its place in the list, from 1.
struct RefPointPair : WfmRefPoint {
    bool highlighted = false;  ///< white in place of red
};

/// A window that magnifies a part of one row, with scales of its own.
struct SecondWindowSetting {
    bool shown = false;
    int row = 0;                      ///< the row whose channels it shows
    qint64 timeDiv = 0;               ///< ps
    qint64 horzPosition = 0;          ///< ps
    PerChannel<qint64> voltDiv{};     ///< µV
    PerChannel<double> vertOffset{};  ///< divisions
    AreaRects rects;                  ///< in that window's coordinates; see LayOutSecondWindow
};

/// Everything besides the samples that a screen is drawn from. The host builds a fresh one whenever it is asked.
struct PAINT_SETTING {
    /// The acquisition engine's status word while it is stopped.
    static constexpr qint64 kStatusStopped = 0x400;

    CtrlPanelParam settings;  ///< its trigger objects must outlive the call that is given this record
    /// A copy that the current trigger of `settings` points at, for a record that is read on another thread than the
    /// one that edits the trigger; null when it points at the shared object.
    std::shared_ptr<const TrigParam> ownTrigger;
    QFont font;

    /// See screen_layout.h. An area without rectangles is not drawn.
    std::array<AreaRects, kMaxDisplayRows> areas;
    QVector<QRect> spectrumRects;  ///< indexed by SpectrumElement

    bool whiteBackground = false;  ///< for printing
    int pictureOptions = PictureOption::kEverything;

    qint64 statusWord = kStatusStopped;  ///< of the acquisition engine
    double transferProgress = 0;         ///< of the fetch: 0 to the number of units
    bool fileReview = false;             ///< a stored frame is shown
    qint64 acqTime = 0;                  ///< of the frame, ms since the epoch; 0 when unknown
    bool showAcqTime = false;
    /// Of a triggered frame: the instrument made its trigger itself.
    std::optional<bool> autoTriggered;
    qint64 channelLimit = 0;  ///< a trigger source below this is an analog channel and lends its colour

    QList<QImage> icons;  ///< the first is the status icon
    bool blinkIcon = false;
    QString caption;  ///< a notice across the middle of the first row; none when empty

    std::array<QList<CursorReadoutLine>, kMaxDisplayRows> cursorLines;
    QList<RefPointPair> refPoints;

    QRect markedRect;     ///< being dragged out by the user, in widget coordinates; none when invalid
    QRect highlightZone;  ///< x range from a drawing region's left edge; the rest is dimmed. None when invalid

    SecondWindowSetting secondWindow;
    QRect secondWindowRegion;  ///< what the second window magnifies, in widget coordinates

    /// The rows that are in use, whatever a file has left in the settings.
    int RowCount() const { return qBound(0, settings.RowCount(), kMaxDisplayRows); }

    /// A null rectangle for a row or element that does not exist.
    QRect Rect(int row, int element) const {
        return row >= 0 && row < kMaxDisplayRows ? areas[row].value(element) : QRect();
    }
    QRect DrawingRegion(int row) const { return Rect(row, AreaElement::kDrawing); }
};
