#include "hwctrl/unit_stack.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include <QtConcurrent/QtConcurrentRun>

using namespace std::chrono_literals;

namespace {

constexpr auto kArmPollPause = 10ms;
constexpr auto kArmTimeout = 1500ms;

void WaitUntilArmed(AbstractOsqHW& unit) {
    hwclock::Stopwatch stopwatch;
    while (unit.GetStatus() != HwStatus::kWaitingForTrigger && stopwatch.Elapsed() < kArmTimeout) {
        stopwatch.Sleep(kArmPollPause);
    }
}

}  // namespace

UnitStack::Units UnitStack::Opened() const {
    const std::scoped_lock lock(m_openedMutex);
    return m_opened;
}

UnitStack::Unit UnitStack::At(int position) const {
    const std::scoped_lock lock(m_openedMutex);
    return position >= 0 && position < std::ssize(m_opened) ? m_opened[position] : nullptr;
}

QList<_DEV_INFO> UnitStack::AddFound(const Units& units) {
    m_found.insert(m_found.end(), units.begin(), units.end());
    QList<_DEV_INFO> infos;
    std::ranges::transform(m_found, std::back_inserter(infos), &AbstractOsqHW::GetDevInfo);
    return infos;
}

int UnitStack::Open(const QStringList& serials) {
    Units remaining = m_found;
    Units stack = m_opened;
    for (const QString& serial : serials) {
        const auto unit =
            std::ranges::find_if(remaining, [&](const Unit& each) { return each->GetDevInfo().serial == serial; });
        if (unit == remaining.end() || stack.size() == kMaxFrameUnits) {
            return 0;
        }
        stack.push_back(*unit);
        remaining.erase(unit);
    }
    for (auto position = std::ssize(m_opened); position < std::ssize(stack); ++position) {
        stack[position]->SetParam(HwParam::kStackPosition, qint64{position});
    }
    m_found = std::move(remaining);
    const std::scoped_lock lock(m_openedMutex);
    m_opened = std::move(stack);
    return static_cast<int>(m_opened.size());
}

void UnitStack::CloseAll() {
    Units units = std::exchange(m_found, {});
    {
        const std::scoped_lock lock(m_openedMutex);
        units.insert(units.begin(), m_opened.begin(), m_opened.end());
        m_opened.clear();
    }
    QList<QFuture<void>> closings;
    for (const Unit& unit : units) {
        closings.append(QtConcurrent::run(unit.get(), &AbstractOsqHW::Close));
    }
    std::ranges::for_each(closings, &QFuture<void>::waitForFinished);
}

bool UnitStack::Start() {
    const bool stacked = m_opened.size() > 1;
    const bool changed = stacked && std::ranges::any_of(m_opened, &AbstractOsqHW::IsSettingChanged);
    // A unit that was stopped on its own has missed triggers, and the others would wait for it for ever.
    if (changed || (stacked && !std::ranges::all_of(m_opened, &AbstractOsqHW::IsRunning))) {
        std::ranges::for_each(m_opened | std::views::reverse, &AbstractOsqHW::Stop);
    }
    for (auto position = std::ssize(m_opened) - 1; position >= 0; --position) {
        if (!m_opened[position]->Start()) {
            return false;
        }
        if (changed && position == 1) {
            WaitUntilArmed(*m_opened[position]);
        }
    }
    return true;
}

bool UnitStack::Stop() {
    return std::ranges::all_of(m_opened | std::views::reverse, &AbstractOsqHW::Stop);
}

int UnitStack::Status() {
    int smallest = HwStatus::kNoUnit;
    for (const Unit& unit : m_opened | std::views::reverse) {
        const int status = unit->GetStatus();
        smallest = smallest == HwStatus::kNoUnit ? status : std::min(smallest, status);
    }
    return smallest;
}

bool UnitStack::Reconnect(cUSB3& usb) {
    // All lost units let go first: one of them may have come back at the index that another had.
    Units lost;
    for (const Unit& unit : m_opened | std::views::reverse) {
        if (unit->GetStatus() == HwStatus::kLost) {
            unit->Detach();
            lost.push_back(unit);
        }
    }
    bool allBack = true;
    for (const Unit& unit : lost) {
        allBack &= Reconnect(*unit, usb);
    }
    return allBack;
}

bool UnitStack::Reconnect(AbstractOsqHW& unit, cUSB3& usb) {
    const int count = usb.GetDeviceCnt();
    for (int index = 0; index < count; ++index) {
        if (IsUsbIndexTaken(index) || !usb.Connect(index)) {
            continue;
        }
        if (usb.GetSN(index) == unit.GetDevInfo().serial && unit.Reattach(index)) {
            return true;
        }
        unit.Detach();
        usb.Disconnect(index);
    }
    return false;
}

bool UnitStack::IsUsbIndexTaken(int index) const {
    return std::ranges::find(m_opened, index, &AbstractOsqHW::UsbIndex) != m_opened.end();
}
