#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include <QStringList>
#include <QVariant>

#include "hwctrl/hw_ids.h"
#include "hwctrl/hw_types.h"
#include "platform/export.h"

class CtrlPanelParam;

/// The one object through which the instrument is driven. A stack of units acts as one instrument with four analog
/// channels a unit; a `unit` argument is a position in that stack.
///
///     hw.OpenDevices({hw.ScanDevices().first().serial});
///     hw.ApplySettings(panel);
///     hw.Run();
///     while (hw.GetStatus() != HwStatus::kFrameReady) {}
///     WAVE_DATA frame = *hw.ReadWaveform(OsqHwCtrl::kForceFetch);
///
/// Any thread may call any member. Those that drive the units take turns, first come first served, and a turn can last
/// seconds. Members marked "does not wait" take no turn and suit the GUI thread at any time.
class OSQ_EXPORT OsqHwCtrl {
public:
    /// Answers the host's settings by id. Only id 0 is asked for: the folder that keeps the calibration files.
    using SettingsProvider = std::function<QVariant(int id)>;
    /// Takes the lock under which the host changes the trigger objects that its settings point to.
    using TriggerLock = std::function<std::unique_lock<std::mutex>()>;

    /// Flag of `ReadWaveform`: fetch even if the frame at hand is complete.
    static constexpr int kForceFetch = 1;
    /// Value of `HwParam::kStackCheck` that ends the check.
    static constexpr qint32 kEndStackCheck = -1;

    /// Loads the USB manager library from this library's folder; without it scans find nothing. `folder` is not used.
    explicit OsqHwCtrl(const QString& folder = {});
    ~OsqHwCtrl();

    void SetSettingsProvider(SettingsProvider provider);
    /// Before the first ApplySettings. With it, ApplySettings copies the current trigger under the lock, before it
    /// takes its turn, and maps the copy; without it, the trigger objects are the caller's alone and are mapped
    /// themselves.
    void SetTriggerLock(TriggerLock lock);
    /// Before the first scan: take firmware from this folder, which ends in "/", and never from the working directory.
    void SetFirmwareFolder(const QString& folder);

    // Finding and opening

    /// Connects and prepares every USB unit, which takes seconds, and returns all units found and not yet opened.
    QList<_DEV_INFO> ScanDevices();
    /// The same with one demo unit.
    QList<_DEV_INFO> ScanDemoDevices();
    /// Opens found units in this stack order and returns their number; none, and 0, if a serial is unknown.
    int OpenDevices(const QStringList& serials);
    /// Closes the opened and the found units. Always true.
    bool CloseAll();

    /// True when an acquisition should be running and no USB call has succeeded for a second. Does not wait.
    bool IsWatchDogExpired();
    /// Looks for each lost unit under its serial number and sets it up again. False while one stays lost.
    /// A unit that is back acquires again from the next `Run` on.
    bool ReconnectDevice();

    // About the opened units. These do not wait.

    int DeviceCount() const;
    /// Analog channels of the whole stack; 4 before anything is opened.
    int ChannelCount() const;
    /// Also true without units.
    bool IsDemo() const;
    /// -1 without units.
    int GetFirstDevType() const;
    /// Sets the last error when the index is not valid.
    bool IsValidIndex(int unit);
    /// A `HwError`: of the last fetch, or of the last call that named a unit.
    int GetLastError() const;
    static QString ModelName(int modelCode);

    /// Time/div steps in ps, ascending.
    QList<qint64> GetHorzList(int unit = 0);
    QList<AdcModeEntry> GetDataList(int unit = 0);
    /// Volt/div steps in µV at the input, largest first.
    QList<qint64> GetVoltDivList(int unit = 0);
    QList<qint64> GetRecordLengthList(int unit = 0);
    /// Four values in µV for each volt/div step: the step, the highest and lowest offset, and the offset step.
    QList<qint64> GetVoltOffsetList(int unit = 0);

    // Acquiring

    /// Hands the whole control panel to every unit. False only without units.
    bool ApplySettings(const CtrlPanelParam& panel);
    /// Starts the units, or lets them go on if nothing changed, and prepares the frame for the next fetch.
    /// False when a unit could not be set up; pause before trying again. The units make no use of `startFlag`.
    bool Run(bool startFlag = false);
    /// A `HwStatus`: the smallest of the units', so a stack is lost only when all its units are.
    int GetStatus();
    bool ForceTrigger();
    bool Stop();

    /// Fetches every unit and returns the library's own frame, never null; look at its `complete`. The record is
    /// rewritten by the next `Run` or fetch, so copy it on this thread before another one is to see it. The copy is
    /// cheap and keeps its samples.
    WAVE_DATA* ReadWaveform(int flags);
    /// Reads and drops the first unit's pending block. False, as no frame comes of it.
    bool DiscardData();
    /// Where fetches report their progress; null for nowhere.
    void SetFetchOption(FetchProgress* progress);
    /// Starts the running average afresh. Always true. Does not wait.
    bool NotifyListener();

    /// Gives `frame` the lists, and unless `keepRaw` the buffers, that a fetch with the settings last sent needs.
    void PrepareBuffers(WAVE_DATA* frame, bool keepRaw);
    /// Empties the lists of `frame`, and unless `keepRaw` releases its buffers. Always true.
    static bool FreeBuffers(WAVE_DATA* frame, bool keepRaw);

    // Single parameters

    bool SetParam(int unit, quint32 id, const HwValue& value = {});
    bool SetParamFirstDev(quint32 id, const HwValue& value = {});
    /// With `HwParam::kStackCheck`, `unit` is a USB index and need not be opened: it is made to send the patterns of
    /// `StackCheckStatus` for `value`. Calls for different units run side by side.
    bool SetParamEx(int unit, quint32 id, qint32 value);
    /// `id` is a `HwQuery`. Does not wait for the model, series level, probe type, memory size and calibration error.
    bool GetParam(int unit, quint32 id, qint64* out);
    /// `id` is a `HwData`. Only the scales and the voltmeter wait, and the voltmeter answers false at once while the
    /// unit is being set up or calibrated.
    bool GetData(int unit, quint32 id, const HwRecord& out);

    // Calibration of every opened unit; true when it succeeded on all

    /// Measures the lanes of the interleaved ADC.
    bool SetParam62170005(const AbortFlag* abort);
    /// Finds the offset zero codes of the current resolution.
    bool SetParam62170003(const AbortFlag* abort);
    /// Goes back to the factory tables.
    bool ResetParam62170004();

private:
    struct State;
    const std::unique_ptr<State> m;
};
