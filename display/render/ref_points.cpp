#include "display/render/ref_points.h"

#include <optional>

#include "common/color/color_table.h"
#include "common/wave/wave_factory.h"
#include "display/painting.h"
#include "display/pixel_math.h"
#include "display/value_texts.h"

namespace {

constexpr int kBadgeDistance = 8;
constexpr int kBadgeMinShift = 3;
constexpr int kValueDistance = 5;

struct Mark {
    int channel;
    double levelUv;
    QPoint point;
};

class RefPointPainter {
public:
    /// Without a row it paints the second window.
    RefPointPainter(const RenderJob& job, const CtrlPanelParam& panel, QSize size, std::optional<int> row)
        : m_job(job), m_panel(panel), m_size(size), m_row(row) {}

    QImage Paint() {
        const QList<RefPointPair>& pairs = m_job.setting.refPoints;
        if (m_job.frame.sampleRate == 0 || m_size.isEmpty() || std::ranges::none_of(pairs, &RefPointPair::shown)) {
            return {};
        }
        QImage picture = TransparentImage(m_size);
        QPainter painter(&picture);
        painter.setFont(m_job.setting.font);
        for (int index = 0; index < pairs.size(); ++index) {
            if (pairs[index].shown) {
                PaintPair(painter, pairs[index], index + 1);
            }
        }
        painter.end();
        return picture;
    }

private:
    void AddMark(QList<Mark>& marks, int channel, double position, double levelUv) const {
        if (channel < 0 || channel >= kMaxChannels || (m_row && !m_panel.IsShownInRow(channel, *m_row))) {
            return;
        }
        const double divisions = levelUv / static_cast<double>(m_panel.voltDiv[channel]) + m_panel.vertOffset[channel];
        const double x = CreateWave(m_job.frame, channel)->IndexToPixel(m_panel, position, 0, m_size.width());
        marks.append({channel, levelUv, {ToPixel(x), ToPixel(m_size.height() * (0.5 - divisions / kVertDivisions))}});
    }

    void PaintPair(QPainter& painter, const RefPointPair& pair, int number) {
        QList<Mark> marks;
        AddMark(marks, pair.channel1, pair.position1, pair.levelUv1);
        AddMark(marks, pair.channel2, pair.position2, pair.levelUv2);
        if (std::ranges::all_of(marks, [](const Mark& mark) { return mark.point.x() < 0; }) ||
            std::ranges::all_of(marks, [this](const Mark& mark) { return mark.point.x() > m_size.width(); })) {
            return;
        }
        const QColor color = pair.highlighted ? Qt::white : Qt::red;
        for (const Mark& mark : marks) {
            painter.setPen(m_job.theme.Ink(color));
            DrawPointMark(painter, mark.point, 3);
            PaintBadge(painter, mark.point, number, color);
            if (m_row) {
                PaintValue(painter, mark);
            }
        }
    }

    void PaintBadge(QPainter& painter, QPoint point, int number, const QColor& color) {
        const QString text = QString::number(number);
        QRect badge(point + QPoint(kBadgeDistance, kBadgeDistance),
                    QSize(TextWidth(painter.font(), text), painter.fontMetrics().height()));
        if (m_lastBadge && m_lastBadge->x() == badge.x() && std::abs(m_lastBadge->y() - badge.y()) < kBadgeMinShift) {
            badge.moveTop(m_lastBadge->y() + kBadgeMinShift);
        }
        const QRect picture(QPoint(), m_size);
        if (m_row ? !picture.intersects(badge) : !picture.contains(badge.center())) {
            return;
        }
        m_lastBadge = badge.topLeft();
        const double radius =
            std::trunc(std::max(badge.width(), badge.height()) / 2 * (m_row && number >= 10 ? 1.2 : 1.0));
        QPainterPath circle;
        circle.addEllipse(QRectF(badge).center() - QPointF(0.5, 0.5), radius, radius);
        DrawSmoothShape(painter, circle, Qt::black, color);
        painter.setPen(Qt::black);
        painter.drawText(badge, Qt::AlignCenter, text);
    }

    /// Above and left of the mark, or on the other side where the picture ends.
    void PaintValue(QPainter& painter, const Mark& mark) const {
        const QString text = FormatChannelValue(mark.levelUv, m_panel.IsCurrentProbe(mark.channel));
        const QSize size(TextWidth(painter.font(), text) + 4, painter.fontMetrics().height() + 4);
        const auto place = [](int at, int length) {
            return at - length - kValueDistance > 0 ? at - length - kValueDistance : at + kValueDistance;
        };
        const QPoint corner(place(mark.point.x(), size.width()), place(mark.point.y(), size.height()));
        DrawTextBox(painter, QRect(corner, size), ChannelColor(mark.channel), text);
    }

    const RenderJob& m_job;
    const CtrlPanelParam& m_panel;
    QSize m_size;
    std::optional<int> m_row;
    std::optional<QPoint> m_lastBadge;
};

}  // namespace

QImage ConvertRefPointToPixmap(const RenderJob& job, int row) {
    return RefPointPainter(job, job.panel, job.RowSize(row), row).Paint();
}

QImage ConvertRefPointToPixmap_2ndWnd(const RenderJob& job, const CtrlPanelParam& panel, QSize size) {
    return RefPointPainter(job, panel, size, std::nullopt).Paint();
}
