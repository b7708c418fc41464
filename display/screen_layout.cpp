#include "display/screen_layout.h"

#include <QFontMetrics>

#include "display/painting.h"
#include "display/pixel_math.h"

namespace {

namespace Element = AreaElement;

constexpr int kCellGap = 5;
constexpr int kStripLeft = 10;
constexpr int kStripTop = 5;

/// The sizes that follow from the font.
struct Metrics {
    explicit Metrics(const QFont& font)
        : text(font),
          fontHeight(text.height()),
          labelHeight((fontHeight + 4) | 1),
          tagWidth(labelHeight / 4 + Width("M2") + 4),
          boxLead(Width("m") + Width("m") * 3 / 2) {}

    int Width(const char* sample) const { return text.horizontalAdvance(QLatin1String(sample)); }
    int StripBottom() const { return 2 * fontHeight + 10; }
    int CellsTop() const { return StripBottom() + 6; }

    QFontMetrics text;
    int fontHeight;
    int labelHeight;  ///< odd, so that a tag has a middle line
    int tagWidth;
    int boxLead;  ///< of an information box: its label and the gap behind that
};

bool IsMathShown(const CtrlPanelParam& panel) {
    return !panel.mathSettings.items.isEmpty() && panel.mathSettings.items.first().enabled;
}

int ChannelCount(const CtrlPanelParam& panel) {
    return std::clamp(panel.channelCount, 0, kMaxChannels);
}

/// The elements that all areas share.
AreaRects LayOutInfoStrip(const CtrlPanelParam& panel, QSize size, const Metrics& metrics) {
    const auto box = [&](int left, int width) {
        return Corners(left, kStripTop, left + width - 1, metrics.StripBottom());
    };
    const int end = size.width() - 11;
    const int eighth = (size.width() - 20) / 8;
    const int triggerText = metrics.Width("Transfering... 500 MS/s");
    const int horizontalText = metrics.Width("500.0 ms");
    int triggerWidth = std::min(triggerText * 3 / 2 + metrics.boxLead, eighth * 5 / 2);
    int horizontalWidth = std::min(horizontalText * 3 / 2 + metrics.boxLead, eighth * 9 / 2);

    // When room is short the math box goes first; then the trigger and horizontal boxes give up what they have beside
    // their texts, and then the channel boxes narrow, as their texts shrink to fit, so that every channel keeps its
    // box; only boxes too narrow for any text go, those of the last channels first.
    const int leastWidth = std::max(metrics.boxLead + metrics.Width("500 mV"), 1);
    const int narrowestWidth = std::max(metrics.boxLead + metrics.Width("5 V"), 1);
    const int channels = ChannelCount(panel);
    const int roomForChannels = end - triggerWidth - horizontalWidth - kStripLeft;
    if (const int missing = leastWidth * channels - roomForChannels; missing > 0) {
        const int triggerGives = std::min(missing, std::max(triggerWidth - triggerText - metrics.boxLead, 0));
        triggerWidth -= triggerGives;
        horizontalWidth -=
            std::min(missing - triggerGives, std::max(horizontalWidth - horizontalText - metrics.boxLead, 0));
    }
    const int horizontalLeft = end - triggerWidth - horizontalWidth;

    AreaRects rects(Element::kCount);
    rects[Element::kWidget] = QRect(QPoint(), size);
    rects[Element::kInfoStrip] = Corners(kStripLeft, kStripTop, end, metrics.StripBottom());
    rects[Element::kTriggerBox] = box(end - triggerWidth, triggerWidth);
    rects[Element::kHorizontalBox] = box(horizontalLeft, horizontalWidth);

    const int room = horizontalLeft - kStripLeft;
    const bool withMath = IsMathShown(panel) && leastWidth * (channels + 1) < room;
    const int width = std::max(room / std::max(channels + withMath, 1), narrowestWidth);
    for (int place = 0; place < std::min({channels, room / width, Element::kChannelBoxes.count}); ++place) {
        rects[Element::kChannelBoxes[place]] = box(kStripLeft + place * width, width);
    }
    if (withMath) {
        rects[Element::kMathBoxes[0]] = box(kStripLeft + channels * width, width);
    }
    return rects;
}

/// Places the markers, cursors and label columns of one area.
class AreaLayout {
public:
    AreaLayout(const CtrlPanelParam& panel, const Metrics& metrics, const QRect& cell, int row)
        : m_panel(panel),
          m_metrics(metrics),
          m_cell(cell),
          m_region(cell.adjusted(metrics.tagWidth + 10, 0, 0, 0)),
          m_row(row) {}

    void Fill(AreaRects& rects) const {
        rects[Element::kCell] = m_cell;
        rects[Element::kDrawing] = m_region;
        for (int channel = 0; channel < ChannelCount(m_panel); ++channel) {
            rects[Element::kChannelGrounds[channel]] = GroundMarker(m_panel.vertOffset[channel]);
        }
        if (IsMathShown(m_panel)) {
            rects[Element::kMathGrounds[0]] = GroundMarker(m_panel.mathSettings.items.first().offset);
        }
        FillTrigger(rects);
        FillCursors(rects);
        if (m_panel.laOn && m_panel.laZone == m_row) {
            rects[Element::kLogicLabels] =
                LabelColumn(m_panel.laChannelList.size() * m_metrics.labelHeight, m_panel.laBlockPos);
        }
        if (m_panel.decodeZone == m_row) {
            const double height = m_panel.decodeList.size() * m_panel.decodeRowHeight * WholeDivision();
            rects[Element::kDecodeLabels] = LabelColumn(ToPixel(height), m_panel.decodeBlockPos);
        }
    }

    QRect GroundMarker(double divisions) const {
        const int height = m_metrics.labelHeight;
        return {m_cell.left() + 9, ClampedY(divisions) - height / 2, m_metrics.tagWidth, height};
    }

private:
    int WholeDivision() const { return m_region.height() / kVertDivisions; }
    double Y(double divisions) const { return m_region.center().y() - m_region.height() * divisions / kVertDivisions; }
    int ClampedY(double divisions) const { return ToPixelWithin(Y(divisions), m_region.top(), m_region.bottom()); }

    int ClampedX(qint64 timePs) const {
        const double screens = (static_cast<double>(m_panel.horzPosition) + static_cast<double>(timePs)) /
                               (kHorzDivisions * static_cast<double>(m_panel.timeDiv));
        const int origin = m_panel.IsRollOrStream() ? m_region.right() : m_region.center().x() + 1;
        return ToPixelWithin(screens * m_region.width() + origin, m_region.left(), m_region.right());
    }

    void FillTrigger(AreaRects& rects) const {
        const int size = m_metrics.fontHeight;
        if (!m_panel.IsRollOrStream()) {
            rects[Element::kTriggerPosition] = QRect(ClampedX(0) - size / 2, m_region.top(), size, size / 2);
        }
        const TrigParam* trigger = m_panel.CurrentTrigParam();
        if (!trigger || trigger->GetLaFlag()) {
            return;
        }
        for (int source = 0; source < std::min(trigger->SourceCount(), Element::kTriggerLevels.count); ++source) {
            const int channel = trigger->GetSource(source);
            if (channel < 0 || channel >= kMaxChannels) {
                continue;
            }
            const double divisions = m_panel.vertOffset[channel] + static_cast<double>(trigger->GetLevel(source)) /
                                                                       static_cast<double>(m_panel.voltDiv[channel]);
            rects[Element::kTriggerLevels[source]] =
                QRect(m_region.right() - size - 1, ToPixel(Y(divisions) - size / 2), size, size);
        }
    }

    void FillCursors(AreaRects& rects) const {
        const int size = m_metrics.fontHeight;
        for (int group = 0; group < kCursorGroups; ++group) {
            if (!m_panel.IsTraceFlagSet(m_row, group)) {
                continue;
            }
            for (const int which : {0, 1}) {
                if (m_panel.HasTimeCursors(group)) {
                    const int x = ClampedX((which ? m_panel.timeCursor2 : m_panel.timeCursor1)[group]);
                    rects[Element::TimeCursor(group, which)] =
                        QRect(x - size / 2, m_region.top(), size, m_region.height());
                }
                if (m_panel.HasAmplitudeCursors(group)) {
                    const int y = ClampedY((which ? m_panel.ampCursor2 : m_panel.ampCursor1)[group]);
                    rects[Element::AmplitudeCursor(group, which)] =
                        QRect(m_region.left(), y - size / 2, m_region.width(), size);
                }
            }
        }
    }

    /// A block of lanes whose top lies at `divisions`; one that is too high fills the area.
    QRect LabelColumn(int lanesHeight, double divisions) const {
        const int height = lanesHeight + 2;
        const bool fits = height <= m_region.height();
        const int top = fits ? ToPixel(m_region.center().y() - WholeDivision() * divisions) : m_region.top();
        return {m_cell.left() + 4, top, m_metrics.tagWidth + 5, fits ? height : m_region.height()};
    }

    const CtrlPanelParam& m_panel;
    const Metrics& m_metrics;
    QRect m_cell;
    QRect m_region;
    int m_row;
};

/// The cells share the heights from `top` up to `end`.
ScreenAreas LayOutCells(const CtrlPanelParam& panel, QSize size, const Metrics& metrics, int top, int end) {
    const DisplayGrid grid = GridOf(panel.Layout());
    const QSize cell((size.width() - kCellGap * grid.columns - 15) / grid.columns,
                     (end - top - kCellGap * grid.rows) / grid.rows);
    const AreaRects strip = LayOutInfoStrip(panel, size, metrics);

    ScreenAreas areas;
    areas.fill(AreaRects(Element::kCount));
    for (int area = 0; area < grid.Cells(); ++area) {
        const QPoint corner(area % grid.columns * (cell.width() + kCellGap),
                            top + area / grid.columns * (cell.height() + kCellGap));
        areas[area] = strip;
        AreaLayout(panel, metrics, QRect(corner, cell), area).Fill(areas[area]);
    }
    return areas;
}

}  // namespace

ScreenAreas LayOutAreas(const CtrlPanelParam& panel, QSize size, const QFont& font) {
    const Metrics metrics(font);
    return LayOutCells(panel, size, metrics, metrics.CellsTop(), size.height());
}

ScreenAreas LayOutLiveScreen(const CtrlPanelParam& panel, const QList<REF_CH_INFO>& references, QSize size,
                             const QFont& font) {
    constexpr int kZoomPadding = 4;
    const Metrics metrics(font);
    const bool zoomShown = panel.zoomViewMode != ZoomView::Off;
    const bool zoomBelow = panel.zoomViewMode == ZoomView::Bottom;
    const int zoomHeight = zoomShown ? std::clamp(size.height() / 10, 24, 80) + kZoomPadding : 0;
    const int zoomRoom = zoomShown ? zoomHeight + 2 * kZoomPadding : 0;
    ScreenAreas areas = LayOutCells(panel, size, metrics, metrics.CellsTop() + (zoomBelow ? 0 : zoomRoom),
                                    size.height() - (zoomBelow ? zoomRoom - kZoomPadding : 0));

    const int cells = GridOf(panel.Layout()).Cells();
    for (int row = 0; row < cells; ++row) {
        AreaRects& rects = areas[row];
        const AreaLayout layout(panel, metrics, rects[Element::kCell], row);
        for (int index = 0; index < std::min(references.size(), kRefChannelCount); ++index) {
            if (references[index].IsDrawnInRow(row)) {
                rects[Element::kReferenceGrounds[index]] = layout.GroundMarker(references[index].offset);
            }
        }
    }

    AreaRects& first = areas[0];
    const QRect region = first[Element::kDrawing];
    const int iconSize = 2 * metrics.fontHeight;
    first[Element::kStatusIcon] = QRect(region.right() - 4 * iconSize, region.top() + 8, iconSize, iconSize);
    if (zoomShown) {
        const int top = zoomBelow ? size.height() - zoomHeight - kZoomPadding + 1 : metrics.CellsTop() - 1;
        first[Element::kZoomFrame] = QRect(0, top, size.width(), zoomHeight);
        first[Element::kZoomPicture] = Corners(region.left(), top + kZoomPadding,
                                               areas[cells - 1][Element::kDrawing].right(), top + zoomHeight - 2);
    }
    return areas;
}

CtrlPanelParam SecondWindowPanel(const CtrlPanelParam& panel, const SecondWindowSetting& window) {
    CtrlPanelParam shown = panel;
    shown.timeDiv = window.timeDiv;
    shown.horzPosition = window.horzPosition;
    shown.voltDiv = window.voltDiv;
    shown.vertOffset = window.vertOffset;
    shown.displayWordA = DisplayLayout::Grid1x1;
    shown.displayWordB = 1;
    shown.SetDots(false);
    // Amplitude cursors are held in divisions of the main screen, and must keep their level on the trace.
    for (int group = 0; group < kCursorGroups; ++group) {
        const int source = panel.cursorSource[group] < 0 ? panel.FirstOnChannel() : panel.cursorSource[group];
        const int channel = std::clamp(source, 0, kMaxChannels - 1);
        const double zoom = double(panel.voltDiv[channel]) / double(std::max<qint64>(window.voltDiv[channel], 1));
        for (float* cursor : {&shown.ampCursor1[group], &shown.ampCursor2[group]}) {
            *cursor = float((*cursor - panel.vertOffset[channel]) * zoom + window.vertOffset[channel]);
        }
    }
    for (int channel = 0; channel < kMaxChannels; ++channel) {
        shown.channelVisible[channel] = panel.IsShownInRow(channel, std::clamp(window.row, 0, kMaxDisplayRows - 1));
    }
    return shown;
}

AreaRects LayOutSecondWindow(const CtrlPanelParam& panel, const SecondWindowSetting& window, QSize size,
                             const QFont& font) {
    return LayOutAreas(SecondWindowPanel(panel, window), size, font)[0];
}

QVector<QRect> LayOutSpectrum(QSize size, const QFont& font) {
    const Metrics metrics(font);
    const int height = metrics.fontHeight;
    const int levelWidth = metrics.Width("-888.88mdBm");
    const int frequencyWidth = metrics.Width("888.88MHz") + 6;
    const QRect region =
        Corners(levelWidth + 8, height / 2 + 2, size.width() - frequencyWidth / 2 - 2, size.height() - height - 7);

    QVector<QRect> rects(SpectrumElement::kCount);
    rects[Element::kWidget] = rects[Element::kCell] = QRect(QPoint(), size);
    rects[SpectrumElement::kDrawing] = region;
    const int division = region.width() / kHorzDivisions;
    const int every = division >= frequencyWidth ? 1 : 2 * division >= frequencyWidth ? 2 : 5;
    for (int line = 0; line < SpectrumElement::kFrequencyLabels; line += every) {
        const int x = region.left() + line * region.width() / kHorzDivisions;
        rects[SpectrumElement::kFirstFrequencyLabel + line] =
            QRect(x - frequencyWidth / 2, region.bottom() + 4, frequencyWidth, height);
    }
    const int everyLevel = region.height() / kVertDivisions >= height ? 1 : 2;
    for (int line = 0; line < SpectrumElement::kLevelLabels; line += everyLevel) {
        const int y = region.top() + line * region.height() / kVertDivisions;
        rects[SpectrumElement::kFirstLevelLabel + line] = QRect(2, y - height / 2, levelWidth, height);
    }
    return rects;
}
