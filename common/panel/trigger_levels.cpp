#include "common/panel/trigger_levels.h"

#include <algorithm>

namespace {

constexpr qint64 kExternalVoltDivUv = 1'000'000;
/// The instrument takes a level as 32 bits of microvolts.
constexpr double kMaxLevelUv = 2e9;

bool IsChannel(qint32 source) {
    return source >= 0 && source < kMaxChannels;
}

}  // namespace

qint64 TrigSourceVoltDiv(const CtrlPanelParam& panel, qint32 source) {
    return IsChannel(source) ? panel.voltDiv[source] : kExternalVoltDivUv;
}

qint64 TrigLevelLimit(const CtrlPanelParam& panel, qint32 source) {
    const double offsetRange =
        IsChannel(source) ? double(panel.offsetMaxTable.value(panel.VoltDivIndex(source))) * panel.probeRatio[source]
                          : 0;
    return qint64(
        std::min(offsetRange + double(TrigSourceVoltDiv(panel, source)) * (kVertDivisions / 2 + 1), kMaxLevelUv));
}
