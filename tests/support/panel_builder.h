#pragma once

#include "common/panel/ctrl_panel_param.h"

/// A default control-panel record with the tables of `units` open four-channel instruments and no trigger objects.
/// For those, keep a TrigParamSet and call AdoptTrigParams.
inline CtrlPanelParam MakePanel(int units = 1) {
    constexpr int kChannelsPerUnit = 4;
    CtrlPanelParam panel;
    panel.memoryDepth = kUnitMemoryBits;
    panel.adcModeTable = QList<AdcModeEntry>(kAdcModes.begin(), kAdcModes.end());
    panel.timeDivTable = QList<qint64>(kTimeDivStepsPs.begin(), kTimeDivStepsPs.end());
    panel.recordLengthTable = QList<qint64>(kRecordLengths.begin(), kRecordLengths.end());
    for (const VoltDivStep& step : kVoltDivSteps) {
        panel.voltDivTable.append(step.voltDivUv);
        panel.offsetMaxTable.append(step.offsetLimitUv);
        panel.offsetMinTable.append(-step.offsetLimitUv);
        panel.offsetTable3.append(step.OffsetStepUv());
    }
    panel.SetChannelCount(units, units * kChannelsPerUnit);
    return panel;
}
