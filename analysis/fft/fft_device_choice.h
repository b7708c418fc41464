#pragma once

#include <memory>

#include "analysis/fft/fft_device.h"
#include "common/opencl/opencl_device.h"

/// The index of the device to use, which has double precision: the one that `selection`, the first line of the
/// selection file, names, else the GPU with the most memory, else the first.
std::optional<int> ChooseFftDevice(const std::vector<OPENCL_DEVICE_INFO>& devices,
                                   const std::optional<QString>& selection);

/// Chooses among the machine's devices and sets that one up; null when there is none or it fails. The steps are told
/// on the debug output.
std::unique_ptr<FftDevice> SelectOpenCLDevice();
