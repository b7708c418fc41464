#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include <QStringList>

#include "hwctrl/driver/abstract_osq_hw.h"
#include "hwctrl/usb/usb3.h"

/// The units that were found and those that are open, and the order in which a stack's units are driven: followers
/// must be armed before the first unit can trigger them, so starting and stopping go from the last to the first.
///
/// One thread drives the stack at a time. `Opened` and `At` may be called by any thread meanwhile.
class UnitStack {
public:
    using Unit = std::shared_ptr<AbstractOsqHW>;
    using Units = std::vector<Unit>;

    /// In stack order.
    Units Opened() const;
    /// Null for a position that no unit has.
    Unit At(int position) const;

    /// Adds to the found units and describes them all.
    QList<_DEV_INFO> AddFound(const Units& units);
    /// Moves found units to the end of the stack, all of them or none. Returns the size of the stack, or 0.
    int Open(const QStringList& serials);
    /// Closes all units side by side and forgets them.
    void CloseAll();

    bool Start();
    bool Stop();
    int Status();
    /// True when no unit is lost afterwards.
    bool Reconnect(cUSB3& usb);

private:
    bool IsUsbIndexTaken(int index) const;
    bool Reconnect(AbstractOsqHW& unit, cUSB3& usb);

    mutable std::mutex m_openedMutex;  ///< held to change `m_opened`, and to read it from another thread
    Units m_opened;
    Units m_found;
};
