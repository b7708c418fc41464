#include "hwctrl/driver/unit_lists.h"

#include <algorithm>

QList<qint64> StepList(HwList kind) {
    QList<qint64> list;
    switch (kind) {
    case HwList::TimeDiv: return {kTimeDivStepsPs.begin(), kTimeDivStepsPs.end()};
    case HwList::RecordLength: return {kRecordLengths.begin(), kRecordLengths.end()};
    case HwList::VoltDiv:
        std::ranges::transform(kVoltDivSteps, std::back_inserter(list), &VoltDivStep::voltDivUv);
        break;
    case HwList::VoltOffset:
        for (const VoltDivStep& step : kVoltDivSteps) {
            list << step.voltDivUv << step.offsetLimitUv << -step.offsetLimitUv << step.OffsetStepUv();
        }
        break;
    }
    return list;
}

QList<AdcModeEntry> AdcModesUpTo(int bits) {
    QList<AdcModeEntry> modes;
    std::ranges::copy_if(kAdcModes, std::back_inserter(modes),
                         [bits](const AdcModeEntry& mode) { return mode.adcBits <= bits; });
    return modes;
}
