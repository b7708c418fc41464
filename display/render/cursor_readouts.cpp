#include "display/render/cursor_readouts.h"

#include "common/wave/wave_factory.h"
#include "display/value_texts.h"

namespace {

constexpr double kLabelStepDivisions = 0.5;

}  // namespace

int LeadingChannelOfRow(const CtrlPanelParam& panel, int row) {
    const int first = panel.FirstOnChannel();
    const int preferred = first >= 0 && first < kMaxChannels ? first : 0;
    if (panel.IsShownInRow(preferred, row)) {
        return preferred;
    }
    for (int channel = 0; channel < std::min(panel.channelCount, kMaxChannels); ++channel) {
        if (panel.IsShownInRow(channel, row)) {
            return channel;
        }
    }
    return preferred;
}

void CalcCursorAndWaveIntcPosAndValue(const WAVE_DATA& frame, const CtrlPanelParam& panel, int row,
                                      CursorReadouts& readouts) {
    for (int group = 0; group < kCursorGroups; ++group) {
        if (!panel.IsTraceFlagSet(row, group)) {
            continue;
        }
        const int channel = panel.cursorSource[group] < 0 ? LeadingChannelOfRow(panel, row) : panel.cursorSource[group];
        const auto wave = CreateWave(frame, channel);
        CursorReadout& readout = readouts[group];
        if (channel >= frame.chScale.size() || wave->GetCount() == 0) {
            readout = {};
            continue;
        }
        readout.source = channel;
        for (const int which : {0, 1}) {
            const double index = wave->Axis().CursorToIndex((which ? panel.timeCursor2 : panel.timeCursor1)[group]);
            const int code = wave->GetSample(static_cast<int64_t>(index));
            const double micros = frame.chScale[channel].InputVolts(code) * 1e6 * panel.probeRatio[channel];
            CursorCrossing& crossing = readout.crossings[which];
            crossing.text = FormatChannelValue(micros, panel.IsCurrentProbe(channel));
            crossing.level = micros / static_cast<double>(panel.voltDiv[channel]) + panel.vertOffset[channel];
            if (std::abs(crossing.labelLevel - crossing.level) > kLabelStepDivisions) {
                crossing.labelLevel = crossing.level;
            }
        }
    }
}
