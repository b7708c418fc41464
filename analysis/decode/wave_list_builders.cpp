#include "analysis/decode/wave_list_builders.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/wave/wave_factory.h"

namespace {

constexpr int64_t kBlockSamples = 8192;
constexpr int kHysteresisCodes = 5;

/// Walks a record in blocks that stay in the cache; `fill` gives the words from a sample on.
template <typename Fill>
std::unique_ptr<WFM_LIST> Collect(int64_t count, int64_t sampleRate, Fill&& fill) {
    const int64_t psPerSample = PicosecondsPerSample(uint64_t(sampleRate));
    auto list = std::make_unique<WFM_LIST>();
    std::vector<uint16_t> block(kBlockSamples);
    for (int64_t first = 0; first < count; first += kBlockSamples) {
        const auto words = std::span(block).first(size_t(std::min(kBlockSamples, count - first)));
        fill(first, words);
        list->AppendSamples(first, words, psPerSample);
    }
    list->Close(count, psPerSample);
    return list;
}

int ThresholdCode(int32_t millivolts, const CH_SCALE& scale) {
    constexpr double kFarOutside = 1e9;
    const double code = (millivolts / 1000.0 / scale.probeRatio - scale.offset) / scale.gain + scale.zero;
    return std::isnan(code) ? 0 : int(std::clamp(code, -kFarOutside, kFarOutside));
}

/// Turns one analog channel into one bit of the words.
class Comparator {
public:
    Comparator(const WAVE_DATA& frame, int channel, int32_t thresholdMv)
        : m_wave(CreateWave(frame, channel)),
          m_threshold(ThresholdCode(thresholdMv, frame.chScale[channel])),
          m_bit(uint16_t(1 << channel)),
          m_level(m_wave->GetSample(0) >= m_threshold ? m_bit : 0) {}

    int64_t Count() const { return m_wave->GetCount(); }

    void AddLevels(int64_t first, std::span<uint16_t> words) {
        m_wave->Read(first, std::span(m_codes).first(words.size()));
        const int high = m_threshold + kHysteresisCodes;
        const int low = m_threshold - kHysteresisCodes;
        const uint16_t bit = m_bit;
        uint16_t level = m_level;
        for (size_t i = 0; i < words.size(); ++i) {
            level = m_codes[i] >= high ? bit : m_codes[i] <= low ? 0 : level;
            words[i] |= level;
        }
        m_level = level;
    }

private:
    std::unique_ptr<WaveBase> m_wave;
    int m_threshold;
    uint16_t m_bit;
    uint16_t m_level;
    std::vector<int32_t> m_codes = std::vector<int32_t>(kBlockSamples);
};

}  // namespace

std::unique_ptr<WFM_LIST> BuildLogicWaveList(const WAVE_DATA& frame) {
    if (frame.laDataType.isEmpty())
        return nullptr;
    QList<int> channels;
    for (int channel = 0; channel < WFM_LIST::kChannelBits; ++channel)
        channels << channel;
    const auto bus = createLaBusWave(frame, channels);
    return Collect(bus->GetCount(), frame.laSampleRate,
                   [&](int64_t first, std::span<uint16_t> words) { bus->Read(first, words); });
}

std::unique_ptr<WFM_LIST> BuildAnalogWaveList(const WAVE_DATA& frame, const _BUS_DECODE_CFG& entry,
                                              std::span<const int> channels) {
    if (!frame.complete || frame.chDataType.isEmpty() || frame.sampleBytes.value(0) == 0)
        return nullptr;
    const int usable = std::min(frame.chScale.size(), _BUS_DECODE_CFG::kThresholdCount);
    std::vector<Comparator> comparators;
    for (const int channel : channels) {
        if (channel < 0 || channel >= usable || frame.chDataType.value(channel) <= 0)
            return nullptr;
        comparators.emplace_back(frame, channel, entry.thresholdMv[channel]);
    }

    const int64_t count = comparators.empty() ? 0 : comparators.front().Count();
    return Collect(std::max<int64_t>(count, 1), frame.sampleRate, [&](int64_t first, std::span<uint16_t> words) {
        std::ranges::fill(words, 0);
        for (Comparator& comparator : comparators)
            comparator.AddLevels(first, words);
    });
}
