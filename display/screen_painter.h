#pragma once

#include "display/overlay/acq_state.h"
#include "display/overlay/graticule.h"
#include "display/render/screen_pictures.h"

/// What a screen shows besides its paint setting.
struct ScreenContent {
    std::shared_ptr<const ScreenPictures> pictures;
    std::shared_ptr<const PersistPictures> persistence;  ///< null without persistence
    /// The persistence pictures hold the newest trace too, so the analog layer is left out.
    bool persistenceOnly = false;
    QList<REF_CH_INFO> references;
    int parts = PictureOption::kEverything;

    GridLabels gridLabels;
    AcqState state = AcqState::None;
    int validationProtocol = -1;
    bool iconLit = false;
};

/// Composes screens from finished pictures and overlays. It fills `area` with the background when it is made, and gives
/// the painter its state back when it goes.
class ScreenPainter {
public:
    ScreenPainter(QPainter& painter, const QRect& area, const PAINT_SETTING& setting, const ScreenContent& content);

    void PaintScreen() const;
    /// What the user is marking, and what the second window magnifies.
    void PaintSelections() const;
    /// For a setting whose first area and scales are those of the second window.
    void PaintSecondWindow() const;
    void PaintTracesOnly() const;
    void PaintSpectrum(int index, bool withTrace) const;

private:
    bool HasPart(int option) const { return (m_content.parts & option) != 0; }
    void DrawPicture(const QImage& picture, const QRect& target) const;
    void DrawInfoStrip(bool withMath) const;
    void DrawZoomView() const;
    void DrawWave_Persist(int row) const;
    /// Returns the part of the row that is free of graticule labels.
    QRect DrawRow(int row) const;
    void DimOutsideHighlight(int row) const;

    PainterScope m_scope;
    Canvas m_canvas;
    const ScreenContent& m_content;
};
