#include "display/overlay/info_boxes.h"

#include <QDateTime>

#include "common/color/color_table.h"
#include "common/text/value_format.h"
#include "display/value_texts.h"

namespace {

constexpr int kLeftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kCaptionPadding = 14;
/// The caption's lines as `CaptionBox` breaks them, drawn within a rectangle of their size.
constexpr int kCaptionFlags = kLeftMiddle | Qt::TextWordWrap;

QString SignOf(double value) {
    return QLatin1String(value >= 0 ? "+" : "");
}

QString OffsetText(double divisions) {
    return SignOf(divisions) + QString::number(divisions, 'f', 2);
}

void DrawChannelBox(const Canvas& canvas, const QRect& box, int channel) {
    const CtrlPanelParam& panel = canvas.panel;
    QStringList marks;
    if (panel.channelWord[channel] & ChannelBit::kBandwidthMask) {
        marks << DisplayText::tr("BW");
    }
    if (panel.channelWord[channel] & ChannelBit::kCouplingMask) {
        marks << DisplayText::tr("AC");
    }
    const PainterScope scope(canvas.painter);
    const QRect room = DrawBoxLabel(canvas, box, ChannelColor(channel), QString::number(channel + 1), marks);
    DrawFittedText(canvas.painter, UpperLine(room), kLeftMiddle,
                   FormatChannelValue(static_cast<double>(panel.voltDiv[channel]),
                                      panel.probeCode[channel] != ProbeKind::Voltage));
    canvas.painter.setFont(WithPointSize(canvas.setting.font, PointSize(canvas.setting.font) - 2));
    DrawFittedText(canvas.painter, LowerLine(room), kLeftMiddle,
                   DisplayText::tr("%1 Div").arg(OffsetText(panel.vertOffset[channel])));
}

}  // namespace

QRect DrawBoxLabel(const Canvas& canvas, const QRect& box, const QColor& color, const QString& text,
                   const QStringList& marks) {
    QPainter& painter = canvas.painter;
    const int em = canvas.Width(QStringLiteral("m"));
    const QRect label = Corners(box.left(), box.top() + 2, box.left() + em * 3 / 2 - 1, box.bottom());
    DrawSmoothShape(painter, GetRoundRectPath(label), color, BoxFill(color));

    painter.setPen(color);
    QRect free = label.adjusted(1, 1, 0, 0);
    if (!marks.isEmpty()) {
        const QFont small = WithPointSize(canvas.setting.font, PointSize(canvas.setting.font) / 2);
        const int height = marks.size() * QFontMetrics(small).height();
        painter.setFont(small);
        painter.drawText(QRect(free.left(), free.bottom() - height, free.width(), height), Qt::AlignCenter,
                         marks.join(u'\n'));
        painter.setFont(canvas.setting.font);
        free.setBottom(free.bottom() - height);
    }
    DrawFittedText(painter, free, Qt::AlignCenter, text);
    painter.setPen(canvas.theme.Ink(color));
    return Corners(label.right() + em, label.top(), box.right() - 1, box.bottom());
}

QRect UpperLine(const QRect& room) {
    return room.adjusted(0, 0, 0, -room.height() / 2);
}

QRect LowerLine(const QRect& room) {
    return room.adjusted(0, room.height() / 2, 0, 0);
}

std::pair<QString, QString> HorizontalTexts(const CtrlPanelParam& panel) {
    const auto position = static_cast<double>(panel.horzPosition);
    return {FormatTime(static_cast<double>(panel.timeDiv), 3, true), SignOf(position) + FormatTime(position, 3, true)};
}

void DrawVoltDiv(const Canvas& canvas) {
    const QList<int> channels = canvas.panel.OnChannelList();
    for (int place = 0; place < std::min(channels.size(), AreaElement::kChannelBoxes.count); ++place) {
        if (const QRect box = canvas.setting.Rect(0, AreaElement::kChannelBoxes[place]); box.isValid()) {
            DrawChannelBox(canvas, box, channels[place]);
        }
    }
    const QRect widget = canvas.setting.Rect(0, AreaElement::kWidget);
    const int y = canvas.setting.Rect(0, AreaElement::kInfoStrip).bottom() + 5;
    canvas.painter.fillRect(widget.left(), y, widget.width(), 1, canvas.theme.Foreground());
}

void DrawVoltDiv_Math(const Canvas& canvas) {
    const QList<_OneMathSettings>& items = canvas.panel.mathSettings.items;
    int place = 0;
    for (int index = 0; index < items.size() && place < AreaElement::kMathBoxes.count; ++index) {
        if (!items[index].enabled) {
            continue;
        }
        const QRect box = canvas.setting.Rect(0, AreaElement::kMathBoxes[place++]);
        if (!box.isValid()) {
            continue;
        }
        const PainterScope scope(canvas.painter);
        const QRect room = DrawBoxLabel(canvas, box, kMathColor, DisplayText::tr("M%1").arg(index + 1));
        int64_t scale = items[index].voltDiv;
        const QString unit = VoltUnitStep(&scale);
        DrawFittedText(canvas.painter, UpperLine(room), kLeftMiddle, QStringLiteral("%1 %2").arg(scale).arg(unit));
        DrawFittedText(canvas.painter, LowerLine(room), kLeftMiddle, OffsetText(items[index].offset));
    }
}

void DrawHorzInfo(const Canvas& canvas) {
    const QRect box = canvas.setting.Rect(0, AreaElement::kHorizontalBox);
    if (!box.isValid()) {
        return;
    }
    const PainterScope scope(canvas.painter);
    const QRect room = DrawBoxLabel(canvas, box, Qt::lightGray, DisplayText::tr("H"));
    const auto [timeDiv, position] = HorizontalTexts(canvas.panel);
    DrawFittedText(canvas.painter, UpperLine(room), kLeftMiddle, timeDiv);
    DrawFittedText(canvas.painter, LowerLine(room), kLeftMiddle, position);
}

void DrawAcqTime(const Canvas& canvas, const QRect& room) {
    if (!canvas.setting.showAcqTime || canvas.setting.acqTime == 0) {
        return;
    }
    const PainterScope scope(canvas.painter);
    canvas.painter.setPen(canvas.theme.Foreground());
    DrawFittedText(canvas.painter, room.adjusted(0, 0, -5, -1), Qt::AlignRight | Qt::AlignBottom,
                   QDateTime::fromMSecsSinceEpoch(canvas.setting.acqTime).toString(u"yyyy-MM-dd hh:mm:ss"));
}

QRect CaptionBox(const QFontMetrics& metrics, const QRect& region, const QString& caption) {
    const int widest = std::max(region.width() - 2 * kCaptionPadding, 1);
    const QSize lines = metrics.size(0, caption);
    const QSize text =
        lines.width() <= widest ? lines : metrics.boundingRect(QRect(0, 0, widest, 0), kCaptionFlags, caption).size();
    QRect box(QPoint(), text + 2 * QSize(kCaptionPadding, kCaptionPadding));
    box.moveCenter(region.center());
    return box;
}

void DrawCaption(const Canvas& canvas) {
    const QString& caption = canvas.setting.caption;
    if (caption.isEmpty()) {
        return;
    }
    const PainterScope scope(canvas.painter);
    const QRect box = CaptionBox(canvas.painter.fontMetrics(), canvas.setting.DrawingRegion(0), caption);
    DrawSmoothShape(canvas.painter, GetRoundRectPath(box), canvas.theme.Foreground(), canvas.theme.Background());
    canvas.painter.setPen(canvas.theme.Foreground());
    canvas.painter.drawText(box.adjusted(kCaptionPadding, kCaptionPadding, -kCaptionPadding, -kCaptionPadding),
                            kCaptionFlags, caption);
}

bool IconBlinker::IsLit(bool blinking, qint64 nowMs) {
    constexpr qint64 kCycleMs = 1000;
    const qint64 elapsed = nowMs - m_cycleStartMs;
    if (!blinking || elapsed >= kCycleMs) {
        m_cycleStartMs = blinking ? nowMs : 0;
    }
    return blinking && elapsed < kCycleMs / 2;
}

void DrawIcons(const Canvas& canvas, int row) {
    const QRect rect = canvas.setting.Rect(row, AreaElement::kStatusIcon);
    if (!rect.isValid() || canvas.setting.icons.isEmpty()) {
        return;
    }
    const PainterScope scope(canvas.painter);
    canvas.painter.setRenderHint(QPainter::SmoothPixmapTransform);
    canvas.painter.fillRect(rect, Qt::darkGray);
    canvas.painter.drawImage(rect, canvas.setting.icons.first());
}
