#include "app/acq/multi_dev_hw_ctrl_thread.h"

#include <QtConcurrent/QtConcurrentMap>

#include "hwctrl/osq_hw_ctrl.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kLockWait = 100ms;
constexpr int kLockAttempts = 3;
/// Lets the check images come up before the first poll.
constexpr auto kStartUpPause = 100ms;

}  // namespace

MultiDevHwCtrlThread::MultiDevHwCtrlThread(OsqHwCtrl* hardware, std::chrono::milliseconds pollPeriod, QObject* parent)
    : QThread(parent), m_hardware(hardware), m_pollPeriod(pollPeriod) {}

MultiDevHwCtrlThread::~MultiDevHwCtrlThread() {
    StopAndWait();
}

int MultiDevHwCtrlThread::AddUnit(int usbIndex) {
    const std::scoped_lock lock(m_lock);
    m_units.append(usbIndex);
    m_status.append(StackCheckStatus{});
    return static_cast<int>(m_units.size() - 1);
}

int MultiDevHwCtrlThread::UnitCount() const {
    return static_cast<int>(m_units.size());
}

bool MultiDevHwCtrlThread::GetStatusRecord(int stackValue, StackCheckStatus& status) {
    std::unique_lock lock(m_lock, std::defer_lock);
    for (int attempt = 0; attempt < kLockAttempts && !lock.owns_lock(); ++attempt) {
        lock.try_lock_for(kLockWait);
    }
    if (!lock.owns_lock() || stackValue < 0 || stackValue >= m_status.size()) {
        return false;
    }
    status = m_status[stackValue];
    return true;
}

void MultiDevHwCtrlThread::SetPaused(bool paused) {
    m_paused = paused;
    m_wake.notify_all();
}

void MultiDevHwCtrlThread::StopAndWait() {
    {
        const std::scoped_lock lock(m_sleepMutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (isRunning()) {
        wait();
    }
}

void MultiDevHwCtrlThread::SetAllUnits(bool checking) {
    QList<int> values;
    for (int value = 0; value < m_units.size(); ++value) {
        values.append(value);
    }
    QtConcurrent::blockingMap(values, [this, checking](int value) {
        m_hardware->SetParamEx(m_units[value], HwParam::kStackCheck, checking ? value : OsqHwCtrl::kEndStackCheck);
    });
}

void MultiDevHwCtrlThread::SleepRound() {
    std::unique_lock lock(m_sleepMutex);
    const auto period = m_paused ? 2 * m_pollPeriod : m_pollPeriod;
    // A change of the pause ends the sleep too, so polling resumes at once.
    const bool paused = m_paused;
    m_wake.wait_for(lock, period, [&] { return m_stop || m_paused != paused; });
}

void MultiDevHwCtrlThread::run() {
    {
        const std::scoped_lock lock(m_lock);
        SetAllUnits(true);
    }
    std::this_thread::sleep_for(kStartUpPause);
    while (!m_stop) {
        {
            const std::scoped_lock lock(m_lock);
            for (int value = 0; value < m_units.size() && !m_stop && !m_paused; ++value) {
                StackCheckStatus status{};
                m_hardware->GetData(m_units[value], HwData::kStackCheck, &status);
                m_status[value] = status;
            }
        }
        if (!m_stop) {
            SleepRound();
        }
    }
    {
        const std::scoped_lock lock(m_lock);
        SetAllUnits(false);
    }
    m_finished = true;
}
