#include "apicore/powerseq/ov_analog_meas.h"

#include <algorithm>

#include "apicore/powerseq/analog_measurements.h"

namespace {

enum class Channels { A, Both };

struct Row {
    int firstId;
    int lastId;
    AnalogMeasurement* measure;
    Channels channels;
};

constexpr Row kMeasurements[] = {
    {MeasId::FirstEdgeToEdge, MeasId::HighTime - 1, MeasEdgeToEdge, Channels::Both},
    {MeasId::HighTime, MeasId::LowTime, MeasLevelTime, Channels::A},
    {MeasId::HighPulseCount, MeasId::EdgeCount, MeasLevelCount, Channels::A},
    {MeasId::SlewRate, MeasId::SlewRate, MeasSlewRate, Channels::A},
    {MeasId::VMax, MeasId::VMean, MeasVoltage, Channels::A},
    {MeasId::RiseDuration, MeasId::FallDuration, MeasTransitionDuration, Channels::A},
    {MeasId::FirstToNextEdge, MeasId::LastToFarthestEdge, MeasEdgeToEdge, Channels::Both},
    {MeasId::StrapRising, MeasId::StrapFalling, MeasStrapLevel, Channels::Both},
    {MeasId::Frequency, MeasId::Period, MeasPeriod, Channels::A},
    {MeasId::MaxLevel, MeasId::AmplitudeLevel, MeasLevelCode, Channels::A},
    {MeasId::Rms, MeasId::Rms, MeasRms, Channels::A},
    {MeasId::MeanLevel, MeasId::MiddleLevel, MeasLevelCode, Channels::A},
    {MeasId::HighDuty, MeasId::LowDuty, MeasDuty, Channels::A},
    {MeasId::HighWidth, MeasId::LowWidth, MeasPulseWidth, Channels::A},
    {MeasId::MeanRiseTime, MeasId::MeanFallTime, MeasMeanTransitionTime, Channels::Both},
    {MeasId::Overshoot, MeasId::Undershoot, MeasOvershoot, Channels::Both},
    {MeasId::RisePreshoot, MeasId::FallPreshoot, MeasPreshoot, Channels::Both},
    {MeasId::DelayRiseRise, MeasId::DelayFallRise, MeasMeanDelay, Channels::Both},
    {MeasId::Phase, MeasId::Phase, MeasPhase, Channels::Both},
    {MeasId::BandRiseCount, MeasId::BandEdgeCount, MeasEdgeCount, Channels::Both},
};

/// These mark both of their ends on channel A, and say so in the record.
bool MarksChannelATwice(const Row& row) {
    return row.measure == MeasSlewRate || row.measure == MeasTransitionDuration;
}

}  // namespace

bool OvAnalogMeas::Measure(LA_RUNTIME_MEAS_VAR& record) {
    const auto row = std::ranges::find_if(kMeasurements, [id = record.measurementId](const Row& candidate) {
        return id >= candidate.firstId && id <= candidate.lastId;
    });
    if (row == std::end(kMeasurements)) {
        return false;
    }
    if (MarksChannelATwice(*row)) {
        record.b.channel = record.a.channel;
    }
    const LevelTrace& traceA = Trace(record.a.channel);
    const LevelTrace& traceB = row->channels == Channels::Both ? Trace(record.b.channel) : traceA;
    const SampleWindow window{
        traceA.TimeToSample(record.windowStartPs),
        std::min(traceA.TimeToSample(record.windowEndPs), traceB.TimeToSample(record.windowEndPs))};
    return window.first < window.end && row->measure({traceA, window, record.a}, {traceB, window, record.b}, record);
}

const LevelTrace& OvAnalogMeas::Trace(int channelCode) {
    const int channel = std::max(channelCode, 0) - kPsFirstAnalogChannel;
    return m_traces.try_emplace(channel, m_frame, channel).first->second;
}
