#include "display/render/decode_lanes.h"

#include "common/wave/wave_factory.h"
#include "display/painting.h"
#include "display/pixel_math.h"

namespace {

constexpr int kBevel = 2;
/// A packet up to this wide is a plain bar.
constexpr int kMaxBarWidth = 4;

/// Maps decoder times to columns by the time axis of the decoded traces, so that packets lie under their edges.
class LaneAxis {
public:
    LaneAxis(const RenderJob& job, const _BUS_DECODE_CFG& config, int width) {
        const TimeAxis axis = SourceAxis(job.frame, config);
        const TimeWindow window(job.panel);
        m_originX = axis.IndexToPixel(window, 0, width);
        m_psPerPixel = window.Span() / width;
    }

    int X(int64_t timePs) const { return ToPixel(m_originX + static_cast<double>(timePs) / m_psPerPixel); }

    int64_t TimeAt(int x) const {
        constexpr double kLimit = 1e18;
        return static_cast<int64_t>(std::clamp((x - m_originX) * m_psPerPixel, -kLimit, kLimit));
    }

private:
    static TimeAxis SourceAxis(const WAVE_DATA& frame, const _BUS_DECODE_CFG& config) {
        const QList<int>& types = config.analogSource ? frame.chDataType : frame.laDataType;
        int input = config.channelMap[0];
        if (types.value(input) <= 0) {
            input = static_cast<int>(std::ranges::find_if(types, [](int code) { return code > 0; }) - types.begin());
        }
        return config.analogSource ? CreateWave(frame, input)->Axis() : createLaChWave(frame, input)->Axis();
    }

    double m_originX;
    double m_psPerPixel;
};

class LanePainter {
public:
    LanePainter(QPainter& painter, const DecodedLane& lane, const LaneAxis& axis, const QRect& rect,
                const QColor& color)
        : m_painter(painter),
          m_lane(lane),
          m_axis(axis),
          m_rect(rect),
          m_color(color),
          m_middle(rect.top() + rect.height() / 2),
          m_baselineX(std::clamp(axis.X(lane.WaveFirstPs()), 0, rect.width())),
          m_endX(std::clamp(axis.X(lane.WaveLastPs()), 0, rect.width())),
          m_leastTextWidth(TextWidth(painter.font(), QStringLiteral("M"))) {}

    void Paint(bool suspended) {
        if (suspended) {
            PaintNotice({112, 112, 112}, DisplayText::tr("Decoder suspended by user"));
        } else if (const auto items = m_lane.ItemsBetween(m_axis.TimeAt(0), m_axis.TimeAt(m_rect.width()))) {
            if (!m_lane.IsSelfDrawn()) {
                PaintPackets(*items);
            }
        } else {
            PaintNotice(Qt::darkRed, m_lane.WaveLastPs() > m_lane.WaveFirstPs() ? DisplayText::tr("Analysis Error!!")
                                                                                : DisplayText::tr("No Waveform!!"));
        }
    }

    /// As wide as the decoded waveform, or as the lane when that is too short for the text.
    void PaintNotice(const QColor& fill, const QString& text) {
        QRect box = m_rect;
        if (m_endX > TextWidth(m_painter.font(), text)) {
            box.setWidth(m_endX);
        }
        m_painter.fillRect(box, fill);
        m_painter.setPen(Qt::yellow);
        m_painter.drawText(box, Qt::AlignCenter, text);
    }

private:
    /// Groups that end in the column where the packet before them ended are merged into the next packet, so the number
    /// of packets is bounded by the width.
    void PaintPackets(DecodedLane::ItemRange items) {
        uint32_t runStart = items.first;
        bool runIsBusy = false;
        int lastEndX = 0;
        int64_t nextColumnPs = m_axis.TimeAt(0);
        for (uint32_t item = items.first; item < items.end;) {
            const DecodedLane::Group group = m_lane.GroupAt(item);
            if (group.size == 0) {
                break;
            }
            const uint32_t lastGroup = item;
            item += group.size;
            runIsBusy = runIsBusy || !group.idle;
            const int64_t endPs = m_lane.TimeOf(item);
            if (endPs < nextColumnPs || endPs < m_lane.TimeOf(lastGroup)) {
                continue;
            }
            const int left = ToPixelWithin(m_axis.X(m_lane.TimeOf(runStart)), lastEndX, m_rect.width());
            const int right = ToPixelWithin(m_axis.X(endPs), left, m_rect.width());
            if (group.idle) {
                PaintGap(left, right, runIsBusy);
            } else {
                PaintPacket(left, right, lastGroup);
            }
            lastEndX = right;
            nextColumnPs = m_axis.TimeAt(right + 1);
            runStart = item;
            runIsBusy = false;
        }
        if (runIsBusy && lastEndX < m_endX && m_lane.TimeOf(runStart) >= m_axis.TimeAt(0)) {
            const int x = ToPixelWithin(m_axis.X(m_lane.TimeOf(runStart)), lastEndX, m_endX);
            PaintGap(x, x, true);
        }
        ExtendBaseline(m_endX);
    }

    void ExtendBaseline(int x) {
        m_painter.setPen(m_color);
        if (x > m_baselineX) {
            m_painter.drawLine(m_baselineX, m_middle, x, m_middle);
        }
        m_baselineX = x;
    }

    /// A tick stands for packets too narrow to be drawn.
    void PaintGap(int left, int right, bool withTick) {
        ExtendBaseline(right);
        if (withTick) {
            m_painter.drawLine(left, m_rect.top(), left, m_rect.bottom() + 1);
        }
    }

    void PaintPacket(int left, int right, uint32_t item) {
        ExtendBaseline(left);
        m_baselineX = right;
        const int top = m_rect.top();
        const int bottom = m_rect.bottom() + 1;
        const int width = right - left;
        if (width <= kMaxBarWidth) {
            m_painter.setBrush(Qt::black);
            m_painter.drawRect(left, top, width, m_rect.height());
            return;
        }

        const DecodedLane::Label label = m_lane.LabelOf(item);
        const QPoint outline[] = {{left, m_middle},  {left + kBevel, top},     {right - kBevel, top},
                                  {right, m_middle}, {right - kBevel, bottom}, {left + kBevel, bottom}};
        m_painter.setBrush(label.fillColor);
        m_painter.drawConvexPolygon(outline, std::size(outline));
        if (width <= m_leastTextWidth) {
            return;
        }
        const QRect room = Corners(left + kBevel, top + 1, right - kBevel - 1, bottom - 1);
        const auto fits = [&](const QString& text) { return TextWidth(m_painter.font(), text) <= room.width(); };
        const QString text = fits(label.text) ? label.text : m_lane.ShortTextOf(item);
        m_painter.setPen(label.textColor);
        m_painter.drawText(room, Qt::AlignVCenter | (fits(text) ? Qt::AlignHCenter : Qt::AlignLeft), text);
    }

    QPainter& m_painter;
    const DecodedLane& m_lane;
    const LaneAxis& m_axis;
    QRect m_rect;
    QColor m_color;
    int m_middle;
    int m_baselineX;  ///< how far the line between the packets has been drawn
    int m_endX;
    int m_leastTextWidth;
};

}  // namespace

QImage ConvertDecodeToPixmap(const RenderJob& job, const DecodedLanes& lanes, int row) {
    const QList<_BUS_DECODE_CFG>& configs = job.panel.decodeList;
    const QRect region = job.setting.DrawingRegion(row);
    const QRect column = job.setting.Rect(row, AreaElement::kDecodeLabels);
    const int count = std::min(static_cast<int>(lanes.size()), configs.size());
    if (count == 0 || job.panel.decodeZone != row || region.isEmpty() || column.isEmpty()) {
        return {};
    }

    // Shared out as the labels are, so that a lane lies beside its label while others have no handler yet.
    const int laneHeight = column.height() / configs.size();
    QImage picture = TransparentImage(region.size());
    QPainter painter(&picture);
    painter.setFont(FittedFont(job.setting.font, {}, {0, laneHeight + 1}));
    for (int index = 0; index < count; ++index) {
        if (!lanes[index]) {
            continue;
        }
        const _BUS_DECODE_CFG& config = configs[index];
        const LaneAxis axis(job, config, region.width());
        const QRect rect(0, column.top() - region.top() + index * laneHeight, region.width(), laneHeight);
        LanePainter lane(painter, *lanes[index], axis, rect, job.theme.Ink(LaneColor(config.colourIndex)));
        if (lanes[index]->IsBusy()) {
            lane.PaintNotice({0, 138, 198}, DisplayText::tr("Analyzing..."));
        } else {
            lane.Paint((config.hostFlags & _BUS_DECODE_CFG::kSuspended) != 0);
        }
    }
    painter.end();
    return picture;
}
