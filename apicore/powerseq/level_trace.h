#pragma once

#include <map>

#include <QString>

#include "apicore/powerseq/level_codes.h"
#include "common/frame/wave_data.h"

/// One analog channel of a frame as level codes. Samples of more than 8 bits are scaled down.
class LevelTrace {
public:
    /// Empty when the frame lacks the channel or its scale.
    LevelTrace(const WAVE_DATA& frame, int channel);

    LevelCodes Codes() const { return m_codes; }
    int64_t PsPerSample() const { return m_psPerSample; }

    /// The sample at a time from the record's start, limited to the record.
    int64_t TimeToSample(uint64_t timePs) const;

    /// At the probe tip.
    double CodeToMicrovolts(double code) const;
    /// A negative difference of codes is a positive one of voltages.
    double DifferenceToMicrovolts(double codes) const;
    double MicrovoltsToCode(double microvolts) const;
    QString FormatLevel(double code) const;

    /// Computed once a window.
    const ANALOG_LEVEL_STATS& Stats(SampleWindow window) const;

private:
    std::vector<uint8_t> m_codes;
    CH_SCALE m_scale;
    int64_t m_psPerSample = 1;
    mutable std::map<SampleWindow, ANALOG_LEVEL_STATS> m_stats;
};

/// "3.3 V", rounded to millivolts.
QString FormatLevelVoltage(double microvolts);
/// "1.500 ms"
QString FormatMeasTime(double picoseconds);
