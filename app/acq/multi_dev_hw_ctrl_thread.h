#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include <QList>
#include <QThread>

#include "hwctrl/hw_types.h"

class OsqHwCtrl;

/// While the stack dialog is open, keeps every stack-capable unit on the cable-check image and polls what each
/// receives; when it ends, it puts them all back on the idle image. It reaches units by USB index, before any is
/// opened. A unit's place in the list is its stack value, which it sends on its outputs.
class MultiDevHwCtrlThread : public QThread {
public:
    /// Between two rounds of polls; paused, twice as long.
    static constexpr std::chrono::milliseconds kPollPeriod{1600};

    explicit MultiDevHwCtrlThread(OsqHwCtrl* hardware, std::chrono::milliseconds pollPeriod = kPollPeriod,
                                  QObject* parent = nullptr);
    ~MultiDevHwCtrlThread() override;

    /// Before the thread starts. Returns the unit's stack value.
    int AddUnit(int usbIndex);
    int UnitCount() const;

    /// The last status of the unit with this stack value. False when the lock could not be had within 300 ms, or
    /// when there is no such unit; `status` is then left alone.
    bool GetStatusRecord(int stackValue, StackCheckStatus& status);

    /// Paused, it polls nothing. It starts paused.
    void SetPaused(bool paused);
    /// Ends the thread after the idle images are loaded; returns once it has finished.
    void StopAndWait();
    bool IsFinished() const { return m_finished; }

protected:
    void run() override;

private:
    /// Loads the check image with each unit's stack value, or the idle image, on all units side by side.
    void SetAllUnits(bool checking);
    void SleepRound();

    OsqHwCtrl* const m_hardware;
    const std::chrono::milliseconds m_pollPeriod;
    std::timed_mutex m_lock;
    QList<int> m_units;
    QList<StackCheckStatus> m_status;
    std::atomic_bool m_stop = false;
    std::atomic_bool m_paused = true;
    std::atomic_bool m_finished = false;
    std::mutex m_sleepMutex;
    std::condition_variable m_wake;
};
