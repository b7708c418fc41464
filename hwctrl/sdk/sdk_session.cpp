#include "hwctrl/sdk/sdk_session.h"

bool SdkSession::Stop() {
    roll.Stop();
    if (segments) {
        segments->StopTasks();
    }
    return hw.Stop();
}

namespace sdk {
namespace {

SdkError lastError = OSQ_SDK_OK;

}  // namespace

std::unique_ptr<SdkSession>& Session() {
    // Never destroyed: when a program exits without shutting down, the USB manager may be gone before this library.
    static auto& session = *new std::unique_ptr<SdkSession>;
    return session;
}

SdkError LastError() {
    return lastError;
}

bool Report(SdkError error) {
    lastError = error;
    return error == OSQ_SDK_OK;
}

SdkSession* Initialised() {
    if (!Session()) {
        Report(OSQ_SDK_NOT_READY);
    }
    return Session().get();
}

SdkSession* Ready() {
    Report(OSQ_SDK_OK);
    return Initialised();
}

SdkSession* ReadyForUnit(int unit) {
    SdkSession* session = Session().get();
    const bool open = session && unit >= 0 && unit < session->units.size();
    return Report(open ? OSQ_SDK_OK : OSQ_SDK_NOT_READY) ? session : nullptr;
}

SdkChannel* ReadyChannel(int channel) {
    SdkSession* session = Ready();
    if (!session || !Report(channel >= 0 && channel < session->context.ChannelCount() ? OSQ_SDK_OK : OSQ_SDK_CHANNEL)) {
        return nullptr;
    }
    return &session->context.channels[channel];
}

}  // namespace sdk
