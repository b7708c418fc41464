#include "hwctrl/driver/voltmeter.h"

#include "hwctrl/driver/unit_settings.h"

namespace {

constexpr double kSummedCodeCount = 4096;
constexpr int kExtremeCodeCount = 65536;
constexpr double kNsPerSecond = 1e9;

}  // namespace

void UpdateVoltmeter(VoltmeterResult& result, const StatusBlock& status, const CH_SCALE& scale, int codeCount) {
    result.frequencyValid = status.CounterCycles() != 0 && status.CounterNs() != 0;
    if (result.frequencyValid) {
        result.frequencyHz = kNsPerSecond * status.CounterCycles() / status.CounterNs();
    }

    const double count = status.SummedCodes();
    result.valid = count != 0;
    if (!result.valid) {
        result.acRmsVolts = result.rmsVolts = result.meanVolts = 0;
        return;
    }
    const double toSampleCodes = codeCount / kSummedCodeCount;
    const double mean = status.Sum() / count;
    const double deviation = std::sqrt(std::abs(status.SumOfSquares() / count - mean * mean));
    result.meanVolts = scale.TipVolts(mean * toSampleCodes);
    result.acRmsVolts = std::abs(deviation * toSampleCodes * scale.gain * scale.probeRatio);
    result.rmsVolts = std::hypot(result.meanVolts, result.acRmsVolts);

    const auto microvolts = [&](quint32 code) {
        return Truncate(scale.TipVolts(code / (kExtremeCodeCount / codeCount)) * kUvPerVolt);
    };
    const auto [first, second] = status.ExtremeCodes();
    result.maximumUv = std::max(microvolts(first), microvolts(second));
    result.minimumUv = std::min(microvolts(first), microvolts(second));
}
