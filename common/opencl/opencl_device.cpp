#include "common/opencl/opencl_device.h"

namespace {

template <typename Query, typename Object>
QString TextInfo(Query query, Object object, cl_uint name) {
    char text[256] = {};
    query(object, name, sizeof text - 1, text, nullptr);
    return QString::fromUtf8(text);
}

template <typename T>
T DeviceValue(cl_device_id device, cl_device_info name) {
    T value{};
    clGetDeviceInfo(device, name, sizeof value, &value, nullptr);
    return value;
}

std::vector<cl_device_id> DevicesOf(cl_platform_id platform) {
    cl_uint count = 0;
    clGetDeviceIDs(platform, CL_DEVICE_TYPE_ALL, 0, nullptr, &count);
    std::vector<cl_device_id> ids(count);
    if (count == 0 || clGetDeviceIDs(platform, CL_DEVICE_TYPE_ALL, count, ids.data(), nullptr) != CL_SUCCESS) {
        return {};
    }
    return ids;
}

OPENCL_DEVICE_INFO Describe(cl_device_id id) {
    return {.deviceName = OpenClDeviceName(id),
            .vendor = TextInfo(clGetDeviceInfo, id, CL_DEVICE_VENDOR),
            .driverVersion = TextInfo(clGetDeviceInfo, id, CL_DRIVER_VERSION),
            .type = DeviceValue<cl_device_type>(id, CL_DEVICE_TYPE),
            .computeUnits = static_cast<int>(DeviceValue<cl_uint>(id, CL_DEVICE_MAX_COMPUTE_UNITS)),
            .clockMHz = static_cast<int>(DeviceValue<cl_uint>(id, CL_DEVICE_MAX_CLOCK_FREQUENCY)),
            .globalMemMB = DeviceValue<cl_ulong>(id, CL_DEVICE_GLOBAL_MEM_SIZE) >> 20,
            .localMemKB = DeviceValue<cl_ulong>(id, CL_DEVICE_LOCAL_MEM_SIZE) >> 10,
            .maxWorkGroup = DeviceValue<size_t>(id, CL_DEVICE_MAX_WORK_GROUP_SIZE),
            .hasFP64 = DeviceValue<cl_device_fp_config>(id, CL_DEVICE_DOUBLE_FP_CONFIG) != 0,
            .id = id};
}

}  // namespace

std::vector<OPENCL_DEVICE_INFO> ListOpenCLDevices() {
    std::vector<OPENCL_DEVICE_INFO> devices;
    const auto platforms = OpenClPlatforms();
    for (int p = 0; p < std::ssize(platforms); ++p) {
        const auto ids = DevicesOf(platforms[p]);
        for (int d = 0; d < std::ssize(ids); ++d) {
            OPENCL_DEVICE_INFO& device = devices.emplace_back(Describe(ids[d]));
            device.platformIndex = p;
            device.deviceIndex = d;
            device.platformName = TextInfo(clGetPlatformInfo, platforms[p], CL_PLATFORM_NAME);
            device.platformVersion = TextInfo(clGetPlatformInfo, platforms[p], CL_PLATFORM_VERSION);
        }
    }
    return devices;
}
