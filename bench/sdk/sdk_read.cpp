// sdk-read: uOsqSDKReadExRaw of four channels of 32 M points at 8 bits. The record is fetched in the uncounted first
// run; the row "fetch" times that part. The baseline splits and widens as many interleaved bytes into the same buffer
// with SSE4.1 shuffles, eight points of the four channels at a time. The ratio to reach is 1.2.

#include <smmintrin.h>

#include <vector>

#include "bench/benchmark.h"
#include "hwctrl/sdk/uOsqSDK.h"
#include "tests/support/sim/sim_bench.h"

namespace {

constexpr size_t kChannels = 4;
constexpr size_t kPoints = 32'000'000;

/// Two loads of 16 bytes hold eight points of the four channels. A shuffle gathers each channel's four bytes of a load
/// into one 32-bit lane, an unpack joins the two loads' lanes, and each channel's eight bytes widen to 16 bits.
__attribute__((target("sse4.1"))) void SplitAndWiden(const uint8_t* __restrict bytes, int16_t* __restrict codes) {
    static_assert(kChannels == 4 && kPoints % 8 == 0);
    const __m128i byChannel = _mm_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
    for (size_t point = 0; point < kPoints; point += 8) {
        const __m128i* in = reinterpret_cast<const __m128i*>(bytes + point * kChannels);
        const __m128i first = _mm_shuffle_epi8(_mm_loadu_si128(in), byChannel);
        const __m128i second = _mm_shuffle_epi8(_mm_loadu_si128(in + 1), byChannel);
        const __m128i zeroAndOne = _mm_unpacklo_epi32(first, second);
        const __m128i twoAndThree = _mm_unpackhi_epi32(first, second);
        const __m128i eightBytes[kChannels] = {zeroAndOne, _mm_srli_si128(zeroAndOne, 8), twoAndThree,
                                               _mm_srli_si128(twoAndThree, 8)};
        for (size_t channel = 0; channel < kChannels; ++channel) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(codes + channel * kPoints + point),
                             _mm_cvtepu8_epi16(eightBytes[channel]));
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

    // The interleaved bytes of the record that was read, so that the split must give back the same codes.
    std::vector<uint8_t> bytes(kChannels * kPoints);
    for (size_t point = 0; point < kPoints; ++point) {
        for (size_t channel = 0; channel < kChannels; ++channel) {
            bytes[point * kChannels + channel] = static_cast<uint8_t>(codes[channel * kPoints + point]);
        }
    }
    const std::vector<int16_t> read = codes;
    const double baselineMs = bench::BestMs([&] {
        SplitAndWiden(bytes.data(), codes.data());
        bench::Keep(codes);
    });
    allRead &= codes == read;
    bench::PrintRow("sdk-read", oursMs, baselineMs);
    return uOsqSDKShutdown() && allRead ? 0 : 1;
}
