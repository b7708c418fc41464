#include "display/screen_painter.h"

#include "display/overlay/cursors.h"
#include "display/overlay/info_boxes.h"
#include "display/overlay/markers.h"
#include "display/overlay/trigger_box.h"

ScreenPainter::ScreenPainter(QPainter& painter, const QRect& area, const PAINT_SETTING& setting,
                             const ScreenContent& content)
    : m_scope(painter), m_canvas(painter, setting), m_content(content) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(setting.font);
    painter.fillRect(area, m_canvas.theme.Background());
}

void ScreenPainter::DrawPicture(const QImage& picture, const QRect& target) const {
    if (!picture.isNull() && target.isValid()) {
        // Only a picture of another size is filtered, so that shrinking it loses no thin line.
        m_canvas.painter.setRenderHint(QPainter::SmoothPixmapTransform, picture.size() != target.size());
        m_canvas.painter.drawImage(target, picture);
    }
}

void ScreenPainter::DrawInfoStrip(bool withMath) const {
    DrawVoltDiv(m_canvas);
    if (withMath) {
        DrawVoltDiv_Math(m_canvas);
    }
    DrawHorzInfo(m_canvas);
    const std::optional<TRIG_INFO>& drawn = m_content.pictures->frameInfo;
    DrawTrigInfo(m_canvas, m_content.state, SampleRateText(m_canvas.panel, drawn ? &*drawn : nullptr),
                 m_content.validationProtocol);
}

void ScreenPainter::DrawZoomView() const {
    const QRect frame = m_canvas.setting.Rect(0, AreaElement::kZoomFrame);
    const QRect picture = m_canvas.setting.Rect(0, AreaElement::kZoomPicture);
    if (m_canvas.panel.zoomViewMode == ZoomView::Off || !frame.isValid() || !picture.isValid()) {
        return;
    }
    QPainter& painter = m_canvas.painter;
    painter.fillRect(frame.adjusted(0, 0, 0, 3), QColor(Qt::darkGray).darker(150));
    painter.fillRect(picture, m_canvas.theme.Background());
    DrawPicture(m_content.pictures->zoom, picture);
    painter.setPen(m_canvas.theme.Foreground());
    painter.setBrush(Qt::NoBrush);
    DrawAxisLine(painter, frame.topLeft(), frame.topRight());
    DrawRectangle(painter, picture.adjusted(0, 0, -1, 0));
}

void ScreenPainter::DrawWave_Persist(int row) const {
    const PainterScope scope(m_canvas.painter);
    // Overlapping channels mix, so that none hides another; on white that would leave nothing.
    if (!m_canvas.theme.IsWhite()) {
        m_canvas.painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    }
    for (const int channel : DrawOrder(m_canvas.panel)) {
        const auto found = m_content.persistence->find({row, channel});
        if (found != m_content.persistence->end() && m_canvas.panel.IsShownInRow(channel, row)) {
            DrawPicture(found->second, m_canvas.setting.DrawingRegion(row));
        }
    }
}

QRect ScreenPainter::DrawRow(int row) const {
    const QRect region = m_canvas.setting.DrawingRegion(row);
    const RowPictures& layers = m_content.pictures->rows[row];
    const bool withMath = HasPart(PictureOption::kMath) &&
                          std::ranges::any_of(m_canvas.panel.mathSettings.items, &_OneMathSettings::enabled);

    DrawPicture(layers.logic, region);
    if (m_content.persistence) {
        DrawWave_Persist(row);
    }
    if (!m_content.persistenceOnly) {
        DrawPicture(layers.analog, region);
    }
    DrawPicture(layers.references, region);
    if (withMath) {
        DrawPicture(layers.math, region);
    }
    const QRect free = DrawGrid(m_canvas, row, m_content.gridLabels);
    // Over the graticule, whose dots would run through the texts of the packets.
    DrawPicture(layers.decode, region);

    DrawThreshold(m_canvas, row);
    DrawTrigPos(m_canvas, row);
    DrawLaLabel(m_canvas, row);
    if (HasPart(PictureOption::kDecode)) {
        DrawDecodeLabel(m_canvas, row);
    }
    DrawGnd(m_canvas, row);
    DrawRefGnd(m_canvas, m_content.references, row);
    if (withMath) {
        DrawGnd_Math(m_canvas, row);
    }
    DrawCursor(m_canvas, row, layers.cursors);
    DrawPicture(layers.refPoints, region);
    if (m_content.iconLit) {
        DrawIcons(m_canvas, row);
    }
    return free;
}

void ScreenPainter::PaintScreen() const {
    const PAINT_SETTING& setting = m_canvas.setting;
    if (setting.areas[0].isEmpty()) {
        return;
    }
    DrawZoomView();
    DrawInfoStrip(HasPart(PictureOption::kMath));
    QRect lastRowRoom;
    for (int row = 0; row < setting.RowCount(); ++row) {
        if (setting.DrawingRegion(row).isValid()) {
            lastRowRoom = AboveLanes(m_canvas, row, DrawRow(row));
        }
    }
    DrawAcqTime(m_canvas, lastRowRoom);
}

void ScreenPainter::DimOutsideHighlight(int row) const {
    constexpr int kMargin = 25;
    constexpr QColor kVeil(50, 50, 50);
    const QRect& zone = m_canvas.setting.highlightZone;
    const QRect region = m_canvas.setting.DrawingRegion(row);
    if (!zone.isValid() || !region.isValid()) {
        return;
    }
    const int from = std::clamp(region.left() + zone.left() - kMargin, region.left(), region.right());
    const int to = std::clamp(region.left() + zone.right() + kMargin, region.left(), region.right());
    QPainter& painter = m_canvas.painter;
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(region.left(), region.top(), from - region.left(), region.height(), kVeil);
    painter.fillRect(to, region.top(), region.right() - to, region.height(), kVeil);
}

void ScreenPainter::PaintSelections() const {
    const PAINT_SETTING& setting = m_canvas.setting;
    if (setting.areas[0].isEmpty()) {
        return;
    }
    QPainter& painter = m_canvas.painter;
    {
        const PainterScope scope(painter);
        for (int row = 0; row < setting.RowCount(); ++row) {
            DimOutsideHighlight(row);
        }
        painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        if (setting.markedRect.isValid()) {
            const QColor outline = BoxFill(Qt::red);
            painter.setPen(outline);
            painter.setBrush(BoxFill(outline));
            painter.drawRect(setting.markedRect);
        }
        if (setting.secondWindow.shown && setting.secondWindowRegion.isValid()) {
            painter.setPen(Qt::red);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(setting.secondWindowRegion);
        }
    }
    DrawCaption(m_canvas);
}

void ScreenPainter::PaintSecondWindow() const {
    DrawInfoStrip(false);
    const QRect region = m_canvas.setting.DrawingRegion(0);
    if (!region.isValid()) {
        return;
    }
    const RowPictures& layers = m_content.pictures->secondWindow;
    DrawPicture(layers.analog, region);
    const QRect free = DrawGrid(m_canvas, 0, m_content.gridLabels);
    DrawThreshold(m_canvas, 0);
    DrawTrigPos(m_canvas, 0);
    DrawGnd(m_canvas, 0);
    DrawCursor(m_canvas, 0, layers.cursors);
    DrawPicture(layers.refPoints, region);
    DrawAcqTime(m_canvas, free);
}

void ScreenPainter::PaintTracesOnly() const {
    const QRect region = m_canvas.setting.DrawingRegion(0);
    DrawPicture(m_content.pictures->rows[0].analog, region);
    DrawPicture(m_content.pictures->rows[0].references, region);
    DrawGrid(m_canvas, 0, m_content.gridLabels);
}

void ScreenPainter::PaintSpectrum(int index, bool withTrace) const {
    // Only the first spectrum is rendered.
    if (withTrace && index == 0) {
        DrawPicture(m_content.pictures->spectrum, m_canvas.setting.spectrumRects.value(SpectrumElement::kDrawing));
    }
    DrawGrid_FFT(m_canvas, index);
}
