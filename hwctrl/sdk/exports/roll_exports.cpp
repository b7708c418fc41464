#include "hwctrl/sdk/capture_setup.h"
#include "hwctrl/sdk/sdk_session.h"
#include "hwctrl/usb/hw_clock.h"

using namespace sdk;
using namespace std::chrono_literals;

static_assert(sizeof(SdkRollStatus) == 48);

namespace {

constexpr auto kSettlingTime = 1000ms;

/// The engine of a stream that was started; else null, with the error stored.
template <typename... Pointee>
SdkRollEngine* RunningEngine(Pointee*... arguments) {
    SdkSession* session = Ready();
    const bool running =
        session && Given(arguments...) && (session->roll.IsRunning() || Report(OSQ_SDK_ROLL_NOT_RUNNING));
    return running ? &session->roll : nullptr;
}

}  // namespace

bool uOsqSDKRollPrepare() {
    SdkSession* session = Ready();
    if (!session || !Report(session->roll.IsRunning() ? OSQ_SDK_ROLL_BUSY : session->context.CheckRoll())) {
        return false;
    }
    const SdkContext& context = session->context;
    session->Stop();
    session->roll.ClearPrepared();
    session->capture = SdkSession::Capture::None;
    PushRollSettings(context, session->hw);
    if (qint64 rate = 0; !session->hw.GetParam(0, HwQuery::kEffectiveSampleRate, &rate) || rate != context.sampleRate) {
        return Report(OSQ_SDK_SAMPLE_RATE);
    }
    session->hw.SetParam(0, HwParam::kCommit);
    hwclock::Sleep(kSettlingTime);
    session->roll.Prepare(static_cast<qint32>(context.recordLength), context.sampleRate);
    return true;
}

bool uOsqSDKRollStart() {
    SdkSession* session = Ready();
    if (!session) {
        return false;
    }
    SdkRollEngine& roll = session->roll;
    if (roll.IsRunning()) {
        return Report(OSQ_SDK_ROLL_ALREADY_RUNNING);
    }
    return (roll.IsPrepared() || uOsqSDKRollPrepare()) && (roll.Start() || Report(OSQ_SDK_START_FAILED));
}

bool uOsqSDKRollStop() {
    SdkSession* session = Ready();
    if (session) {
        session->roll.Stop();
    }
    return session;
}

bool uOsqSDKRollRead(int16_t* codes, int32_t* count, int64_t* firstIndex, int32_t* flags, int32_t timeoutMs) {
    SdkRollEngine* roll = RunningEngine(codes, count, firstIndex, flags);
    if (!roll) {
        return false;
    }
    const SdkRollEngine::Chunk chunk = roll->Read(codes, timeoutMs);
    *count = chunk.count;
    *firstIndex = chunk.firstIndex;
    *flags = chunk.flags;
    return true;
}

bool uOsqSDKRollGetStatus(SdkRollStatus* status) {
    const SdkRollEngine* roll = RunningEngine(status);
    if (roll) {
        *status = roll->Status();
    }
    return roll;
}

bool uOsqSDKRollGetCal(double* zeroCodes, double* offsetsVolts, double* voltsPerCode) {
    const SdkRollEngine* roll = RunningEngine(zeroCodes, offsetsVolts, voltsPerCode);
    return roll && (roll->GetCal({zeroCodes, offsetsVolts, voltsPerCode}) || Report(OSQ_SDK_NO_DATA));
}
