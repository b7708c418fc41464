#include "app/subwindow/wave_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/subwindow/record_time.h"
#include "app/subwindow/ref_ch_info_helper.h"
#include "app/subwindow/zone.h"
#include "common/color/color_table.h"
#include "display/osq_display.h"

namespace {

using Kind = WaveHit::Kind;

constexpr int kTraceHitRadius = 10;
/// Pixels that the mouse must move before a press counts as a drag.
constexpr int kDragThreshold = 3;
constexpr int kSmallestZone = 8;

bool IsBox(Kind kind) {
    return kind == Kind::ChannelBox || kind == Kind::MathBox || kind == Kind::HorizontalBox || kind == Kind::TriggerBox;
}

Qt::CursorShape CursorFor(Kind kind) {
    if (IsBox(kind))
        return Qt::PointingHandCursor;
    switch (kind) {
    case Kind::Nothing:
    case Kind::Traces: return Qt::ArrowCursor;
    case Kind::TriggerPosition:
    case Kind::TimeCursor:
    case Kind::ZoomStrip: return Qt::SizeHorCursor;
    default: return Qt::SizeVerCursor;
    }
}

/// Turning the wheel away from the user magnifies.
ChangeMask StepByWheel(CtrlPanelParam& panel, const WaveHit& hit, int direction) {
    switch (hit.kind) {
    case Kind::Nothing:
    case Kind::MathBox:
    case Kind::TriggerBox: return Change::kNone;
    case Kind::ChannelBox:
    case Kind::ChannelGround: return panel.StepVoltDiv(direction, hit.index);
    default: return panel.StepHorzZoom(direction > 0);
    }
}

}  // namespace

WaveView::WaveView(const ViewContext& context, QWidget* parent)
    : ScreenWidget(context, &ScreenState::waveSize, parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void WaveView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_context.display.Paint(rect(), &painter, m_context.references.GetRefChInfoList());
}

void WaveView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const PAINT_SETTING screen = m_context.screen.BuildPaintSetting();
    const WaveHit hit = HitTest(screen, event->pos());
    const TimeRange record = RecordTimeRange(m_context.document.frame.Get());
    const bool marking =
        (event->modifiers() & Qt::ShiftModifier) && screen.DrawingRegion(hit.row).contains(event->pos());
    m_gesture.emplace(Gesture{hit, event->pos(), WaveDrag(screen, hit, record.end - record.start), marking,
                              m_context.references.GetRefChInfo(hit.index).offset});

    if (marking)
        m_gesture->hit = {Kind::Traces, hit.row, 0, 0, screen.DrawingRegion(hit.row)};
    else if (hit.kind == Kind::ChannelGround || hit.kind == Kind::ChannelBox)
        SelectChannel(hit.index);
    else if (hit.kind == Kind::Traces)
        SelectChannel(TraceAt(screen.settings, hit, event->pos()));
}

void WaveView::mouseMoveEvent(QMouseEvent* event) {
    // A pop-up can swallow the release.
    if (m_gesture && !(event->buttons() & Qt::LeftButton)) {
        m_gesture.reset();
        ShowMarkedRect({});
    }
    if (!m_gesture) {
        setCursor(CursorFor(HitTest(m_context.screen.BuildPaintSetting(), event->pos()).kind));
        return;
    }
    m_gesture->moved |= (event->pos() - m_gesture->pressed).manhattanLength() >= kDragThreshold;
    if (m_gesture->moved)
        Drag(event->pos());
}

void WaveView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_gesture)
        return;
    const QRect marked = MarkedRect(event->pos());
    const Gesture gesture = *std::exchange(m_gesture, std::nullopt);
    WaveHit hit = gesture.hit;
    setCursor(CursorFor(hit.kind));

    if (gesture.marking) {
        ShowMarkedRect({});
        if (marked.width() >= kSmallestZone && marked.height() >= kSmallestZone)
            emit zoneMarked(MagnifyZone(m_context.document.GetCtrlParam(), hit.row, hit.rect, marked));
    } else if (IsBox(hit.kind) && hit.rect.contains(event->pos())) {
        hit.rect.moveTopLeft(mapToGlobal(hit.rect.topLeft()));
        emit boxClicked(hit);
    } else if (gesture.moved) {
        Edit([&](CtrlPanelParam& panel) { return gesture.drag.Finish(panel); });
    }
}

void WaveView::wheelEvent(QWheelEvent* event) {
    const int steps = WheelSteps(*event);
    // A drag works from the scales at its start.
    if (m_gesture)
        return;
    const WaveHit hit = HitTest(m_context.screen.BuildPaintSetting(), event->position().toPoint());
    Edit([&](CtrlPanelParam& panel) {
        ChangeMask mask = Change::kNone;
        for (int step = 0; step < std::abs(steps); ++step)
            mask |= StepByWheel(panel, hit, steps > 0 ? 1 : -1);
        return mask;
    });
}

void WaveView::SelectChannel(int channel) {
    Edit([channel](CtrlPanelParam& panel) {
        return channel < 0 || std::exchange(panel.currentChannel, channel) == channel ? Change::kNone
                                                                                      : Change::kChannels;
    });
}

int WaveView::TraceAt(const CtrlPanelParam& panel, const WaveHit& hit, QPoint point) const {
    // The display knows a trace only by its colour, and the colours repeat.
    const int colorIndex = m_context.display.AnalogChHitTest(point, hit.rect, hit.row, false, kTraceHitRadius);
    for (const int channel : panel.OnChannelList()) {
        if (channel % ChannelColorCount() == colorIndex && panel.IsShownInRow(channel, hit.row))
            return channel;
    }
    return -1;
}

void WaveView::Drag(QPoint point) {
    const QPoint distance = point - m_gesture->pressed;
    if (m_gesture->marking) {
        ShowMarkedRect(MarkedRect(point));
    } else if (m_gesture->hit.kind == Kind::ReferenceGround) {
        m_context.references.SetOffset(m_gesture->hit.index,
                                       m_gesture->drag.MovedDivisions(m_gesture->referenceOffset, distance.y()));
        update();
        emit settingsChanged(Change::kWaveArea);
    } else {
        if (m_gesture->hit.kind == Kind::Traces)
            setCursor(Qt::ClosedHandCursor);
        Edit([&](CtrlPanelParam& panel) { return m_gesture->drag.Move(panel, distance); });
    }
}

QRect WaveView::MarkedRect(QPoint point) const {
    return QRect(m_gesture->pressed, point).normalized() & m_gesture->hit.rect;
}

void WaveView::ShowMarkedRect(const QRect& rect) {
    m_context.screen.state.Update([&](ScreenState& screen) { screen.markedRect = rect; });
    update();
}
