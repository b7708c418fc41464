#pragma once

#include <memory>

#include "hwctrl/osq_hw_ctrl.h"
#include "hwctrl/sdk/measure/sdk_measurement.h"
#include "hwctrl/sdk/sdk_context.h"
#include "hwctrl/sdk/sdk_fft.h"
#include "hwctrl/sdk/sdk_roll_engine.h"
#include "hwctrl/sdk/segments/seg_roll_helper.h"

/// Everything that lives from `uOsqSDKInit` to `uOsqSDKShutdown`.
struct SdkSession {
    /// What the units were last started for, and so what there is to read.
    enum class Capture { None, Single, Segments };

    /// Ends whatever runs.
    bool Stop();

    OsqHwCtrl hw;
    QList<_DEV_INFO> units;
    SdkContext context;
    Capture capture = Capture::None;
    std::array<SdkChannel, SdkContext::kMaxChannels> capturedChannels;  ///< as they were at that start
    std::unique_ptr<OvSegRollHelper> segments;                          ///< of the last segmented capture
    SdkRollEngine roll{hw};
    SdkMeasInput keptInput;
    OvSDKMeasurement measurement;
    OvSDKFFT fft;
};

/// The process-wide state, and the guards with which the exported functions begin.
namespace sdk {

/// Null while the SDK is not initialised.
std::unique_ptr<SdkSession>& Session();

SdkError LastError();
/// Stores the code; true when it is no error.
bool Report(SdkError error);

/// The session; null, with the error stored, before initialisation.
SdkSession* Initialised();
/// The same after clearing the error.
SdkSession* Ready();
SdkSession* ReadyForUnit(int unit);
SdkChannel* ReadyChannel(int channel);

/// False, with the error stored, when a pointer is null.
template <typename... Pointee>
bool Given(Pointee*... pointers) {
    return (... && pointers) || Report(OSQ_SDK_NULL_POINTER);
}

}  // namespace sdk
