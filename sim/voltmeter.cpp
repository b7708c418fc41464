#include "sim/voltmeter.h"

#include <cmath>
#include <limits>

namespace sim {
namespace {

constexpr int kChunks = 16;
constexpr uint32_t kSummedCodes = kChunks * Converter::kChunk;
constexpr double kGateSeconds = 0.1;

}  // namespace

VoltmeterWords ReadVoltmeter(const SignalChain& chain, Converter& converter) {
    if (!chain.registers.VoltmeterOn()) {
        return {};
    }
    const AnalogPath path = chain.Analog(chain.registers.VoltmeterChannel());
    const double period = path.signal->Period();

    uint64_t sum = 0;
    uint64_t squares = 0;
    uint32_t least = 0xFFFF;
    uint32_t most = 0;
    std::array<uint16_t, Converter::kChunk> codes;
    for (int chunk = 0; chunk < kChunks; ++chunk) {
        converter.Analog(chain, path, period * chunk / kChunks, period / kSummedCodes, codes);
        for (const uint32_t code : codes) {
            const uint32_t twelveBits = std::min(code + 8, 0xFFFFU) >> 4;
            sum += twelveBits;
            squares += twelveBits * twelveBits;
            least = std::min(least, code);
            most = std::max(most, code);
        }
    }

    const Crossings crossings = path.signal->CrossingsOf(path.VoltsAt((least + most) / 2.0),
                                                         chain.registers.TriggerHysteresis() / path.codesPerVolt);
    const double periods = std::ceil(kGateSeconds / period);
    const double gateNs = std::round(periods * period * 1e9);
    const bool counted = gateNs <= std::numeric_limits<uint32_t>::max();
    return {static_cast<uint32_t>(squares),
            static_cast<uint32_t>(squares >> 32),
            static_cast<uint32_t>(sum),
            static_cast<uint32_t>(sum >> 32),
            kSummedCodes,
            counted ? static_cast<uint32_t>(gateNs) : 0,
            counted ? static_cast<uint32_t>(static_cast<uint64_t>(periods) * (crossings.times.size() / 2)) : 0,
            most << 16 | least};
}

}  // namespace sim
