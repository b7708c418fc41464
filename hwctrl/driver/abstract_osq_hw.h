#pragma once

#include <utility>

#include "hwctrl/hw_ids.h"
#include "hwctrl/hw_types.h"

/// The lists of steps that a unit offers; see the `Get...List` members of `OsqHwCtrl`.
enum class HwList { TimeDiv = 1, VoltDiv, RecordLength, VoltOffset };

/// One unit, as the facade sees it. One thread drives it at a time; the members marked "any thread" may be called
/// meanwhile.
class AbstractOsqHW {
public:
    static constexpr int kNoUsbIndex = -1;

    virtual ~AbstractOsqHW() = default;

    /// Any thread.
    virtual _DEV_INFO GetDevInfo() const = 0;
    /// Any thread.
    virtual QList<qint64> GetList(HwList kind) const = 0;
    /// Any thread: the `HwQuery` ids that no setting changes. False for any other id.
    virtual bool GetFixedParam(quint32 id, qint64& out) const = 0;
    virtual bool GetParam(quint32 id, qint64& out) const = 0;
    /// Any thread for all ids but the scales and the voltmeter.
    virtual bool GetData(quint32 id, const HwRecord& out) = 0;
    virtual bool SetParam(quint32 id, const HwValue& value) = 0;
    virtual bool SetParamEx(quint32 /*id*/, qint32 /*value*/) { return false; }

    /// Whether the next start would have to stop the unit and set it up anew.
    virtual bool IsSettingChanged() const { return false; }
    virtual bool IsRunning() const { return false; }
    virtual bool Start() { return false; }
    virtual bool Stop() { return false; }
    virtual bool ForceTrig() { return false; }
    virtual int GetStatus() { return HwStatus::kIdle; }
    /// Fetches into the frame's buffer of that index, which nobody else may hold. Without a frame it drops the data.
    virtual bool ReadData(WAVE_DATA* /*frame*/, int /*index*/, FetchProgress* /*progress*/) { return false; }
    /// Whether a fetch gives one triggered record, and not a piece of a stream or several segments.
    virtual bool DeliversWholeRecords() const { return true; }
    /// Returns the `HwError` of the last fetch and clears it.
    int GetErrorCode() { return std::exchange(m_error, HwError::kNone); }

    /// Any thread: the unit is being set up or calibrated, which takes seconds.
    virtual bool IsBusy() const { return false; }
    /// Any thread.
    virtual bool IsWatchDogExpired() const { return false; }
    virtual int UsbIndex() const { return kNoUsbIndex; }
    /// Gives up the USB index of a lost unit, since another unit may come to have it.
    virtual void Detach() {}
    /// Sets the unit up again under the index at which it has come back. It is stopped afterwards.
    virtual bool Reattach(int usbIndex) = 0;
    virtual void Close() = 0;

protected:
    void SetErrorCode(int error) { m_error = error; }

private:
    int m_error = HwError::kNone;
};
