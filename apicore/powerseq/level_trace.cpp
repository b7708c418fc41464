#include "apicore/powerseq/level_trace.h"

#include <algorithm>

#include "common/decode/wfm_list.h"
#include "common/text/value_format.h"
#include "common/wave/data_type.h"
#include "common/wave/wave_factory.h"

namespace {

constexpr double kMicrovoltsPerVolt = 1e6;
constexpr int kCodeBits = 8;

}  // namespace

LevelTrace::LevelTrace(const WAVE_DATA& frame, int channel) {
    if (channel < 0 || channel >= frame.chScale.size() || frame.sampleRate <= 0) {
        return;
    }
    m_scale = frame.chScale[channel];
    if (m_scale.gain == 0 || m_scale.probeRatio == 0) {
        return;
    }
    m_psPerSample = PicosecondsPerSample(frame.sampleRate);

    const int shift = std::max(SampleWidthBits(frame.chDataType.value(channel)) - kCodeBits, 0);
    const int step = 1 << shift;
    m_scale.zero /= step;
    m_scale.gain *= step;

    const auto wave = CreateWave(frame, channel);
    m_codes.resize(wave->GetCount());
    std::array<int32_t, 4096> block;
    for (size_t first = 0; first < m_codes.size(); first += block.size()) {
        const auto samples = std::span(block).first(std::min(block.size(), m_codes.size() - first));
        wave->Read(static_cast<int64_t>(first), samples);
        std::ranges::transform(samples, &m_codes[first], [=](int32_t sample) {
            return static_cast<uint8_t>(kMaxLevelCode - std::clamp((sample + step / 2) >> shift, 0, kMaxLevelCode));
        });
    }
}

int64_t LevelTrace::TimeToSample(uint64_t timePs) const {
    return static_cast<int64_t>(std::min<uint64_t>(timePs / m_psPerSample, std::max<size_t>(m_codes.size(), 1) - 1));
}

double LevelTrace::CodeToMicrovolts(double code) const {
    return m_scale.TipVolts(kMaxLevelCode - code) * kMicrovoltsPerVolt;
}

double LevelTrace::DifferenceToMicrovolts(double codes) const {
    return -codes * m_scale.gain * m_scale.probeRatio * kMicrovoltsPerVolt;
}

double LevelTrace::MicrovoltsToCode(double microvolts) const {
    const double inputVolts = microvolts / kMicrovoltsPerVolt / m_scale.probeRatio;
    return kMaxLevelCode - ((inputVolts - m_scale.offset) / m_scale.gain + m_scale.zero);
}

QString LevelTrace::FormatLevel(double code) const {
    return FormatLevelVoltage(CodeToMicrovolts(code));
}

const ANALOG_LEVEL_STATS& LevelTrace::Stats(SampleWindow window) const {
    if (!m_stats.contains(window)) {
        m_stats[window] = GetLevelStats(m_codes, window);
    }
    return m_stats[window];
}

QString FormatLevelVoltage(double microvolts) {
    return FormatVoltage(microvolts, 1000, true);
}

QString FormatMeasTime(double picoseconds) {
    return FormatTime(picoseconds, 3, false);
}
