#include "hwctrl/osq_hw_ctrl.h"

#include <QDateTime>

#include "common/device/device_models.h"
#include "common/frame/hur_history.h"
#include "common/trigger/trig_param_set.h"
#include "hwctrl/driver/rv7k_hw.h"
#include "hwctrl/frame_buffers.h"
#include "hwctrl/processing/post_processor.h"
#include "hwctrl/settings_push.h"
#include "hwctrl/stack_check.h"
#include "hwctrl/turn_lock.h"

namespace {

constexpr int kUsbProductId = 9;
constexpr int kWorkFolderSetting = 0;
constexpr int kMaxHiResBits = 30;

}  // namespace

struct OsqHwCtrl::State {
    /// The unit at that position; sets the last error by whether there is one.
    UnitStack::Unit Find(int position) {
        UnitStack::Unit unit = stack.At(position);
        lastError = unit ? HwError::kNone : HwError::kBadUnitIndex;
        return unit;
    }

    QList<qint64> List(int position, HwList kind) {
        const UnitStack::Unit unit = Find(position);
        return unit ? unit->GetList(kind) : QList<qint64>();
    }

    bool SetOnAllUnits(quint32 id, const HwValue& value) {
        const std::scoped_lock lock(turn);
        bool allDone = true;
        for (const UnitStack::Unit& unit : stack.Opened()) {
            allDone &= unit->SetParam(id, value);
        }
        return allDone;
    }

    void ChoosePostProcessor(const CtrlPanelParam& panel) {
        if (panel.acqMode != applied.acqMode) {
            postProcessor = CreatePostProcessor(panel.acqMode);
        }
        if (postProcessor) {
            const bool average = panel.acqMode == AcqMode::Average;
            postProcessor->SetCount(average ? panel.averageCount : 1 << std::clamp(panel.hiResBits, 0, kMaxHiResBits));
        }
    }

    bool Prepare(WAVE_DATA& target, bool keepRaw) {
        if (applied.IsHurMode() && !target.hurHistory) {
            target.hurHistory = std::make_shared<HurHistory>();
        }
        if (target.hurHistory) {
            target.hurHistory->SetPersistence(applied.PersistenceMs());
        }
        return buffers.Prepare(target, stack.Opened(), keepRaw);
    }

    void Fetch(const UnitStack::Units& units) {
        buffers.MakeWritable(frame);
        int error = HwError::kNone;
        bool complete = true;
        // Each unit re-arms as it is read, and the first must not trigger before its followers have.
        for (int position = static_cast<int>(units.size()) - 1; position >= 0; --position) {
            complete &= units[position]->ReadData(&frame, position, progress);
            if (const int unitError = units[position]->GetErrorCode(); unitError != HwError::kNone) {
                error = unitError;
            }
        }
        lastError = error;
        frame.complete = complete;
        if (postProcessor && complete && units.front()->DeliversWholeRecords()) {
            if (restartAverage.exchange(false)) {
                postProcessor->Reset();
            }
            postProcessor->Process(frame);
        }
        frame.timeStamp = QDateTime::currentMSecsSinceEpoch();
    }

    cUSB3 usb{kUsbProductId};
    UnitStack stack;
    std::atomic<int> lastError = HwError::kNone;
    std::atomic<bool> restartAverage = false;
    std::atomic<FetchProgress*> progress = nullptr;

    /// Held to drive the stack and to use the members below.
    TurnLock turn;
    SettingsProvider provider;
    /// Set before the first ApplySettings, and then only read.
    TriggerLock triggerLock;
    CtrlPanelParam applied;
    WAVE_DATA frame;
    FrameBuffers buffers;
    std::unique_ptr<WaveCacheHelper> postProcessor;
};

OsqHwCtrl::OsqHwCtrl(const QString& /*folder*/) : m(std::make_unique<State>()) {}

OsqHwCtrl::~OsqHwCtrl() {
    CloseAll();
}

void OsqHwCtrl::SetSettingsProvider(SettingsProvider provider) {
    const std::scoped_lock lock(m->turn);
    m->provider = std::move(provider);
}

void OsqHwCtrl::SetTriggerLock(TriggerLock lock) {
    m->triggerLock = std::move(lock);
}

void OsqHwCtrl::SetFirmwareFolder(const QString& folder) {
    const std::scoped_lock lock(m->turn);
    m->usb.SetFirmwareFolder(folder);
}

QList<_DEV_INFO> OsqHwCtrl::ScanDevices() {
    const std::scoped_lock lock(m->turn);
    const QString workFolder = m->provider ? m->provider(kWorkFolderSetting).toString() : QString();
    return m->stack.AddFound(RV7K_HW::ScanDevices(m->usb, workFolder));
}

QList<_DEV_INFO> OsqHwCtrl::ScanDemoDevices() {
    const std::scoped_lock lock(m->turn);
    return m->stack.AddFound(RV7K_HW::ScanDemoDevices());
}

int OsqHwCtrl::OpenDevices(const QStringList& serials) {
    const std::scoped_lock lock(m->turn);
    return m->stack.Open(serials);
}

bool OsqHwCtrl::CloseAll() {
    const std::scoped_lock lock(m->turn);
    m->stack.CloseAll();
    m->buffers.Clear();
    return true;
}

bool OsqHwCtrl::IsWatchDogExpired() {
    return std::ranges::any_of(m->stack.Opened(), &AbstractOsqHW::IsWatchDogExpired);
}

bool OsqHwCtrl::ReconnectDevice() {
    const std::scoped_lock lock(m->turn);
    return m->stack.Reconnect(m->usb);
}

int OsqHwCtrl::DeviceCount() const {
    return static_cast<int>(m->stack.Opened().size());
}

int OsqHwCtrl::ChannelCount() const {
    return kChannelsPerUnit * std::max(DeviceCount(), 1);
}

bool OsqHwCtrl::IsDemo() const {
    const UnitStack::Unit first = m->stack.At(0);
    return !first || first->GetDevInfo().serial.startsWith("Demo");
}

int OsqHwCtrl::GetFirstDevType() const {
    const UnitStack::Unit first = m->stack.At(0);
    return first ? first->GetDevInfo().deviceType : -1;
}

bool OsqHwCtrl::IsValidIndex(int unit) {
    const bool valid = m->stack.At(unit) != nullptr;
    if (!valid) {
        m->lastError = HwError::kBadUnitIndex;
    }
    return valid;
}

int OsqHwCtrl::GetLastError() const {
    return m->lastError;
}

QString OsqHwCtrl::ModelName(int modelCode) {
    return DeviceModelName(modelCode);
}

QList<qint64> OsqHwCtrl::GetHorzList(int unit) {
    return m->List(unit, HwList::TimeDiv);
}

QList<AdcModeEntry> OsqHwCtrl::GetDataList(int unit) {
    QList<AdcModeEntry> modes;
    GetData(unit, HwData::kAdcModes, &modes);
    return modes;
}

QList<qint64> OsqHwCtrl::GetVoltDivList(int unit) {
    return m->List(unit, HwList::VoltDiv);
}

QList<qint64> OsqHwCtrl::GetRecordLengthList(int unit) {
    return m->List(unit, HwList::RecordLength);
}

QList<qint64> OsqHwCtrl::GetVoltOffsetList(int unit) {
    return m->List(unit, HwList::VoltOffset);
}

bool OsqHwCtrl::ApplySettings(const CtrlPanelParam& panel) {
    // The host's lock is never held with the turn, so that neither can wait for the other.
    std::unique_ptr<TrigParam> copy;
    if (const TrigParam* current = panel.CurrentTrigParam(); current && m->triggerLock) {
        const std::unique_lock triggers = m->triggerLock();
        copy = CopyTrigParam(*current);
    }
    const TrigParam* trigger = copy ? copy.get() : panel.CurrentTrigParam();

    const std::scoped_lock lock(m->turn);
    const UnitStack::Units units = m->stack.Opened();
    if (units.empty()) {
        return false;
    }
    m->ChoosePostProcessor(panel);
    if (m->frame.hurHistory && InvalidatesHistory(m->applied, panel)) {
        m->frame.hurHistory->Clear();
    }
    m->applied = panel;
    for (int position = 0; position < std::ssize(units); ++position) {
        PushSettings(panel, trigger, *units[position], position);
    }
    return true;
}

bool OsqHwCtrl::Run(bool /*startFlag*/) {
    const std::scoped_lock lock(m->turn);
    m->lastError = HwError::kNone;
    const bool started = m->stack.Start();
    return m->Prepare(m->frame, false) && started;
}

int OsqHwCtrl::GetStatus() {
    const std::scoped_lock lock(m->turn);
    return m->stack.Status();
}

bool OsqHwCtrl::ForceTrigger() {
    const std::scoped_lock lock(m->turn);
    const UnitStack::Unit first = m->Find(0);
    return first && first->ForceTrig();
}

bool OsqHwCtrl::Stop() {
    const std::scoped_lock lock(m->turn);
    m->lastError = HwError::kNone;
    return m->stack.Stop();
}

WAVE_DATA* OsqHwCtrl::ReadWaveform(int flags) {
    const std::scoped_lock lock(m->turn);
    const UnitStack::Units units = m->stack.Opened();
    if (!units.empty() && ((flags & kForceFetch) || !m->frame.complete)) {
        m->Fetch(units);
    }
    return &m->frame;
}

bool OsqHwCtrl::DiscardData() {
    const std::scoped_lock lock(m->turn);
    const UnitStack::Unit first = m->stack.At(0);
    return first && first->ReadData(nullptr, 0, nullptr);
}

void OsqHwCtrl::SetFetchOption(FetchProgress* progress) {
    m->progress = progress;
}

bool OsqHwCtrl::NotifyListener() {
    m->restartAverage = true;
    return true;
}

void OsqHwCtrl::PrepareBuffers(WAVE_DATA* frame, bool keepRaw) {
    if (frame) {
        const std::scoped_lock lock(m->turn);
        m->Prepare(*frame, keepRaw);
    }
}

bool OsqHwCtrl::FreeBuffers(WAVE_DATA* frame, bool keepRaw) {
    if (frame) {
        FrameBuffers::Free(*frame, keepRaw);
    }
    return true;
}

bool OsqHwCtrl::SetParam(int unit, quint32 id, const HwValue& value) {
    const std::scoped_lock lock(m->turn);
    const UnitStack::Unit found = m->stack.At(unit);
    return found && found->SetParam(id, value);
}

bool OsqHwCtrl::SetParamFirstDev(quint32 id, const HwValue& value) {
    return SetParam(0, id, value);
}

bool OsqHwCtrl::SetParamEx(int unit, quint32 id, qint32 value) {
    if (id == HwParam::kStackCheck) {
        return value == kEndStackCheck ? EndStackCheck(m->usb, unit) : StartStackCheck(m->usb, unit, value);
    }
    const std::scoped_lock lock(m->turn);
    const UnitStack::Unit found = m->Find(unit);
    return found && found->SetParamEx(id, value);
}

bool OsqHwCtrl::GetParam(int unit, quint32 id, qint64* out) {
    const UnitStack::Unit found = m->Find(unit);
    if (!found || !out) {
        return false;
    }
    if (found->GetFixedParam(id, *out)) {
        return true;
    }
    const std::scoped_lock lock(m->turn);
    return found->GetParam(id, *out);
}

bool OsqHwCtrl::GetData(int unit, quint32 id, const HwRecord& out) {
    if (id == HwData::kStackCheck) {
        StackCheckStatus* const* status = std::get_if<StackCheckStatus*>(&out);
        return status && *status && ReadStackCheck(m->usb, unit, **status);
    }
    const UnitStack::Unit found = m->Find(unit);
    if (!found || (id == HwData::kVoltmeter && found->IsBusy())) {
        return false;
    }
    std::unique_lock lock(m->turn, std::defer_lock);
    if (id == HwData::kVoltmeter || id == HwData::kChannelScales) {
        lock.lock();
    }
    return found->GetData(id, out);
}

bool OsqHwCtrl::SetParam62170005(const AbortFlag* abort) {
    return m->SetOnAllUnits(HwParam::kLaneCalibration, abort);
}

bool OsqHwCtrl::SetParam62170003(const AbortFlag* abort) {
    return m->SetOnAllUnits(HwParam::kRezeroCalibration, abort);
}

bool OsqHwCtrl::ResetParam62170004() {
    return m->SetOnAllUnits(HwParam::kRestoreFactoryCalibration, {});
}
