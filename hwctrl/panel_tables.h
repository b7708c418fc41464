#pragma once

#include "common/panel/ctrl_panel_param.h"
#include "hwctrl/osq_hw_ctrl.h"

/// Tells a control-panel record what the opened units can do and how many channels it is to have.
inline void LoadDeviceTables(OsqHwCtrl& hardware, int channelCount, CtrlPanelParam& panel) {
    panel.adcModeTable = hardware.GetDataList();
    panel.timeDivTable = hardware.GetHorzList();
    panel.recordLengthTable = hardware.GetRecordLengthList();
    panel.voltDivTable = hardware.GetVoltDivList();
    hardware.GetParam(0, HwQuery::kMemoryBits, &panel.memoryDepth);

    // A row of the offset list: the volt/div step, the highest and lowest offset, and the offset step.
    constexpr int kOffsetRowSize = 4;
    const QList<qint64> offsets = hardware.GetVoltOffsetList();
    panel.offsetMaxTable = panel.offsetMinTable = panel.offsetTable3 = {};
    for (int row = 0; row + kOffsetRowSize <= offsets.size(); row += kOffsetRowSize) {
        panel.offsetMaxTable.append(offsets[row + 1]);
        panel.offsetMinTable.append(offsets[row + 2]);
        panel.offsetTable3.append(offsets[row + 3]);
    }
    panel.SetChannelCount(hardware.DeviceCount(), channelCount);
}
