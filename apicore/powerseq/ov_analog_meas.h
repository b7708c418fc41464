#pragma once

#include <map>

#include "apicore/powerseq/level_trace.h"
#include "apicore/powerseq/runtime_meas_var.h"

/// Makes the runtime measurements on the analog channels of one frame.
class OvAnalogMeas {
public:
    /// The frame must outlive the measurer.
    explicit OvAnalogMeas(const WAVE_DATA& frame) : m_frame(frame) {}

    /// False, with `found` untouched, when the id is no analog measurement, a channel is missing, the window is empty
    /// or the signal does not show what is asked for.
    bool Measure(LA_RUNTIME_MEAS_VAR& record);

private:
    const LevelTrace& Trace(int channelCode);

    const WAVE_DATA& m_frame;
    std::map<int, LevelTrace> m_traces;
};
