#include "app/dialogs/logic/lane_edits.h"

#include <algorithm>
#include <span>

#include <QStringList>

#include "common/color/color_table.h"
#include "common/text/value_format.h"

namespace {

constexpr int kNewBusWidth = 8;

int WrappedInput(int input) {
    return (input % kLogicInputs + kLogicInputs) % kLogicInputs;
}

int InputBehind(const LA_CH_SETTING& lane) {
    const int count = lane.kind == LaLaneKind::Bus ? std::min<int>(lane.bitCount, LA_CH_SETTING::kMaxBits) : 1;
    const int next = count > 0 ? std::ranges::max(std::span(lane.bits).first(count)) + 1 : 0;
    return next > 0 && next < kLogicInputs ? next : 0;
}

}  // namespace

LA_CH_SETTING MakeNextLane(const QList<LA_CH_SETTING>& lanes, LaLaneKind kind) {
    const int first = lanes.isEmpty() ? 0 : InputBehind(lanes.last());
    LA_CH_SETTING lane = LA_CH_SETTING::ForInput(first);
    lane.colorIndex = LA_CH_SETTING::kDefaultColor;
    lane.kind = kind;
    if (kind == LaLaneKind::Bus) {
        BusBits(LA_CH_SETTING::ForInput(first)).StoreIn(lane);
        lane.SetName(QStringLiteral("Bus[%1:%2]").arg(int(lane.bits[kNewBusWidth - 1])).arg(first));
    }
    return lane;
}

void AdjustLaneColors(QList<LA_CH_SETTING>& lanes, bool different) {
    int color = lanes.value(0).colorIndex;
    for (LA_CH_SETTING& lane : lanes) {
        lane.colorIndex = qint8(color < ChannelColorCount() ? color : 0);
        color = lane.colorIndex + (different ? 1 : 0);
    }
}

QString MakeDecodeName(const QList<_BUS_DECODE_CFG>& decodes, const QString& protocol) {
    constexpr int kMaxLength = sizeof(_BUS_DECODE_CFG::reportName) - 1;
    for (int number = 0;; ++number) {
        const QString suffix = number == 0 ? QString() : QStringLiteral("(%1)").arg(number);
        const QString name = QString("Bus_" + protocol).left(kMaxLength - suffix.size()) + suffix;
        if (std::ranges::find(decodes, name, &_BUS_DECODE_CFG::ReportName) == decodes.end()) {
            return name;
        }
    }
}

QString ThresholdText(int millivolts) {
    constexpr int kUvPerMv = 1000;
    return FormatVoltage(double(millivolts) * kUvPerMv, kUvPerMv, true);
}

QString ThresholdsText(const _BUS_DECODE_CFG& decode) {
    if (!decode.analogSource) {
        return "---";
    }
    QStringList texts;
    for (int i = 0; i < std::clamp<int>(decode.channelCount, 1, _BUS_DECODE_CFG::kThresholdCount); ++i) {
        texts.append(ThresholdText(decode.thresholdMv[i]));
    }
    return texts.count(texts.first()) == texts.size() ? texts.first() : '(' + texts.join(',') + ')';
}

BusBits::BusBits(const LA_CH_SETTING& lane)
    : m_width(lane.kind == LaLaneKind::Bus ? std::clamp<int>(lane.bitCount, kMinWidth, kLogicInputs) : kNewBusWidth),
      m_quickSetup(!(lane.flags & LA_CH_SETTING::kCustomBits)),
      m_swapped(lane.flags & LA_CH_SETTING::kSwappedOrder) {
    FillRun(0, lane.bits[0]);
    if (lane.kind == LaLaneKind::Bus && !m_quickSetup) {
        FillRun(m_width - 1, lane.bits[m_width - 1]);
        std::transform(lane.bits.begin(), lane.bits.begin() + m_width, m_inputs.begin(), WrappedInput);
    }
}

void BusBits::SetWidth(int width) {
    m_width = std::clamp(width, kMinWidth, kLogicInputs);
}

void BusBits::SetInput(int position, int input) {
    if (m_quickSetup) {
        FillRun(position, input);
    } else {
        m_inputs[position] = input;
    }
}

void BusBits::SetQuickSetup(bool on) {
    m_quickSetup = on;
    SetInput(0, m_inputs[0]);
}

void BusBits::Swap() {
    m_swapped = !m_swapped;
    std::reverse(m_inputs.begin(), m_inputs.begin() + m_width);
    SetInput(0, m_inputs[0]);
}

void BusBits::StoreIn(LA_CH_SETTING& lane) const {
    lane.flags = (m_quickSetup ? 0 : LA_CH_SETTING::kCustomBits) | (m_swapped ? LA_CH_SETTING::kSwappedOrder : 0);
    lane.bitCount = quint8(lane.kind == LaLaneKind::Bus ? m_width : 1);
    lane.bits = {};
    std::copy_n(m_inputs.begin(), lane.bitCount, lane.bits.begin());
}

void BusBits::FillRun(int position, int input) {
    for (int i = 0; i < kLogicInputs; ++i) {
        m_inputs[i] = WrappedInput(input + (m_swapped ? position - i : i - position));
    }
}
