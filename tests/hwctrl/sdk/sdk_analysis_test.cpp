#include <numbers>

#include "tests/hwctrl/sdk/sdk_fixture.h"
#include "tests/support/wait_until.h"

namespace {

using Codes = std::vector<int16_t>;
/// Measurement types with their values; none for one that must be invalid.
using Expected = std::vector<std::pair<int32_t, std::optional<double>>>;

/// Runs of pairs of a code and its count.
Codes Runs(std::initializer_list<std::pair<int, int>> runs, int repeats = 1, int bias = 0) {
    Codes codes;
    while (repeats-- > 0) {
        for (const auto& [code, count] : runs) {
            codes.insert(codes.end(), count, static_cast<int16_t>(code + bias));
        }
    }
    return codes;
}

/// At a millivolt a code and a sample a second.
void ExpectResults(const Codes& codes, const Expected& expected, const Codes& reference = {}, double zeroCode = 0) {
    const SdkMeasBlock block{.sampleRate = 1,
                             .zeroCode = {zeroCode, zeroCode},
                             .voltsPerCode = {0.001, 0.001},
                             .probeFactor = {1, 1},
                             .codes = {codes.data(), reference.empty() ? nullptr : reference.data()}};
    std::vector<int32_t> types;
    std::ranges::transform(expected, std::back_inserter(types), &Expected::value_type::first);
    types.push_back(-1);
    uint8_t valid[32];
    double values[32] = {};
    ASSERT_TRUE(uOsqSDKMeasurement(types.data(), 0, codes.size(), &block, nullptr, valid, values));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(valid[i], expected[i].second.has_value()) << "type " << types[i];
        EXPECT_NEAR(values[i], expected[i].second.value_or(0), 1e-9) << "type " << types[i];
    }
}

TEST_F(Sdk, MeasuresASquareWaveOfSignedAndOfUnsignedCodes) {
    for (const int zero : {0, 32768}) {
        ExpectResults(
            Runs({{-200, 15}, {800, 5}}, 4, zero),
            {{0, 0.05},   {1, 20},    {2, 0.8}, {2503, -0.2}, {4, 0.8},   {5, -0.2}, {6, 1},    {7, 1},  {8, 0.435},
             {9, 0.05},   {10, 25},   {11, 75}, {12, 5},      {13, 15},   {14, 0.9}, {15, 0.9}, {16, 0}, {18, 0.3},
             {19, 0.435}, {20, 0.05}, {21, {}}, {25, {}},     {26, 0.05}, {28, 3},   {29, 7},   {30, {}}},
            {}, zero);
    }
}

TEST_F(Sdk, MeasuresOnlyWhatTheSignalHas) {
    ExpectResults(Runs({{500, 9}, {502, 1}}, 4),
                  {{0, {}}, {4, 0.502}, {5, 0.5}, {6, {}}, {8, 0.5}, {14, {}}, {26, {}}, {27, {}}});
    ExpectResults(Runs({{0, 20}, {1000, 7}, {0, 20}}),
                  {{1, {}}, {10, {}}, {12, 7}, {13, {}}, {19, {}}, {20, {}}, {26, {}}});
    ExpectResults(Runs({{0, 20}, {300, 1}, {600, 1}, {900, 1}, {1000, 20}}), {{14, 3 - 1.0 / 3}, {15, {}}});
}

TEST_F(Sdk, MeasuresOvershootAndPreshootOfBothEdges) {
    ExpectResults(Runs({{0, 20}, {-30, 1}, {0, 1}, {1100, 1}, {1000, 20}, {1040, 1}, {1000, 1}, {-200, 1}, {0, 20}}),
                  {{14, 900.0 / 1100}, {15, 0.75}, {16, 10}, {17, 20}, {23, 3}, {24, 4}});
}

TEST_F(Sdk, PhaseComputesTheDelayThatItNeeds) {
    const Codes reference = Runs({{0, 10}, {1000, 10}}, 4);
    ExpectResults(Runs({{0, 12}, {1000, 8}}, 4), {{1, 20}, {21, 2}, {22, 0}, {25, -36}}, reference);
    const Codes earlier = Runs({{0, 5}, {1000, 10}, {0, 5}}, 4);
    ExpectResults(earlier, {{1, 20}, {14, 0.9}, {15, 0.9}, {25, 90}}, reference);
    ExpectResults(earlier, {{1, 20}, {25, {}}}, reference);
}

TEST_F(Sdk, MeasuresInStepsAndForgetsTheCodesAtShutdown) {
    const Codes codes = Runs({{-3000, 5}, {100, 5}});
    EXPECT_REFUSED(uOsqSDKMeasExInit(12, 0, 0, 0, 0, 1, 1, 1, 0, codes.data()), 3);
    ASSERT_TRUE(uOsqSDKMeasExInit(0, 0, 0.001, 50, 3, 0.01, 5, 1, 0, codes.data()) && uOsqSDKMeasExAddType(2508));
    EXPECT_REFUSED(uOsqSDKMeasExAddType(31), 18);
    EXPECT_REFUSED(uOsqSDKMeasExStart(5, 4, nullptr), 19);
    EXPECT_REFUSED(uOsqSDKMeasExStart(0, 10, nullptr), 20);
    const uint8_t abort = 1;
    EXPECT_REFUSED(uOsqSDKMeasExStart(5, 10, &abort), 20);
    ASSERT_TRUE(uOsqSDKMeasExStart(5, 10, nullptr));
    EXPECT_NEAR(uOsqSDKMeasExGetValue(2), 12.5, 1e-9);
    EXPECT_NEAR(uOsqSDKMeasExGetValue(8), 12.5, 0.0011);
    ASSERT_TRUE(uOsqSDKMeasExFreeResource() && uOsqSDKMeasExStart(5, 10, nullptr));
    EXPECT_FALSE(uOsqSDKMeasExGetResult(8));
    ASSERT_TRUE(uOsqSDKShutdown() && uOsqSDKInit());
    EXPECT_REFUSED(uOsqSDKMeasExStart(5, 10, nullptr), 1);
}

/// The fixture's 200 mV, 10 kHz sine, captured at 10 MS/s around a rise through 0 V and measured from a crest
/// (sample 250) to a trough 9.5 periods later, so that its mean is 0 V and its RMS 0.2 V / sqrt 2.
TEST_F(Sdk, MeasuresTheUnitsSineAtEightAndSixteenBits) {
    constexpr int kPoints = 10'000;
    constexpr double kPeak = 0.2;
    constexpr double kHz = 10'000;
    for (const int bits : {8, 16}) {
        SCOPED_TRACE(bits);
        ASSERT_TRUE(uOsqSDKSetHwBit(bits) && uOsqSDKSetEdgeTrig(0, 0, 0) && uOsqSDKCaptureEx() &&
                    WaitUntil(uOsqSDKDataReady));
        std::vector<int16_t> codes(4 * kPoints);
        int32_t mask = 0;
        double zero[4], offset[4], gain[4];
        ASSERT_TRUE(uOsqSDKReadExRaw(0, &mask, codes.data(), zero, offset, gain, nullptr));
        const SdkMeasBlock block{.sampleRate = 10'000'000,
                                 .zeroCode = {zero[0]},
                                 .voltsPerCode = {gain[0]},
                                 .probeFactor = {1},
                                 .codes = {codes.data()}};
        const int32_t types[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 19, 26, 27, 28, 29, -1};
        uint8_t valid[std::size(types)] = {};
        double v[std::size(types)] = {};
        ASSERT_TRUE(uOsqSDKMeasurement(types, 250, 9750, &block, nullptr, valid, v));
        EXPECT_EQ(std::count(valid, valid + std::size(types) - 1, 1), std::ssize(types) - 1);

        const double code = gain[0];  // the error of one code, in volts
        const double noise = bits == 8 ? 0.01 : 0.003;
        EXPECT_NEAR(v[0], kHz, kHz * 0.005);
        EXPECT_NEAR(v[1], 1 / kHz, 0.005 / kHz);
        EXPECT_NEAR(v[2], kPeak, noise);
        EXPECT_NEAR(v[3], -kPeak, noise);
        EXPECT_NEAR(v[4], kPeak, noise);
        EXPECT_NEAR(v[5], -kPeak, noise);
        EXPECT_NEAR(v[6], v[2] - v[3], 1e-9);
        EXPECT_NEAR(v[7], v[4] - v[5], 1e-9);
        EXPECT_NEAR(v[8], kPeak / std::numbers::sqrt2, noise / 2);
        EXPECT_NEAR(v[9], 0, std::max(code, 0.0005));  // the trigger point may be a few samples off
        EXPECT_NEAR(v[10], 50, 1);
        EXPECT_NEAR(v[11], 50, 1);
        // From 10 % to 90 % of the levels found: the time between the arcsines of both, each way.
        const double low = (v[5] + 0.1 * v[7]) / kPeak, high = (v[5] + 0.9 * v[7]) / kPeak;
        const double edge = (std::asin(high) - std::asin(low)) / (2 * std::numbers::pi * kHz);
        const double oneCode = code / kPeak / (0.6 * 2 * std::numbers::pi * kHz);  // at the 90 % slope
        EXPECT_NEAR(v[12], edge, 3 * oneCode);
        EXPECT_NEAR(v[13], edge, 3 * oneCode);
        EXPECT_NEAR(v[14], kPeak / std::numbers::sqrt2, noise / 2);
        EXPECT_NEAR(v[15], kHz, kHz * 0.005);
        // A crest first: ten falls and nine rises.
        EXPECT_EQ(v[16], 9);
        EXPECT_EQ(v[17], 10);
        EXPECT_EQ(v[18], 19);
    }
}

TEST_F(Sdk, ScalesTheSpectrumOfASine) {
    std::vector<double> in(3000), out(3000, -1);
    for (size_t i = 0; i < in.size(); ++i) {
        in[i] = 1000 * std::sin(2 * std::numbers::pi * 64 * i / 1024);
    }
    for (const auto& [kind, window, level] :
         {std::tuple(0, 0, 707.107), {1, 0, -3.0103}, {2, 0, 10.0003}, {0, 2, 707.107}}) {
        ASSERT_TRUE(uOsqSDKGetFFTData(in.data(), 1024, kind, window, out.data()));
        EXPECT_NEAR(out[128], level, std::abs(level) * 2e-4);
        EXPECT_EQ(out[129], out[128]);
    }
    ASSERT_TRUE(uOsqSDKGetFFTData(in.data(), 3000, 0, 2, out.data()));
    EXPECT_NEAR(out[256], 707.1, 0.1);
    // 0.5 V peak (500 mV) reads 20 log10(0.5 / sqrt 2) dBV in each window.
    std::ranges::transform(in, in.begin(), [](double mv) { return mv / 2; });
    for (int32_t window = 0; window <= 8; ++window) {
        ASSERT_TRUE(uOsqSDKGetFFTData(in.data(), 1024, 1, window, out.data()));
        EXPECT_NEAR(out[128], -9.031, 0.02) << window;
    }
    EXPECT_EQ(out[2048], -1);
    // Half of the points weigh 1 in the rectangle, so a steady v has 2 v (N / 2) / N / sqrt(1 / 2) in bin 0.
    for (const int32_t count : {2, 3, 4, 1024}) {
        const std::vector<double> steady(count, 3);
        ASSERT_TRUE(uOsqSDKGetFFTData(steady.data(), count, 0, 0, out.data()));
        EXPECT_NEAR(out[0], 3 * std::numbers::sqrt2, 1e-9) << count;
    }
    EXPECT_REFUSED(uOsqSDKGetFFTData(in.data(), 1024, 3, 0, out.data()), 2);
    EXPECT_REFUSED(uOsqSDKGetFFTData(in.data(), 1024, 0, 9, out.data()), 2);
    EXPECT_REFUSED(uOsqSDKGetFFTData(in.data(), 131072, 0, 0, out.data()), 0);
}

}  // namespace
