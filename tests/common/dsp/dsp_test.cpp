#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <numbers>
#include <random>

#include "common/dsp/real_fft.h"
#include "common/dsp/window.h"

namespace {

TEST(RealFft, AgreesWithTheDefiningSum) {
    std::mt19937 random(1);
    for (const size_t length : {2, 4, 8, 16, 256, 8192}) {
        std::vector<double> values(length);
        std::ranges::generate(values, [&] { return std::uniform_real_distribution(-1.0, 1.0)(random); });
        RealFft fft(length);
        const auto bins = fft.Transform(values);

        ASSERT_EQ(bins.size(), length / 2 + 1);
        for (size_t k = 0; k < bins.size(); k += 1 + length / 256) {
            std::complex<double> sum;
            for (size_t n = 0; n < length; ++n) {
                sum += values[n] * std::polar(1.0, -2 * std::numbers::pi * double(k * n % length) / double(length));
            }
            EXPECT_NEAR(std::abs(bins[k] - sum), 0, 1e-10) << length << " " << k;
        }
    }
}

TEST(RealFft, WindowedCodesGiveTheBitsOfTheWindowedValues) {
    std::mt19937 random(2);
    for (const auto& [length, lowest, highest] :
         {std::tuple{2, 0, 255}, {1024, -32768, 32767}, {65536, 0, 255}, {524'288, 0, 65535}}) {
        std::vector<int32_t> codes(length);
        std::ranges::generate(codes, [&] { return std::uniform_int_distribution(lowest, highest)(random); });
        std::vector<double> volts(highest - lowest + 1);
        std::ranges::generate(volts, [&] { return std::uniform_real_distribution(-5.0, 5.0)(random); });
        const std::vector<double> weights = MakeWindow(FftWindow::Blackman, length);
        std::vector<double> values(length);
        for (size_t n = 0; n < values.size(); ++n) {
            values[n] = volts[codes[n] - lowest] * weights[n];
        }

        RealFft fft(length);
        const auto plain = fft.Transform(values);
        const std::vector<std::complex<double>> expected(plain.begin(), plain.end());
        const std::vector<double> ordered = fft.GatherOrder(weights);
        const auto expectSame = [&](std::span<const std::complex<double>> bins) {
            ASSERT_EQ(bins.size(), expected.size());
            EXPECT_EQ(std::memcmp(bins.data(), expected.data(), expected.size() * sizeof expected[0]), 0) << length;
        };
        expectSame(fft.TransformProducts<int32_t>(codes, lowest, volts, ordered));
        if (lowest == 0 && highest <= UINT8_MAX) {
            const std::vector<uint8_t> bytes(codes.begin(), codes.end());
            expectSame(fft.TransformProducts<uint8_t>(bytes, lowest, volts, ordered));
        }
    }
}

TEST(Window, ShortWindowsHaveTheirKnownWeights) {
    EXPECT_THAT(MakeWindow(FftWindow::Rectangular, 8), testing::ElementsAre(0, 0, 1, 1, 1, 1, 0, 0));
    EXPECT_THAT(MakeWindow(FftWindow::Triangular, 4),
                testing::Pointwise(testing::DoubleNear(1e-12), {0.0, 2.0 / 3, 2.0 / 3, 0.0}));
}

TEST(Window, DivisorsAreRootTwoTimesTheMeansOfTheContinuousShapes) {
    // The means of the shapes over their span: the rectangle is one over half of it, sinc gives Si(pi) / pi and the
    // Gaussian, 2.5 sigmas to either edge, erf(2.5 / sqrt 2) sqrt(2 pi) / 5.
    const std::pair<FftWindow, double> cases[] = {
        {FftWindow::Rectangular, 0.5},
        {FftWindow::Blackman, 0.42},
        {FftWindow::Hann, 0.5},
        {FftWindow::Hamming, 0.54},
        {FftWindow::Harris, 0.35875},
        {FftWindow::Triangular, 0.5},
        {FftWindow::Cosine, 2 / std::numbers::pi},
        {FftWindow::Lanczos, 1.8519370 / std::numbers::pi},
        {FftWindow::Gaussian, 0.98758067 * std::sqrt(2 * std::numbers::pi) / 5}};
    for (const auto& [window, mean] : cases) {
        EXPECT_NEAR(SpectrumDivisor(MakeWindow(window, 65536)), std::numbers::sqrt2 * mean, 3e-5) << int(window);
    }
}

}  // namespace
