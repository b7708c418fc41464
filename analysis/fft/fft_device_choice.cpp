#include "analysis/fft/fft_device_choice.h"

#include <QDir>
#include <QFile>

#include "analysis/fft/opencl_fft.h"
#include "platform/system.h"

namespace {

using platform::DebugOutput;

std::optional<QString> ReadSelection() {
    constexpr int kMaxLineBytes = 256;
    QFile file(QDir::temp().filePath("FFT_Platform_IDX.ini"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return std::nullopt;
    }
    return QString::fromUtf8(file.readLine(kMaxLineBytes));
}

std::optional<int> SelectedDevice(const std::vector<OPENCL_DEVICE_INFO>& devices,
                                  const std::optional<QString>& selection) {
    if (!selection) {
        DebugOutput("OpenCL: FFT_Platform_IDX.ini not found, selecting default GPU");
        return std::nullopt;
    }
    const QString line = selection->trimmed();
    bool isNumber = false;
    const int index = line.toInt(&isNumber);
    if (!isNumber || index < 0 || index >= std::ssize(devices)) {
        DebugOutput(QString("OpenCL: Invalid index in FFT_Platform_IDX.ini (\"%1\"), selecting default").arg(line));
        return std::nullopt;
    }
    if (!devices[index].hasFP64) {
        DebugOutput(QString("OpenCL: Device index %1 from INI does not support FP64, selecting default").arg(index));
        return std::nullopt;
    }
    DebugOutput(QString("OpenCL: Using device index %1 from FFT_Platform_IDX.ini (%2)")
                    .arg(index)
                    .arg(devices[index].deviceName));
    return index;
}

bool IsPreferred(const OPENCL_DEVICE_INFO& device, const OPENCL_DEVICE_INFO& other) {
    return device.IsGpu() && (!other.IsGpu() || device.globalMemMB > other.globalMemMB);
}

void ReportDevices(const std::vector<OPENCL_DEVICE_INFO>& devices) {
    DebugOutput("===== OpenCL Available Devices =====");
    for (int i = 0; i < std::ssize(devices); ++i) {
        const OPENCL_DEVICE_INFO& device = devices[i];
        if (device.deviceIndex == 0) {
            DebugOutput(QString("--- Platform %1 : %2 (%3) ---")
                            .arg(device.platformIndex)
                            .arg(device.platformName, device.platformVersion));
        }
        DebugOutput(QString("    [%1] %2").arg(i).arg(device.deviceName));
        DebugOutput(QString("        Type: %1 | Vendor: %2 | Driver: %3")
                        .arg(device.TypeText(), device.vendor, device.driverVersion));
        DebugOutput(QString("        Compute Units: %1 | Clock: %2 MHz | Global Memory: %3 MB | Local Memory: %4 KB")
                        .arg(device.computeUnits)
                        .arg(device.clockMHz)
                        .arg(device.globalMemMB)
                        .arg(device.localMemKB));
        DebugOutput(QString("        Max Work Group: %1 | FP64: %2")
                        .arg(device.maxWorkGroup)
                        .arg(device.hasFP64 ? "Yes" : "No"));
    }
    DebugOutput("====================================");
}

void ReportActiveDevice(const OPENCL_DEVICE_INFO& device) {
    DebugOutput("===== OpenCL FFT Active Device =====");
    DebugOutput(QString("Device: %1").arg(device.deviceName));
    DebugOutput(QString("Compute Units: %1").arg(device.computeUnits));
    DebugOutput(QString("Global Memory: %1 MB").arg(device.globalMemMB));
    DebugOutput("Status: Ready");
    DebugOutput("===================================");
}

}  // namespace

std::optional<int> ChooseFftDevice(const std::vector<OPENCL_DEVICE_INFO>& devices,
                                   const std::optional<QString>& selection) {
    std::optional<int> choice = SelectedDevice(devices, selection);
    if (choice) {
        return choice;
    }
    for (int i = 0; i < std::ssize(devices); ++i) {
        if (devices[i].hasFP64 && (!choice || IsPreferred(devices[i], devices[*choice]))) {
            choice = i;
        }
    }
    return choice;
}

std::unique_ptr<FftDevice> SelectOpenCLDevice() {
    const std::vector<OPENCL_DEVICE_INFO> devices = ListOpenCLDevices();
    if (devices.empty()) {
        DebugOutput("OpenCL: No devices found, using CPU fallback");
        return nullptr;
    }
    ReportDevices(devices);
    const std::optional<int> index = ChooseFftDevice(devices, ReadSelection());
    if (!index) {
        DebugOutput("OpenCL: No device with FP64 support found");
        return nullptr;
    }
    const OPENCL_DEVICE_INFO& device = devices[*index];
    DebugOutput(QString("OpenCL: Switching to device [%1] %2").arg(*index).arg(device.deviceName));
    std::unique_ptr<FftDevice> fft = OpenClFft::Open(device.id);
    if (fft) {
        ReportActiveDevice(device);
    }
    return fft;
}
