#include "sim/converter.h"

namespace sim {
namespace {

constexpr size_t kNoiseStarts = 1 << 16;

/// Evenly spread from -1 to 1, which dithers an ideal converter perfectly at half a code.
const std::vector<float>& NoiseTable() {
    static const std::vector<float> table = [] {
        std::vector<float> values(kNoiseStarts + Converter::kChunk);
        std::mt19937 random;
        std::ranges::generate(values, [&random] { return static_cast<int32_t>(random()) / 0x1p31F; });
        return values;
    }();
    return table;
}

}  // namespace

void Converter::Analog(const SignalChain& chain, const AnalogPath& path, double start, double step,
                       std::span<uint16_t> codes) {
    path.signal->Sample(start, step, std::span(m_volts).first(codes.size()));

    const int unusedBits = 16 - chain.AdcBits();
    const auto scale = static_cast<float>(path.codesPerVolt / (1 << unusedBits));
    const auto offset = static_cast<float>(path.codeAtZeroVolts / (1 << unusedBits) + 0.5);
    const auto highest = static_cast<float>(0xFFFF >> unusedBits);
    const auto noiseCodes = static_cast<float>(chain.spec->noiseCodes);
    const float* noise = &NoiseTable()[m_random() % kNoiseStarts];
    for (size_t index = 0; index < codes.size(); ++index) {
        const float code = m_volts[index] * scale + offset + noise[index] * noiseCodes;
        const float clipped = code < 0 ? 0 : code > highest ? highest : code;
        codes[index] = static_cast<uint16_t>(static_cast<int32_t>(clipped) << unusedBits);
    }
}

void Converter::Logic(const SignalChain& chain, double start, double step, std::span<uint16_t> words) {
    std::ranges::fill(words, 0);
    for (int input = 0; input < kLogicInputs; ++input) {
        if (const Waveform* signal = chain.LogicSignal(input)) {
            signal->Sample(start, step, std::span(m_volts).first(words.size()));
            const auto threshold = static_cast<float>(chain.LogicThreshold(input));
            for (size_t index = 0; index < words.size(); ++index) {
                words[index] |= (m_volts[index] > threshold) << input;
            }
        }
    }
}

}  // namespace sim
