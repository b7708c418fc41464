#include "apicore/core/core_devices.h"

#include "common/device/device_models.h"

namespace {

constexpr int kUnlimitedCapability = 256;
constexpr int kHighResolutionClass = 30;
constexpr int kTopClass = 40;

int LimitCapability(int capability, const DeviceModel* model) {
    if (model == nullptr) {
        return 0;
    }
    return model->capabilityClass == kTopClass ? kTopClass : std::min(capability, model->capabilityClass);
}

}  // namespace

CoreDevices::CoreDevices(OsqHwCtrl* lent, const QString& workingDirectory)
    : m_owned(lent != nullptr ? nullptr : std::make_unique<OsqHwCtrl>(workingDirectory)),
      m_hardware(lent != nullptr ? *lent : *m_owned) {}

int CoreDevices::Scan() {
    const std::scoped_lock lock(m_mutex);
    m_found = m_hardware.ScanDevices();
    return m_found.size();
}

std::optional<QString> CoreDevices::Serial(int index) const {
    const std::scoped_lock lock(m_mutex);
    return index >= 0 && index < m_found.size() ? std::optional(m_found[index].serial) : std::nullopt;
}

bool CoreDevices::Open(const QString& serialList) {
    const std::scoped_lock lock(m_mutex);
    const QStringList serials = QString(serialList).remove(' ').split(',');
    if (m_hardware.OpenDevices(serials) == 0) {
        return false;
    }
    m_capability = kUnlimitedCapability;
    for (const _DEV_INFO& unit : qAsConst(m_found)) {
        if (serials.contains(unit.serial)) {
            m_capability = LimitCapability(m_capability, FindDeviceModel(unit.modelCode));
        }
    }
    return true;
}

bool CoreDevices::CanChangeResolution() const {
    const std::scoped_lock lock(m_mutex);
    return m_capability == kHighResolutionClass || m_capability == kTopClass;
}
