#pragma once

#include <cstdint>
#include <vector>

#include <QString>

#include "common/opencl/opencl_session.h"

struct OPENCL_DEVICE_INFO {
    int platformIndex = 0;
    int deviceIndex = 0;  ///< within its platform
    QString platformName;
    QString platformVersion;
    QString deviceName;
    QString vendor;
    QString driverVersion;
    cl_device_type type = 0;
    int computeUnits = 0;
    int clockMHz = 0;
    uint64_t globalMemMB = 0;
    uint64_t localMemKB = 0;
    size_t maxWorkGroup = 0;
    bool hasFP64 = false;
    cl_device_id id = nullptr;

    bool IsGpu() const { return type & CL_DEVICE_TYPE_GPU; }
    bool IsCpu() const { return type & CL_DEVICE_TYPE_CPU; }
    QString TypeText() const { return IsGpu() ? "GPU" : IsCpu() ? "CPU" : "Other"; }
};

/// Every device of every platform, in the runtime's order; empty when there is no runtime. The first call loads the
/// drivers, which takes a while: keep it off the start-up path.
std::vector<OPENCL_DEVICE_INFO> ListOpenCLDevices();
