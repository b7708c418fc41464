#pragma once

#include <vector>

#include "hwctrl/calibration/unit_calibration.h"
#include "hwctrl/driver/pending_data.h"
#include "hwctrl/driver/unit_port.h"

enum class FetchResult { Done, Failed, ChannelMismatch };

/// Reads a USB unit's data straight into a frame and describes it there.
class FrameFetcher {
public:
    FrameFetcher(UnitPort& port, const UnitCalibration& calibration) : m_port(port), m_calibration(calibration) {}

    /// Reads `bytes` into the frame's buffer of that index. The unit's length in the frame is 0 unless it is done.
    FetchResult Fetch(WAVE_DATA& frame, int index, qint64 bytes, const UnitSettings& sent, FetchProgress* progress);

    /// True, once, when so many frames in a row had the wrong channels that the unit must have lost its registers.
    bool TakeRewriteRequest();

private:
    FetchResult FetchBlock(WAVE_DATA& frame, int index, qint64 bytes, const UnitSettings& sent,
                           FetchProgress* progress);
    FetchResult FetchStream(WAVE_DATA& frame, int index, qint64 bytes, const UnitSettings& sent,
                            FetchProgress* progress);
    FetchResult FetchMaps(WAVE_DATA& frame, int index, qint64 bytes, const UnitSettings& sent, FetchProgress* progress);
    bool ReadInto(SampleBuffer& buffer, qint64 bytes, FetchProgress* progress);

    UnitPort& m_port;
    const UnitCalibration& m_calibration;
    std::vector<uint16_t> m_maps;
    int m_mismatches = 0;
};

/// Whether the frame has been prepared with a buffer, scales and data types for the unit of that index.
bool HasRoomForUnit(const WAVE_DATA& frame, int index);
