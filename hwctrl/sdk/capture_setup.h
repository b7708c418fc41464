#pragma once

#include <memory>

#include "common/trigger/trig_param.h"
#include "hwctrl/osq_hw_ctrl.h"
#include "hwctrl/sdk/sdk_context.h"

std::unique_ptr<TrigParam> BuildTrigger(const SdkTrigger& trigger);

/// Hands every unit the settings of a single or segmented capture, and commits them.
void PushCaptureSettings(const SdkContext& context, OsqHwCtrl& hw);
/// Hands the only unit the settings of a stream, and leaves the commit to the caller.
void PushRollSettings(const SdkContext& context, OsqHwCtrl& hw);
