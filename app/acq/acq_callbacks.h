#pragma once

#include <functional>

#include <QVariant>

#include "common/panel/ctrl_panel_param.h"
#include "common/validation/ev_settings.h"
#include "common/validation/ps_section.h"

/// How the acquisition engine reaches its host. They are called on the engine's threads, and never while it is
/// suspended. All but the first may be left empty.
struct AcqCallbacks {
    /// Bit of the host's state word: a frame is waiting for the GUI.
    static constexpr int kFrameWaiting = 0x4000;

    std::function<CtrlPanelParam()> settings;
    /// A frame is pending: the GUI is to take it with AcqEngine::PendingFrame and then call ReleaseFrame.
    std::function<void()> frameReady;
    std::function<int()> stateWord;
    /// The hardware's error code after a fetch, when it is not 0.
    std::function<void(int)> error;
    std::function<QVariant(int)> envSetting;
    std::function<EV_SETTINGS()> validationSettings;
    /// The core refused the settings of a test's next cycle, as when the computer no longer has the memory to judge
    /// another capture: told once, until a cycle starts again.
    std::function<void()> cycleRefused;
    std::function<PsSectionList()> powerSequence;
};
