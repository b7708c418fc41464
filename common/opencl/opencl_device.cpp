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

/// `query` takes a capacity, an array and a place for the count, as the runtime's listing calls do.
template <typename Id, typename Query>
std::vector<Id> ListIds(Query query) {
    cl_uint count = 0;
    if (query(0, nullptr, &count) != CL_SUCCESS || count == 0) {
        return {};
    }
    std::vector<Id> ids(count);
    return query(count, ids.data(), nullptr) == CL_SUCCESS ? ids : std::vector<Id>();
}

OPENCL_DEVICE_INFO Describe(cl_device_id id) {
    return {.deviceName = TextInfo(clGetDeviceInfo, id, CL_DEVICE_NAME),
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
    const auto platforms = ListIds<cl_platform_id>(clGetPlatformIDs);
    for (int p = 0; p < std::ssize(platforms); ++p) {
        const auto ids = ListIds<cl_device_id>([&](cl_uint capacity, cl_device_id* out, cl_uint* count) {
            return clGetDeviceIDs(platforms[p], CL_DEVICE_TYPE_ALL, capacity, out, count);
        });
        for (int d = 0; d < std::ssize(ids); ++d) {
            OPENCL_DEVICE_INFO& device = devices.emplace_back(Describe(ids[d]));
            device.platformIndex = p;
            device.deviceIndex = d;
            device.platformName = TextInfo(clGetPlatformInfo, platforms[p], CL_PLATFORM_NAME);
        }
    }
    return devices;
}
