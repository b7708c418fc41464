#include "app/subwindow/wave_hit_test.h"

#include <vector>

namespace {

using Kind = WaveHit::Kind;

/// The trigger markers are only a few pixels large.
constexpr int kMarkerSlack = 4;

/// Everything that can be hit on a screen, from the front to the back.
class Targets {
public:
    explicit Targets(const PAINT_SETTING& screen) : m_screen(screen), m_panel(screen.settings) {
        AddInfoStrip();
        for (m_row = 0; m_row < screen.RowCount(); ++m_row) {
            AddTriggerMarkers();
            AddGroundMarkers();
            AddCursors();
            Add(Kind::Traces, AreaElement::kDrawing);
        }
    }

    WaveHit At(QPoint point) const {
        const auto hit =
            std::ranges::find_if(m_targets, [&](const WaveHit& target) { return target.rect.contains(point); });
        return hit != m_targets.end() ? *hit : WaveHit();
    }

private:
    /// Null when the element is not laid out.
    WaveHit* Add(Kind kind, int element, int index = 0, int which = 0) {
        const QRect rect = m_screen.Rect(m_row, element);
        return rect.isValid() ? &m_targets.emplace_back(WaveHit{kind, m_row, index, which, rect}) : nullptr;
    }

    void AddInfoStrip() {
        const QList<int> channels = m_panel.OnChannelList();
        for (int box = 0; box < std::min(channels.size(), AreaElement::kChannelBoxes.count); ++box)
            Add(Kind::ChannelBox, AreaElement::kChannelBoxes[box], channels[box]);
        for (int box = 0; box < AreaElement::kMathBoxes.count; ++box)
            Add(Kind::MathBox, AreaElement::kMathBoxes[box], box);
        Add(Kind::HorizontalBox, AreaElement::kHorizontalBox);
        Add(Kind::TriggerBox, AreaElement::kTriggerBox);
        Add(Kind::ZoomStrip, AreaElement::kZoomPicture);
    }

    void AddTriggerMarkers() {
        const QMargins slack(kMarkerSlack, kMarkerSlack, kMarkerSlack, kMarkerSlack);
        if (WaveHit* position = Add(Kind::TriggerPosition, AreaElement::kTriggerPosition))
            position->rect += slack;

        const TrigParam* trigger = m_panel.CurrentTrigParam();
        if (!trigger || !trigger->HasLevel())
            return;
        const QRect region = m_screen.DrawingRegion(m_row);
        for (int source = 0; source < std::min(trigger->SourceCount(), AreaElement::kTriggerLevels.count); ++source) {
            const int channel = trigger->GetSource(source);
            if (channel < 0 || channel >= m_panel.channelCount || !m_panel.IsShownInRow(channel, m_row))
                continue;
            if (WaveHit* level = Add(Kind::TriggerLevel, AreaElement::kTriggerLevels[source], source)) {
                // A level beyond the screen is drawn at its edge.
                const QPoint centre = level->rect.center();
                level->rect.moveCenter(
                    {centre.x(), std::clamp(centre.y(), region.top(), std::max(region.top(), region.bottom()))});
                level->rect += slack;
            }
        }
    }

    void AddGroundMarkers() {
        Add(Kind::MathGround, AreaElement::kMathGrounds[0]);
        for (int slot = 0; slot < AreaElement::kReferenceGrounds.count; ++slot)
            Add(Kind::ReferenceGround, AreaElement::kReferenceGrounds[slot], slot);

        // The current channel's marker lies on top.
        QList<int> channels = m_panel.OnChannelList();
        std::ranges::stable_partition(channels, [this](int channel) { return channel == m_panel.currentChannel; });
        for (const int channel : channels) {
            if (m_panel.IsShownInRow(channel, m_row))
                Add(Kind::ChannelGround, AreaElement::kChannelGrounds[channel], channel);
        }

        Add(Kind::LogicBlock, AreaElement::kLogicLabels);
        if (!m_panel.decodeList.isEmpty())
            Add(Kind::DecodeBlock, AreaElement::kDecodeLabels);
    }

    void AddCursors() {
        for (int n = 0; n < kCursorGroups; ++n) {
            const int group = (m_panel.CurrentCursorGroup() + n) % kCursorGroups;
            // The second cursor first: where a tracking pair coincides, only that one can part them.
            for (const int which : {1, 0}) {
                Add(Kind::TimeCursor, AreaElement::TimeCursor(group, which), group, which);
                Add(Kind::AmplitudeCursor, AreaElement::AmplitudeCursor(group, which), group, which);
            }
        }
    }

    const PAINT_SETTING& m_screen;
    const CtrlPanelParam& m_panel;
    int m_row = 0;
    std::vector<WaveHit> m_targets;
};

}  // namespace

WaveHit HitTest(const PAINT_SETTING& screen, QPoint point) {
    return Targets(screen).At(point);
}
