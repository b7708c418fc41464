#include "display/overlay/markers.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <vector>

#include "common/color/color_table.h"

namespace {

constexpr int kTextIndent = 5;
constexpr int kLabelGap = 5;
constexpr QColor kDecodeLabelFill(200, 255, 255);

QPainterPath ClosedPath(const QVector<QPoint>& corners) {
    QPainterPath path;
    path.addPolygon(QPolygon(corners));
    path.closeSubpath();
    return path;
}

/// Paints the ground markers of one row.
class GroundTags {
public:
    GroundTags(const Canvas& canvas, int row)
        : m_canvas(canvas), m_scope(canvas.painter), m_row(row), m_cell(canvas.setting.Rect(row, AreaElement::kCell)) {}

    /// A tag that points at the trace's zero line.
    void DrawTag(int element, const QColor& color, const QString& text) const {
        const QRect rect = m_canvas.setting.Rect(m_row, element);
        if (!rect.isValid()) {
            return;
        }
        const int shoulder = rect.right() + 1 - rect.height() / 4;
        const QPainterPath tag = ClosedPath({rect.topLeft(),
                                             rect.bottomLeft(),
                                             {shoulder, rect.bottom()},
                                             {rect.right() + 1, rect.center().y()},
                                             {shoulder, rect.top()}});
        DrawSmoothShape(m_canvas.painter, tag, color, BoxFill(color));
        m_canvas.painter.setPen(color);
        m_canvas.painter.drawText(rect.adjusted(kTextIndent - 1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    }

    /// Above the zero line, or below it at the top of the row, and right of the labels drawn before.
    void DrawLabel(int element, const QColor& color, const QString& text) {
        const QRect tag = m_canvas.setting.Rect(m_row, element);
        if (!tag.isValid() || text.isEmpty()) {
            return;
        }
        constexpr int kDistance = 6;
        QRect box(tag.right() + kLabelGap, 0, m_canvas.Width(text) + 4, m_canvas.FontHeight() + 4);
        box.moveBottom(tag.center().y() - kDistance);
        if (box.top() < m_cell.top()) {
            box.moveTop(tag.center().y() + kDistance);
        }
        while (m_taken.intersects(box) && box.left() <= m_cell.right()) {
            box.translate(m_taken.intersected(box).boundingRect().width() + kLabelGap, 0);
        }
        const PainterScope scope(m_canvas.painter);
        m_canvas.painter.setClipRect(m_cell, Qt::IntersectClip);
        DrawTextBox(m_canvas.painter, box, color, text);
        m_taken += box;
    }

private:
    const Canvas& m_canvas;
    PainterScope m_scope;
    int m_row;
    QRect m_cell;
    QRegion m_taken;
};

/// Shares a label column out among `count` lanes and calls `draw(lane, rect)` for each.
template <typename Draw>
void ForEachLaneLabel(const Canvas& canvas, int row, int element, int count, Draw draw) {
    const QRect column = canvas.setting.Rect(row, element);
    if (count == 0 || !column.isValid()) {
        return;
    }
    const PainterScope scope(canvas.painter);
    canvas.painter.setClipRect(canvas.setting.Rect(row, AreaElement::kCell), Qt::IntersectClip);
    canvas.painter.setPen(Qt::black);
    const int height = column.height() / count;
    for (int lane = 0; lane < count; ++lane) {
        // The last line is left free, so that labels of one colour stay apart.
        draw(lane, QRect(column.left(), column.top() + lane * height + 1, column.width(), height - 1));
    }
}

}  // namespace

void DrawGnd(const Canvas& canvas, int row) {
    std::vector<int> channels = DrawOrder(canvas.panel);
    std::erase_if(channels, [&](int c) { return !canvas.panel.IsChannelOn(c) || !canvas.panel.IsShownInRow(c, row); });
    GroundTags tags(canvas, row);
    for (const int channel : channels) {
        tags.DrawTag(AreaElement::kChannelGrounds[channel], ChannelColor(channel), QString::number(channel + 1));
    }
    for (const int channel : channels | std::views::reverse) {
        tags.DrawLabel(AreaElement::kChannelGrounds[channel], ChannelColor(channel),
                       canvas.panel.ChannelLabel(channel));
    }
}

void DrawGnd_Math(const Canvas& canvas, int row) {
    const _OneMathSettings item = canvas.panel.mathSettings.items.value(0);
    if (item.enabled && (canvas.panel.mathVisible >> row & 1) != 0) {
        GroundTags tags(canvas, row);
        tags.DrawTag(AreaElement::kMathGrounds[0], kMathColor, DisplayText::tr("M%1").arg(1));
        tags.DrawLabel(AreaElement::kMathGrounds[0], kMathColor, item.name);
    }
}

void DrawRefGnd(const Canvas& canvas, const QList<REF_CH_INFO>& references, int row) {
    GroundTags tags(canvas, row);
    for (int index = 0; index < std::min(references.size(), kRefChannelCount); ++index) {
        if (const REF_CH_INFO& reference = references[index]; reference.IsDrawnInRow(row)) {
            const int element = AreaElement::kReferenceGrounds[index];
            tags.DrawTag(element, reference.color, DisplayText::tr("R%1").arg(index + 1));
            tags.DrawLabel(element, reference.color, reference.label);
        }
    }
}

void DrawThreshold(const Canvas& canvas, int row) {
    const TrigParam* trigger = canvas.panel.CurrentTrigParam();
    if (!trigger || !trigger->HasLevel()) {
        return;
    }
    const QRect region = canvas.setting.DrawingRegion(row);
    for (int source = 0; source < std::min(trigger->SourceCount(), AreaElement::kTriggerLevels.count); ++source) {
        const int channel = trigger->GetSource(source);
        const QRect rect = canvas.setting.Rect(row, AreaElement::kTriggerLevels[source]);
        if (channel < 0 || channel >= std::min(canvas.panel.channelCount, kMaxChannels) ||
            !canvas.panel.IsChannelOn(channel) || !canvas.panel.IsShownInRow(channel, row) || !rect.isValid() ||
            !region.isValid()) {
            continue;
        }
        // A level outside the row shows as half an arrow on the edge that it lies beyond.
        const int level = rect.center().y();
        const int y = std::clamp(level, region.top(), region.bottom());
        const int reach = rect.height() / 2;
        const int base = rect.left() + reach;
        const QColor color = canvas.theme.Ink(ChannelColor(channel));
        const QPainterPath arrow =
            ClosedPath({{rect.left(), y}, {base, level < y ? y : y - reach}, {base, level > y ? y : y + reach}});
        DrawSmoothShape(canvas.painter, arrow, color, color);
        canvas.painter.fillRect(rect.left(), y, rect.width(), 1, color);
    }
}

void DrawTrigPos(const Canvas& canvas, int row) {
    const QRect rect = canvas.setting.Rect(row, AreaElement::kTriggerPosition);
    const QRect region = canvas.setting.DrawingRegion(row);
    if (!rect.isValid() || !region.isValid()) {
        return;
    }
    // At an edge only the inner half of the arrow is left.
    const int reach = rect.width() / 2;
    const int x = std::clamp(rect.left() + reach, region.left(), region.right());
    const QPainterPath arrow = ClosedPath({{x, rect.bottom() + 1},
                                           {x == region.left() ? x : x - reach, rect.top()},
                                           {x == region.right() ? x : x + reach, rect.top()}});
    DrawSmoothShape(canvas.painter, arrow, Qt::red, Qt::red);
}

void DrawLaLabel(const Canvas& canvas, int row) {
    if (!canvas.panel.laOn || canvas.panel.laZone != row) {
        return;
    }
    const QList<LA_CH_SETTING>& lanes = canvas.panel.laChannelList;
    ForEachLaneLabel(canvas, row, AreaElement::kLogicLabels, lanes.size(), [&](int index, const QRect& rect) {
        const LA_CH_SETTING& lane = lanes[index];
        const bool plain = lane.colorIndex < 0 && canvas.theme.IsWhite();
        canvas.painter.fillRect(rect, plain ? canvas.theme.LaneStripe() : LaneColor(lane.colorIndex));
        if (lane.kind == LaLaneKind::Channel) {
            DrawFittedText(canvas.painter, rect, Qt::AlignCenter, DisplayText::tr("D%1").arg(lane.bits[0]));
        } else if (lane.kind == LaLaneKind::Bus) {
            DrawFittedText(canvas.painter, rect, Qt::AlignCenter, DisplayText::tr("Bus"));
        }
    });
}

void DrawDecodeLabel(const Canvas& canvas, int row) {
    if (canvas.panel.decodeZone != row) {
        return;
    }
    const QList<_BUS_DECODE_CFG>& configs = canvas.panel.decodeList;
    ForEachLaneLabel(canvas, row, AreaElement::kDecodeLabels, configs.size(), [&](int index, const QRect& rect) {
        canvas.painter.fillRect(rect, kDecodeLabelFill);
        const QRect room = rect.adjusted(1, 0, 0, 0);
        const QFont smallest = WithPointSize(canvas.setting.font, kSmallestPoints);
        for (const QString& text : {configs[index].ReportName(), configs[index].DecoderName(),
                                    DisplayText::tr("Decode"), DisplayText::tr("D")}) {
            if (TextFits(smallest, text, room.size())) {
                DrawFittedText(canvas.painter, room, Qt::AlignCenter, text);
                break;
            }
        }
    });
}

QRect AboveLanes(const Canvas& canvas, int row, const QRect& room) {
    const CtrlPanelParam& panel = canvas.panel;
    std::vector<QRect> lanes;
    if (panel.laOn && panel.laZone == row && !panel.laChannelList.isEmpty()) {
        lanes.push_back(canvas.setting.Rect(row, AreaElement::kLogicLabels));
    }
    if (panel.decodeZone == row && !panel.decodeList.isEmpty()) {
        lanes.push_back(canvas.setting.Rect(row, AreaElement::kDecodeLabels));
    }
    std::erase_if(lanes, [](const QRect& rect) { return !rect.isValid(); });
    std::ranges::sort(lanes, std::greater{}, &QRect::bottom);

    const int lineHeight = canvas.painter.fontMetrics().height();
    QRect above = room;
    for (const QRect& block : lanes) {
        if (block.top() <= above.bottom() && block.bottom() > above.bottom() - lineHeight) {
            above.setBottom(block.top() - 1);
        }
    }
    return above.height() >= lineHeight ? above : room;
}
