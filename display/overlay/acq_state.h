#pragma once

#include "common/frame/wave_data.h"
#include "display/paint_setting.h"

/// What the status box says that the instrument is doing.
enum class AcqState { None, Ready, Armed, Auto, Transferring, Triggered, Roll, Processing, Stopped, FileReview };

QString AcqStateText(AcqState state);

/// Turns the engine's status into a state that can be read: the phases that every frame passes through show only when
/// no frame has come for a while.
class AcqStateFilter {
public:
    AcqState Update(const PAINT_SETTING& setting, qint64 nowMs);
    /// What the last update showed; None before the first.
    AcqState Shown() const { return m_shown; }

private:
    AcqState m_shown = AcqState::None;
};

struct RateText {
    QString text;
    bool stale;  ///< the drawn frame was taken at another rate than the one that is set
};

/// The sample rates of the drawn frame, or without one those of the settings.
RateText SampleRateText(const CtrlPanelParam& panel, const TRIG_INFO* drawn);
