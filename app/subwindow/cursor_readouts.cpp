#include "app/subwindow/cursor_readouts.h"

#include <cmath>

#include "common/color/color_table.h"
#include "common/text/value_format.h"

namespace {

constexpr QColor kCursorColor(255, 127, 39);
constexpr double kPsPerSecond = 1e12;
constexpr int kDecimals = 3;

QString FrequencyOf(double periodPs) {
    if (periodPs == 0)
        return "---";
    // Given in microhertz, since slow sweeps give less than a hertz.
    return FormatSiValue(kPsPerSecond / periodPs * 1e6, kMicro, kDecimals, true) + UnitName(UnitCode::Frequency);
}

QString TimeReadout(const CtrlPanelParam& panel, int group) {
    const auto text = [](double ps) { return FormatTime(ps, kDecimals, true); };
    const auto first = static_cast<double>(panel.timeCursor1[group]);
    const auto second = static_cast<double>(panel.timeCursor2[group]);
    const double distance = std::abs(second - first);
    const bool asFrequency = (panel.cursorMode[group] & CursorBit::kTimeReadoutMask) == CursorBit::kReadFrequency;
    const QString delta = asFrequency ? "1/Δt: " + FrequencyOf(distance) : "Δt: " + text(distance);
    return QString("t: %1    t': %2    %3").arg(text(first), text(second), delta);
}

QString AmplitudeReadout(const CtrlPanelParam& panel, int group, int channel) {
    const bool current = panel.IsCurrentProbe(channel);
    const auto text = [&](double divisions) {
        const double micro = std::round(divisions * static_cast<double>(panel.voltDiv[channel]));
        return current ? FormatCurrent(micro, 0, true) : FormatVoltage(micro, 0, true);
    };
    const double first = panel.ampCursor1[group] - panel.vertOffset[channel];
    const double second = panel.ampCursor2[group] - panel.vertOffset[channel];
    return QString("%1: %2    %1': %3    Δ%1: %4")
        .arg(current ? "I" : "V", text(first), text(second), text(std::abs(second - first)));
}

}  // namespace

QList<CursorReadoutLine> CursorReadouts(const CtrlPanelParam& panel, int row) {
    QList<CursorReadoutLine> lines;
    for (int group = 0; group < kCursorGroups; ++group) {
        const int channel = panel.cursorSource[group] < 0 ? panel.FirstOnChannel() : panel.cursorSource[group];
        if (channel < 0 || channel >= kMaxChannels || !panel.IsTraceFlagSet(row, group))
            continue;
        const qint16 mode = panel.cursorMode[group];
        if (panel.HasTimeCursors(group) && (mode & CursorBit::kTimeReadoutMask) != CursorBit::kNoTimeReadout)
            lines.append({group + 1, kCursorColor, TimeReadout(panel, group)});
        if (panel.HasAmplitudeCursors(group) &&
            (mode & CursorBit::kAmplitudeReadoutMask) != CursorBit::kNoAmplitudeReadout)
            lines.append({group + 1, ChannelColor(channel), AmplitudeReadout(panel, group, channel)});
    }
    return lines;
}
