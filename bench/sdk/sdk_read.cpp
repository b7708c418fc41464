// sdk-read: uOsqSDKReadExRaw of four channels of 32 M points at 8 bits. The record is fetched in the uncounted first
// run; the row "fetch" times that part. The baseline is a plain loop that splits and widens as many interleaved bytes
// into the same buffer; the ratio must stay within 2.

#include <vector>

#include "bench/benchmark.h"
#include "hwctrl/sdk/uOsqSDK.h"
#include "tests/support/sim/sim_bench.h"

namespace {

constexpr size_t kChannels = 4;
constexpr size_t kPoints = 32'000'000;

void SplitAndWiden(const uint8_t* __restrict bytes, int16_t* __restrict codes) {
    for (size_t point = 0; point < kPoints; ++point) {
        for (size_t channel = 0; channel < kChannels; ++channel) {
            codes[channel * kPoints + point] = bytes[point * kChannels + channel];
        }
    }
}

}  // namespace

int main() {
    const SimBench simulated({simspec::Unit({simspec::Sine(1e6, 2)})});
    if (uOsqSDKInit() != 1 || !uOsqSDKSetChOnOff(2, true) || !uOsqSDKSetChOnOff(3, true) ||
        !uOsqSDKSetSampleRate(250'000'000) || !uOsqSDKSetRecordLength(kPoints) || !uOsqSDKCaptureEx()) {
        return 1;
    }
    while (!uOsqSDKDataReady()) {
    }

    std::vector<int16_t> codes(kChannels * kPoints);
    bool allRead = true;
    const double oursMs = bench::BestMs([&] {
        int32_t mask = 0;
        double scales[3][kChannels];
        allRead &= uOsqSDKReadExRaw(0, &mask, codes.data(), scales[0], scales[1], scales[2], nullptr) && mask == 0;
    });

    const std::vector<uint8_t> bytes(codes.begin(), codes.end());
    const double baselineMs = bench::BestMs([&] {
        SplitAndWiden(bytes.data(), codes.data());
        bench::Keep(codes);
    });
    bench::PrintRow("sdk-read", oursMs, baselineMs);
    return uOsqSDKShutdown() && allRead ? 0 : 1;
}
