#include "app/subwindow/wave_drag.h"

#include <cmath>

namespace {

using Kind = WaveHit::Kind;

constexpr double kStepsPerDivision = 100;

double RoundedDivisions(double divisions) {
    return std::round(divisions * kStepsPerDivision) / kStepsPerDivision;
}

}  // namespace

WaveDrag::WaveDrag(const PAINT_SETTING& screen, const WaveHit& hit, double recordPs)
    : m_hit(hit), m_start(screen.settings), m_scale(m_start, screen.DrawingRegion(hit.row)), m_recordPs(recordPs) {
    if (hit.kind == Kind::TriggerLevel)
        m_startLevel = m_start.CurrentTrigParam()->GetLevel(hit.index);
}

ChangeMask WaveDrag::Move(CtrlPanelParam& panel, QPoint distance) const {
    const int dx = distance.x();
    const int dy = distance.y();
    const auto startPosition = static_cast<double>(m_start.horzPosition);
    // The instrument is armed again only at the end, so that frames keep coming meanwhile.
    const auto pan = [&](double position) { return panel.SetHorzPosition(RoundedTime(position), false); };

    switch (m_hit.kind) {
    case Kind::Traces: return pan(startPosition + dx * m_scale.PsPerPixel());
    case Kind::TriggerPosition:
        // A trigger beyond the screen is taken where its marker is: at the edge.
        return pan(startPosition + m_scale.ClampTime(0) + dx * m_scale.PsPerPixel());
    case Kind::ZoomStrip: return pan(startPosition - dx * m_recordPs / m_hit.rect.width());
    case Kind::TriggerLevel: return MoveTriggerLevel(panel, dy);
    case Kind::TimeCursor: return MoveTimeCursor(panel, dx);
    case Kind::AmplitudeCursor: return MoveAmplitudeCursor(panel, dy);
    case Kind::ChannelGround:
        return panel.SetVoltOffset(MovedDivisions(m_start.vertOffset[m_hit.index], dy), m_hit.index);
    case Kind::MathGround: {
        const ChangeMask mask = panel.SetMathOffset(MovedDivisions(m_start.mathSettings.items.value(0).offset, dy));
        return mask ? mask | Change::kWaveArea : mask;
    }
    case Kind::LogicBlock: return MoveBlock(panel.laBlockPos, m_start.laBlockPos, dy);
    case Kind::DecodeBlock: return MoveBlock(panel.decodeBlockPos, m_start.decodeBlockPos, dy);
    default: return Change::kNone;
    }
}

ChangeMask WaveDrag::Finish(const CtrlPanelParam& panel) const {
    if (panel.IsStopped() || panel.IsRollOrStream())
        return Change::kNone;
    // An instrument that is waiting for its trigger has not seen the new value yet.
    if (panel.horzPosition != m_start.horzPosition)
        return panel.WithReacquire(Change::kHorzPosition | Change::kTrigParams);
    return m_hit.kind == Kind::ChannelGround ? panel.WithReacquire(Change::kVertOffset) : Change::kNone;
}

double WaveDrag::MovedDivisions(double start, int dy) const {
    return RoundedDivisions(ScreenScale::ClampDivisions(start) - dy * m_scale.DivisionsPerPixel());
}

qint64 WaveDrag::RoundedTime(double ps) const {
    const auto timeDiv = static_cast<double>(std::max<qint64>(m_start.timeDiv, 1));
    return std::llround(RoundedDivisions(ps / timeDiv) * timeDiv);
}

ChangeMask WaveDrag::MoveTriggerLevel(CtrlPanelParam& panel, int dy) const {
    const TrigParam* trigger = panel.CurrentTrigParam();
    if (trigger != m_start.CurrentTrigParam())
        return Change::kNone;
    const int channel = trigger->GetSource(m_hit.index);
    if (channel < 0 || channel >= kMaxChannels)
        return Change::kNone;

    const auto voltDiv = static_cast<double>(std::max<qint64>(m_start.voltDiv[channel], 1));
    const double ground = m_start.vertOffset[channel];
    const double height =
        ScreenScale::ClampDivisions(MovedDivisions(ground + static_cast<double>(m_startLevel) / voltDiv, dy));
    const qint64 level = std::llround((height - ground) * voltDiv);
    return level == trigger->GetLevel(m_hit.index) ? Change::kNone : panel.SetTrigLevel(m_hit.index, level);
}

ChangeMask WaveDrag::MoveTimeCursor(CtrlPanelParam& panel, int dx) const {
    const qint64 start = (m_hit.which ? m_start.timeCursor2 : m_start.timeCursor1)[m_hit.index];
    const double moved = m_scale.ClampTime(static_cast<double>(start)) + dx * m_scale.PsPerPixel();
    panel.cursorOptB[m_hit.index] = static_cast<quint8>(m_hit.which);
    return panel.SetTimeCursor(m_hit.index, m_hit.which, RoundedTime(m_scale.ClampTime(moved)));
}

ChangeMask WaveDrag::MoveAmplitudeCursor(CtrlPanelParam& panel, int dy) const {
    const float start = (m_hit.which ? m_start.ampCursor2 : m_start.ampCursor1)[m_hit.index];
    const double moved = ScreenScale::ClampDivisions(MovedDivisions(start, dy));
    panel.cursorOptA[m_hit.index] = static_cast<quint8>(m_hit.which);
    return panel.SetAmplitudeCursor(m_hit.index, m_hit.which, static_cast<float>(moved));
}

ChangeMask WaveDrag::MoveBlock(double& position, double start, int dy) const {
    // The position is that of the block's top edge; the whole block stays on the screen.
    const double top = kVertDivisions / 2.0;
    const double lowest = std::min(m_hit.rect.height() * m_scale.DivisionsPerPixel() - top, top);
    position = std::clamp(MovedDivisions(start, dy), lowest, top);
    return Change::kWaveArea;
}
