#include "display/overlay/trigger_box.h"

#include "common/color/color_table.h"
#include "common/validation/ev_protocol.h"
#include "display/overlay/info_boxes.h"
#include "display/pixel_math.h"
#include "display/value_texts.h"

namespace {

constexpr QColor kFreeRunColor(51, 218, 254);
constexpr QColor kValidationColor(71, 255, 171);
constexpr int kLeftMiddle = Qt::AlignLeft | Qt::AlignVCenter;

// The rising and the falling symbol each have their own place.
constexpr int kFallingSymbolX = 32;
constexpr int kSymbolsWidth = 45;

QString AutomationName(const CtrlPanelParam& panel, const QString& name) {
    return (panel.IsApiFreeRun() ? DisplayText::tr("%1 Validation (Free Run)") : DisplayText::tr("%1 Validation"))
        .arg(name);
}

void DrawEdgeSymbol(QPainter& painter, int left, int top, int bottom, bool rising) {
    const int x = left + 8;
    const int before = rising ? bottom : top;
    const int after = rising ? top : bottom;
    const QPoint step[] = {{left, before}, {x, before}, {x, after}, {x + 8, after}};
    painter.drawPolyline(step, std::size(step));

    const int middle = (top + bottom) / 2;
    const int tip = rising ? middle - 3 : middle + 2;
    const int base = rising ? middle + 1 : middle - 2;
    QPainterPath head;
    head.addPolygon(QPolygon({{x, tip}, {x - 4, base}, {x + 4, base}, {x, tip}}));
    DrawSmoothShape(painter, head, painter.pen().color(), painter.pen().color());
}

/// Sets a font in which both texts fit on the line, and returns the room of the second.
QRect ShareLine(const Canvas& canvas, const QRect& line, const QString& first, const QString& second) {
    const QString gap = QStringLiteral("m");
    canvas.painter.setFont(FittedFont(canvas.setting.font, first + gap + second, line.size()));
    return line.adjusted(canvas.Width(first + gap), 0, 0, 0);
}

void DrawSummary(const Canvas& canvas, const QRect& line, const TriggerSummary& summary) {
    QPainter& painter = canvas.painter;
    const QRect sourceRoom =
        ShareLine(canvas, line.adjusted(summary.edge ? kSymbolsWidth : 0, 0, 0, 0), summary.name, summary.source);
    painter.drawText(line, kLeftMiddle, summary.name);
    if (summary.edge && summary.edge != TrigSlope::Falling) {
        DrawEdgeSymbol(painter, line.left(), line.top(), line.bottom() - 2, true);
    }
    if (summary.edge && summary.edge != TrigSlope::Rising) {
        DrawEdgeSymbol(painter, line.left() + kFallingSymbolX, line.top(), line.bottom() - 2, false);
    }
    painter.setPen(canvas.theme.Ink(summary.sourceColor));
    painter.drawText(sourceRoom, kLeftMiddle, summary.source);
}

void DrawStatus(const Canvas& canvas, const QRect& line, AcqState state, const RateText& rate) {
    QPainter& painter = canvas.painter;
    const QString stateText = AcqStateText(state);
    const QRect rateRoom = ShareLine(canvas, line, stateText, rate.text);
    painter.setPen(state == AcqState::Stopped ? Qt::red : canvas.theme.Foreground());
    painter.drawText(line, kLeftMiddle, stateText);
    if (rate.stale) {
        painter.setPen(canvas.theme.Ink(Qt::gray));
        DrawAxisLine(painter, rateRoom.left(), line.bottom(), rateRoom.left() + canvas.Width(rate.text), line.bottom());
    }
    painter.drawText(rateRoom, kLeftMiddle, rate.text);

    if (state == AcqState::Transferring) {
        const double fraction = canvas.setting.transferProgress / std::max(canvas.panel.unitCount, 1);
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.fillRect(line.left(), line.top(), ToPixelWithin(line.width() * fraction, 0, line.width()),
                         line.height(), Qt::yellow);
    }
}

}  // namespace

TriggerSummary SummariseTrigger(const PAINT_SETTING& setting, const TrigParam& trigger, int validationProtocol) {
    const CtrlPanelParam& panel = setting.settings;
    const bool hasSource = trigger.SourceCount() > 0;
    const int source = hasSource ? trigger.GetSource(0) : 0;
    const bool isChannel = source >= 0 && source < kMaxChannels;
    const QColor channelColor = isChannel ? ChannelColor(source) : Qt::lightGray;

    TriggerSummary summary;
    if (panel.IsApiMode() && !panel.IsPowerSequenceMode()) {
        const EvProtocol* protocol = FindEvProtocol(static_cast<EvProtocolId>(validationProtocol));
        summary.color = panel.IsApiFreeRun() ? kFreeRunColor : kValidationColor;
        summary.name = AutomationName(panel, QLatin1String(protocol ? protocol->name : ""));
        return summary;
    }

    summary.color = panel.IsApiMode() || (hasSource && source < setting.channelLimit) ? channelColor : Qt::lightGray;
    if (const auto* edge = TrigCast<TrigParam_Edge>(&trigger)) {
        summary.edge = edge->slope;
    } else {
        const QString name = TrigTypeText(TrigTypeOf(trigger.TypeId()));
        summary.name = panel.IsApiMode() ? AutomationName(panel, name) : name;
    }

    summary.sourceColor = Qt::lightGray;
    if (!hasSource || trigger.TypeId() == TrigType::Video) {
        return summary;
    }
    if (source & kTrigSourceExternal) {
        summary.source = DisplayText::tr("EXT (TTL)");
    } else if (trigger.GetLaFlag()) {
        summary.source = DisplayText::tr("(LA)");
    } else {
        summary.source = FormatChannelValue(static_cast<double>(trigger.GetLevel(0)),
                                            isChannel && panel.probeCode[source] != ProbeKind::Voltage);
        summary.sourceColor = channelColor;
    }
    return summary;
}

void DrawTrigInfo(const Canvas& canvas, AcqState state, const RateText& rate, int validationProtocol) {
    const TrigParam* trigger = canvas.panel.CurrentTrigParam();
    const QRect box = canvas.setting.Rect(0, AreaElement::kTriggerBox);
    if (!trigger || !box.isValid()) {
        return;
    }
    const PainterScope scope(canvas.painter);
    const TriggerSummary summary = SummariseTrigger(canvas.setting, *trigger, validationProtocol);
    const QRect room = DrawBoxLabel(canvas, box, summary.color, DisplayText::tr("T"));
    if (room.isValid()) {
        DrawSummary(canvas, UpperLine(room), summary);
        DrawStatus(canvas, LowerLine(room), state, rate);
    }
}
