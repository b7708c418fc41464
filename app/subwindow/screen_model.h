#pragma once

#include <optional>

#include "app/subwindow/shared_value.h"
#include "display/paint_setting.h"
#include "display/ref_ch_info.h"

class RefChInfoHelper;
class WfmDocument;

/// A stretch of time in ps from the trigger.
struct TimeRange {
    double start = 0;
    double end = 0;
};

/// What the widgets add to a screen besides the document.
struct ScreenState {
    QFont font;
    QSize waveSize;
    QSize spectrumSize;
    QSize zoneWindowSize;
    QString statusText;
    bool fileReview = false;
    QRect markedRect;
    SecondWindowSetting zone;  ///< Without its rectangles.
    std::optional<TimeRange> highlight;
    QList<RefPointPair> refPoints;    ///< Of the selected measurements.
    QList<RefPointPair> resultMarks;  ///< Of a test result.
};

/// Describes a tab's screen to the display. The widgets write the state; the draw thread and the paint events read it.
class ScreenModel {
public:
    ScreenModel(const WfmDocument& document, const RefChInfoHelper& references)
        : m_document(document), m_references(references) {}

    /// The live screen, laid out for the current settings.
    PAINT_SETTING BuildPaintSetting() const;
    /// The same for the draw thread, with a copy of the current trigger taken with the settings.
    PAINT_SETTING BuildDrawSetting() const;
    /// A picture of another size or with other settings, without the zoom strip and the zone marks.
    PAINT_SETTING BuildPictureSetting(const CtrlPanelParam& panel, QSize size) const;

    SharedValue<ScreenState> state;

private:
    /// The live screen for these settings.
    PAINT_SETTING LaidOut(const CtrlPanelParam& panel) const;
    /// Fills in what follows from the settings and areas that `setting` already has.
    void Complete(PAINT_SETTING& setting, const ScreenState& screen) const;

    const WfmDocument& m_document;
    const RefChInfoHelper& m_references;
};
