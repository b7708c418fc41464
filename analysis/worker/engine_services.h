#pragma once

#include <functional>

#include "common/frame/wave_data.h"
#include "common/panel/ctrl_panel_param.h"

/// Where an engine gets its inputs and reports the end of a pass. All are called on the engine's thread.
struct EngineServices {
    std::function<CtrlPanelParam()> panel;
    std::function<WAVE_DATA()> frame;
    /// Called at the end of a notifying pass; may be empty.
    std::function<void()> resultReady;
};

/// The frame was read whole and describes its channels.
inline bool IsUsableFrame(const WAVE_DATA& frame) {
    return frame.complete && !frame.sampleBuffers.isEmpty() && !frame.sampleBytes.isEmpty() &&
           !frame.chScale.isEmpty() && !frame.chDataType.isEmpty();
}
