#include <cstring>

#include "common/device/device_models.h"
#include "hwctrl/sdk/sdk_session.h"

using namespace sdk;

namespace {

constexpr int32_t kSdkVersion = 0x02'02'09;
constexpr int kNameBytes = 32;
constexpr int kSerialBytes = 16;

template <typename Value>
bool Put(void* out, const Value& value) {
    std::memcpy(out, &value, sizeof value);
    return true;
}

bool PutText(void* out, const QByteArray& text, int roomBytes) {
    const QByteArray cut = text.left(roomBytes - 1);
    std::memcpy(out, cut.constData(), cut.size() + 1);
    return true;
}

bool PutCalibration(OsqHwCtrl& hw, int unit, void* out) {
    constexpr double kMvPerVolt = 1000;
    UnitScales scales;
    if (!hw.GetData(unit, HwData::kChannelScales, &scales)) {
        return false;
    }
    SdkCalValues values;
    for (int channel = 0; channel < kChannelsPerUnit; ++channel) {
        const CH_SCALE& scale = scales[channel];
        values.channel[channel] = {scale.gain * kMvPerVolt, scale.zero, scale.offset * kMvPerVolt};
    }
    return Put(out, values);
}

bool PutTemperature(OsqHwCtrl& hw, int unit, void* out) {
    qint64 hundredths = 0;
    return hw.GetParam(unit, HwQuery::kBoardTemperature, &hundredths) && Put(out, hundredths / 100.0);
}

}  // namespace

bool uOsqSDKGetHwInfo(int32_t unit, int32_t kind, void* out) {
    SdkSession* session = ReadyForUnit(unit);
    if (!session || !Given(out)) {
        return false;
    }
    const _DEV_INFO& info = session->units.at(unit);
    const DeviceModel* model = FindDeviceModel(info.modelCode);
    const char* family = model ? model->family : nullptr;
    switch (kind) {
    case OSQ_SDK_INFO_VENDOR: return PutText(out, family ? "Orvek" : "Unknown", kNameBytes);
    case OSQ_SDK_INFO_PRODUCT: return PutText(out, family ? family : "Unknown", kNameBytes);
    case OSQ_SDK_INFO_SERIAL: return PutText(out, info.serial.toLatin1(), kSerialBytes);
    case OSQ_SDK_INFO_HARDWARE_VERSION:
    case OSQ_SDK_INFO_FIRMWARE_VERSION: return Put<int32_t>(out, 0);
    case OSQ_SDK_INFO_MODEL: return Put<int32_t>(out, info.modelCode);
    case OSQ_SDK_INFO_CALIBRATION: return PutCalibration(session->hw, unit, out);
    case OSQ_SDK_INFO_TEMPERATURE: return PutTemperature(session->hw, unit, out);
    default: return false;
    }
}

bool uOsqSDKGetVendorName(int32_t unit, char* text) {
    return uOsqSDKGetHwInfo(unit, OSQ_SDK_INFO_VENDOR, text);
}

bool uOsqSDKGetProductName(int32_t unit, char* text) {
    return uOsqSDKGetHwInfo(unit, OSQ_SDK_INFO_PRODUCT, text);
}

bool uOsqSDKGetSerialNum(int32_t unit, char* text) {
    return uOsqSDKGetHwInfo(unit, OSQ_SDK_INFO_SERIAL, text);
}

bool uOsqSDKGetHwVer(int32_t unit, int32_t* version) {
    return uOsqSDKGetHwInfo(unit, OSQ_SDK_INFO_HARDWARE_VERSION, version);
}

bool uOsqSDKGetFwVer(int32_t unit, int32_t* version) {
    return uOsqSDKGetHwInfo(unit, OSQ_SDK_INFO_FIRMWARE_VERSION, version);
}

bool uOsqSDKGetProductID(int32_t unit, int32_t* modelCode) {
    return uOsqSDKGetHwInfo(unit, OSQ_SDK_INFO_MODEL, modelCode);
}

bool uOsqSDKGetCalibrationData(int32_t unit, SdkCalValues* values) {
    return uOsqSDKGetHwInfo(unit, OSQ_SDK_INFO_CALIBRATION, values);
}

bool uOsqSDKGetTemperature(int32_t unit, double* celsius) {
    return uOsqSDKGetHwInfo(unit, OSQ_SDK_INFO_TEMPERATURE, celsius);
}

bool uOsqSDKGetSwVer(int32_t* version) {
    return Given(version) && Put(version, kSdkVersion);
}
