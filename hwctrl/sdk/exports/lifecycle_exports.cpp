#include <QFileInfo>

#include "hwctrl/sdk/sdk_session.h"
#include "hwctrl/usb/usb3.h"
#include "platform/system.h"

using namespace sdk;

namespace {

bool CheckRequiredFiles() {
    return QFileInfo::exists(platform::ModuleFolder() + kUsbManagerFile) &&
           QFileInfo::exists(platform::ModuleFolder() + kFirmwarePackFile);
}

SdkCapabilities ReadCapabilities(OsqHwCtrl& hw) {
    constexpr int kValuesPerStep = 4;
    SdkCapabilities capabilities{.unitCount = hw.DeviceCount(), .adcModes = hw.GetDataList()};
    hw.GetParam(0, HwQuery::kMemoryBits, &capabilities.memoryBits);
    const QList<qint64> values = hw.GetVoltOffsetList();
    for (int first = 0; first + kValuesPerStep <= values.size(); first += kValuesPerStep) {
        capabilities.voltRanges.append({values[first], values[first + 1], values[first + 2]});
    }
    return capabilities;
}

/// Opens the units with these serial numbers, or all.
SdkError Open(const std::optional<QStringList>& wanted) {
    if (!CheckRequiredFiles()) {
        return OSQ_SDK_FILE_MISSING;
    }
    if (Session()) {
        return OSQ_SDK_ALREADY_INITIALISED;
    }
    auto session = std::make_unique<SdkSession>();
    session->hw.SetFirmwareFolder(platform::ModuleFolder());
    session->hw.SetSettingsProvider([](int) { return platform::ModuleFolder(); });
    QStringList serials;
    for (const _DEV_INFO& unit : session->hw.ScanDevices()) {
        if (unit.deviceType == _DEV_INFO::kOscilloscope && (!wanted || wanted->contains(unit.serial))) {
            serials.append(unit.serial);
            session->units.append(unit);
        }
    }
    if (serials.isEmpty()) {
        return OSQ_SDK_NO_UNIT;
    }
    if (session->hw.OpenDevices(serials) == 0) {
        return OSQ_SDK_OPEN_FAILED;
    }
    session->context.capabilities = ReadCapabilities(session->hw);
    Session() = std::move(session);
    return OSQ_SDK_OK;
}

bool Unsupported(bool result) {
    Report(OSQ_SDK_NOT_SUPPORTED);
    return result;
}

}  // namespace

int32_t uOsqSDKInit() {
    return Report(Open(std::nullopt)) ? uOsqSDKGetDeviceCount() : 0;
}

int32_t uOsqSDKInitStack(const char* serials) {
    return Given(serials) && Report(Open(QString::fromUtf8(serials).split(','))) ? uOsqSDKGetDeviceCount() : 0;
}

bool uOsqSDKShutdown() {
    if (!Ready()) {
        return false;
    }
    Session()->Stop();
    Session().reset();
    return true;
}

uint32_t uOsqSDKGetErrorCode() {
    return LastError();
}

uint32_t uOsqSDKGetErrorCodeEx() {
    return LastError();
}

int32_t uOsqSDKGetDeviceCount() {
    return Session() ? Session()->units.size() : 0;
}

bool uOsqSDKAutoset() {
    return Ready();
}

bool uOsqSDKSetAcquireMode(int32_t channel, ...) {
    return ReadyChannel(channel) ? Unsupported(true) : Report(OSQ_SDK_CHANNEL);
}

bool uOsqSDKGetAcquireMode(int32_t channel, ...) {
    return uOsqSDKSetAcquireMode(channel);
}

// clang-format off
bool uOsqSDKSetEnv(...)             { return Unsupported(false); }
bool uOsqSDKFGSetting(...)          { return Unsupported(false); }
bool uOsqSDKGetUsbDeviceHandle(...) { return Unsupported(false); }
bool uOsqSDKRead(...)               { return Unsupported(false); }
bool uOsqSDKSelectGroup(...)        { return Unsupported(false); }
bool uOsqSDKPassFailInit(...)       { return Unsupported(true); }
bool uOsqSDKPassFailCheck(...)      { return Unsupported(true); }
bool uOsqSDKPassFailGetMask(...)    { return Unsupported(true); }
bool uOsqSDKSetting(...)            { return false; }
bool uOsqSDKSetWorkDir(...)         { return true; }
// clang-format on
