#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "hwctrl/osq_hw_ctrl.h"
#include "hwctrl/sdk/segments/segment_log.h"
#include "hwctrl/sdk/segments/segment_ring.h"
#include "hwctrl/sdk/uOsqSDK.h"

/// One segmented capture. A thread reads the units into a ring, a second writes the ring to the log, and the caller's
/// thread fetches segments from the log, during the capture and after it.
class OvSegRollHelper {
public:
    /// The units have just been started. The log goes into `folder`.
    OvSegRollHelper(OsqHwCtrl& hw, qint64 segmentCount, const QString& folder);
    ~OvSegRollHelper();

    /// False when there is no memory for the ring.
    bool Start();
    /// Returns when the units are stopped and every whole segment that was read is in the log.
    void StopTasks();

    struct Fetched {
        std::optional<WAVE_DATA> frame;  ///< holds the samples of the one unit
        SdkError error = OSQ_SDK_OK;     ///< none when the segment is merely not there
    };
    /// Waits while the segment may still come; a negative time-out never ends.
    Fetched FetchSegment(int unit, qint64 segment, int timeoutMs);

private:
    void AcquireLoop();
    /// False when the capture is over.
    bool WaitForRoom();
    /// False when a unit did not deliver.
    bool ReadUnits();
    void LogWriterLoop();

    OsqHwCtrl& m_hw;
    const qint64 m_segmentCount;
    SegmentRing m_ring;
    SegmentLog m_log;
    /// Segments read of each unit, for the acquiring thread alone. One read may give the units different numbers.
    std::vector<qint64> m_readByUnit;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    WAVE_DATA m_description;  ///< a frame of this capture without its samples
    qint64 m_acquired = 0;    ///< segments that every unit has delivered
    qint64 m_logged = 0;
    bool m_stopRequested = false;
    bool m_acquiring = false;
    bool m_logging = false;
    bool m_unitFailed = false;
    SdkError m_logError = OSQ_SDK_OK;

    std::jthread m_acquirer;
    std::jthread m_writer;
};
