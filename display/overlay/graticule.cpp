#include "display/overlay/graticule.h"

#include <QDateTime>

#include "common/color/color_table.h"
#include "common/text/value_format.h"
#include "display/pixel_math.h"
#include "display/render/cursor_readouts.h"
#include "display/spectrum_scale.h"
#include "display/value_texts.h"

namespace {

constexpr int kTicksPerDivision = 5;
constexpr int kTickReach = 3;
constexpr int kLabelTick = 2;
constexpr int kLabelMargin = 5;
constexpr double kPsPerMs = 1e9;

QRect GridIn(const QRect& region) {
    return region.adjusted(0, 0, -1, -1);
}

void DrawGraticule(const Canvas& canvas, const QRect& grid) {
    // In fifths of a division.
    const auto x = [&](int tick) {
        return grid.left() + tick * (grid.width() + 1) / (kHorzDivisions * kTicksPerDivision);
    };
    const auto y = [&](int tick) {
        return grid.top() + tick * (grid.height() + 1) / (kVertDivisions * kTicksPerDivision);
    };
    const QPoint centre((grid.left() + grid.right() + 1) / 2, (grid.top() + grid.bottom() + 1) / 2);

    QVector<QLine> divisions;
    QVector<QLine> ticks;
    for (int tick = 1; tick < kVertDivisions * kTicksPerDivision; ++tick) {
        if (tick % kTicksPerDivision == 0) {
            const int lineY = grid.top() + tick / kTicksPerDivision * grid.height() / kVertDivisions;
            divisions.append({grid.left(), lineY, grid.right(), lineY});
        } else {
            ticks.append({centre.x() - kTickReach, y(tick), centre.x() + kTickReach, y(tick)});
        }
    }
    for (int tick = 1; tick < kHorzDivisions * kTicksPerDivision; ++tick) {
        if (tick % kTicksPerDivision == 0) {
            divisions.append({x(tick), grid.top(), x(tick), grid.bottom()});
        } else {
            ticks.append({x(tick), centre.y() - kTickReach, x(tick), centre.y() + kTickReach});
        }
    }

    QPainter& painter = canvas.painter;
    painter.setPen(QPen(QColor(Qt::darkGray), 1, Qt::DotLine));
    DrawAxisLines(painter, divisions);
    painter.setPen(Qt::darkGray);
    DrawAxisLines(painter, ticks);
    painter.setPen(canvas.theme.Foreground());
    painter.setBrush(Qt::NoBrush);
    DrawRectangle(painter, grid);
}

/// The smallest power of two of divisions that is longer than a label.
int DivisionsPerLabel(double divisionPixels, int labelPixels) {
    int divisions = 1;
    while (divisions * divisionPixels <= labelPixels) {
        divisions *= 2;
    }
    return divisions;
}

QString WallClockText(qint64 acqTimeMs, double offsetPs) {
    const double wholeMs = std::floor(offsetPs / kPsPerMs);
    const qint64 ms = acqTimeMs + static_cast<qint64>(wholeMs);
    const double belowSecondPs = static_cast<double>(ms % 1000) * kPsPerMs + (offsetPs - wholeMs * kPsPerMs);
    return QDateTime::fromMSecsSinceEpoch(ms - ms % 1000).toString(QStringLiteral("yyyy/MM/dd\nhh:mm:ss\n")) +
           FormatTime(belowSecondPs, 3, true);
}

/// In millihertz.
int64_t FrequencyOfLine(const _OneFFTSettings& item, int line) {
    constexpr double kLimit = 1e18;
    const double frequency = static_cast<double>(item.startFreq) + line * static_cast<double>(item.freqPerDiv);
    return static_cast<int64_t>(std::clamp(frequency, 0.0, kLimit));
}

/// Returns the width that the labels take.
int DrawValueLabels(const Canvas& canvas, int row, const QRect& grid) {
    const int channel = LeadingChannelOfRow(canvas.panel, row);
    const QColor color = canvas.theme.Ink(ChannelColor(channel));
    QPainter& painter = canvas.painter;
    painter.setPen(canvas.panel.IsShownInRow(channel, row) ? color : BoxFill(color));

    const int height = canvas.FontHeight();
    const std::vector<AxisLabel> labels = ValueLabels(canvas.panel, channel, grid, canvas.setting.font);
    const int spacing = labels.size() > 1 ? labels[1].position - labels[0].position : grid.height();
    int widest = 0;
    for (const auto& [y, text] : labels) {
        DrawAxisLine(painter, grid.right() - kLabelTick, y, grid.right(), y);
        // A label at the edge moves inside, if that keeps it clear of its neighbour.
        const int top = ToPixelWithin(y - height / 2, grid.top() + 1, grid.bottom() + 1 - height);
        if (std::abs(top - (y - height / 2)) + height <= spacing) {
            painter.drawText(Corners(grid.left(), top, grid.right() - kLabelMargin, top + height - 1),
                             Qt::AlignRight | Qt::AlignVCenter, text);
            widest = std::max(widest, canvas.Width(text) + kLabelMargin);
        }
    }
    return widest;
}

/// Returns the height that the labels take.
int DrawTimeLabels(const Canvas& canvas, const QRect& grid, int freeRight) {
    QPainter& painter = canvas.painter;
    painter.setPen(canvas.theme.Ink(Qt::lightGray));
    int highest = 0;
    for (const auto& [x, text] : TimeLabels(canvas.setting, grid)) {
        DrawAxisLine(painter, x, grid.bottom() - kLabelTick, x, grid.bottom());
        const QSize size = painter.fontMetrics().size(0, text);
        const QRect rect(QPoint(x - size.width() / 2, grid.bottom() - kLabelMargin + 1 - size.height()), size);
        if (rect.left() >= grid.left() && rect.right() <= freeRight) {
            painter.drawText(rect, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextDontClip, text);
            highest = std::max(highest, size.height() + kLabelMargin);
        }
    }
    return highest;
}

}  // namespace

std::vector<AxisLabel> ValueLabels(const CtrlPanelParam& panel, int channel, const QRect& grid, const QFont& font) {
    const double division = static_cast<double>(grid.height()) / kVertDivisions;
    if (division < 1) {
        return {};
    }
    const int step = DivisionsPerLabel(division, QFontMetrics(font).height());
    const double offset = panel.vertOffset[channel];
    std::vector<AxisLabel> labels;
    const double highest = std::floor((kVertDivisions / 2 - offset) / step) * step;
    for (int below = 0; below <= kVertDivisions; below += step) {
        const double divisions = highest - below;
        if (const double fromTop = kVertDivisions / 2 - offset - divisions; fromTop <= kVertDivisions) {
            labels.push_back({ToPixelWithin(grid.top() + fromTop * division, grid.top(), grid.bottom()),
                              FormatChannelValue(divisions * static_cast<double>(panel.voltDiv[channel]),
                                                 panel.probeCode[channel] != ProbeKind::Voltage)});
        }
    }
    return labels;
}

std::vector<AxisLabel> TimeLabels(const PAINT_SETTING& setting, const QRect& grid) {
    const double division = static_cast<double>(grid.width() + 1) / kHorzDivisions;
    if (grid.width() < kHorzDivisions) {
        return {};
    }
    const QFontMetrics metrics(setting.font);
    const int step = DivisionsPerLabel(
        division, metrics.horizontalAdvance(QLatin1String(setting.fileReview ? "2024/12/12" : "-888 ms")));
    const auto fits = [&](const QString& text) {
        return metrics.size(0, text).width() + kLabelMargin <= step * division;
    };

    const CtrlPanelParam& panel = setting.settings;
    constexpr int kHalf = kHorzDivisions / 2;
    const int reach = (kHalf - 1) / step * step;
    std::vector<AxisLabel> labels;
    for (int divisions = -reach; divisions <= reach; divisions += step) {
        const double timePs = (divisions - (panel.IsRollMode() ? kHalf : 0)) * static_cast<double>(panel.timeDiv) -
                              static_cast<double>(panel.horzPosition);
        QString text = setting.fileReview && setting.acqTime != 0 ? WallClockText(setting.acqTime, timePs)
                                                                  : FormatTime(timePs, 3, true);
        if (!fits(text)) {
            text.chop(1);
        }
        if (!fits(text)) {
            text.remove(u' ');
        }
        labels.push_back({ToPixel(grid.left() + (kHalf + divisions) * division), text});
    }
    return labels;
}

QRect DrawGrid(const Canvas& canvas, int row, GridLabels labels) {
    QRect free = canvas.setting.DrawingRegion(row);
    const QRect grid = GridIn(free);
    if (grid.isEmpty()) {
        return free;
    }
    const PainterScope scope(canvas.painter);
    DrawGraticule(canvas, grid);
    canvas.painter.setClipRect(grid, Qt::IntersectClip);
    if (labels.values) {
        free.setRight(free.right() - DrawValueLabels(canvas, row, grid));
    }
    if (labels.times) {
        free.setBottom(free.bottom() - DrawTimeLabels(canvas, grid, free.right()));
    }
    return free;
}

void DrawGrid_FFT(const Canvas& canvas, int index) {
    const QVector<QRect>& rects = canvas.setting.spectrumRects;
    const QList<_OneFFTSettings>& items = canvas.panel.fftSettings.items;
    const QRect grid = GridIn(rects.value(SpectrumElement::kDrawing));
    if (grid.isEmpty() || index < 0 || index >= items.size()) {
        return;
    }
    QPainter& painter = canvas.painter;
    const PainterScope scope(painter);
    DrawGraticule(canvas, grid);
    if (const QString& title = items.first().name; !title.isEmpty()) {
        const QSize size(canvas.Width(title) + 4, canvas.FontHeight() + 4);
        DrawTextBox(painter, QRect(grid.topLeft() + QPoint(kLabelMargin, kLabelMargin), size), kMathColor, title);
    }

    const _OneFFTSettings& item = items[index];
    const SpectrumScale scale(item);
    painter.setPen(canvas.theme.Foreground());
    for (int line = 0; line < SpectrumElement::kLevelLabels; ++line) {
        DrawFittedText(painter, rects.value(SpectrumElement::kFirstLevelLabel + line),
                       Qt::AlignRight | Qt::AlignVCenter, scale.Text(scale.LevelOfLine(line)));
    }
    const int baseline = rects.value(SpectrumElement::kFirstFrequencyLabel).bottom() - 2;
    for (int line = 0; line < SpectrumElement::kFrequencyLabels; ++line) {
        if (rects.value(SpectrumElement::kFirstFrequencyLabel + line).width() != 0) {
            const QString text = FormatHz(FrequencyOfLine(item, line), 2);
            const int x = grid.left() + line * (grid.width() + 1) / kHorzDivisions;
            painter.drawText(x - canvas.Width(text) / 2, baseline, text);
        }
    }
}
