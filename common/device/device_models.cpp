#include "common/device/device_models.h"

#include <algorithm>

namespace {

constexpr const char* kPx = "PX7000";
constexpr const char* kLyr = "LYR7000";

// clang-format off
constexpr DeviceModel kModels[] = {
    // code  name      family   level bits stackable class
    {400, "PX4100",  nullptr, 16,   8,   false,    10},
    {401, "PX4110",  nullptr, 16,   8,   false,    10},
    {402, "PX4120",  nullptr, 16,   8,   false,    10},
    {403, "PX4130",  nullptr, 16,   8,   false,    10},
    {500, "PX7400",  kPx,     18,   16,  true,     30},
    {501, "PX7300",  kPx,     17,   16,  false,    30},
    {502, "PX7100",  kPx,     16,   8,   false,    10},
    {503, "PX7200",  kPx,     17,   8,   false,    20},
    {504, "PX7500",  kPx,     19,   16,  true,     40},
    {550, "LYR7400", kLyr,    18,   16,  true,     30},
    {551, "LYR7200", kLyr,    17,   8,   false,    20},
    {552, "LYR7100", kLyr,    16,   8,   false,    10},
    {553, "LYR7300", kLyr,    16,   16,  true,     30},
    {554, "LYR7500", kLyr,    19,   16,  true,     40},
};
// clang-format on

}  // namespace

const DeviceModel* FindDeviceModel(int modelCode) {
    const auto* found = std::ranges::find(kModels, modelCode, &DeviceModel::code);
    return found != std::end(kModels) ? found : nullptr;
}

QString DeviceModelName(int modelCode) {
    const DeviceModel* model = FindDeviceModel(modelCode);
    return QString::fromLatin1(model ? model->name : "Unknown");
}
