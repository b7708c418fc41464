#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "hwctrl/osq_hw_ctrl.h"

/// The hardware controller of the core, lent or its own, and the units that it has found. Any thread may use it.
class CoreDevices {
public:
    /// Makes a controller when `lent` is null.
    CoreDevices(OsqHwCtrl* lent, const QString& workingDirectory);

    OsqHwCtrl& Hardware() const { return m_hardware; }

    /// The number of units found.
    int Scan();
    std::optional<QString> Serial(int index) const;
    /// Serial numbers separated by commas; blanks do not count.
    bool Open(const QString& serialList);
    /// Whether the models that `Open` was given allow it.
    bool CanChangeResolution() const;

private:
    const std::unique_ptr<OsqHwCtrl> m_owned;
    OsqHwCtrl& m_hardware;

    mutable std::mutex m_mutex;
    QList<_DEV_INFO> m_found;
    int m_capability = 0;
};
