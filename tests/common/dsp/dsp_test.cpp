#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

TEST(Window, ShortWindowsHaveTheirKnownWeights) {
    EXPECT_THAT(MakeWindow(FftWindow::Rectangular, 8), testing::ElementsAre(0, 0, 1, 1, 1, 1, 0, 0));
    EXPECT_THAT(MakeWindow(FftWindow::Triangular, 4),
                testing::Pointwise(testing::DoubleNear(1e-12), {0.0, 2.0 / 3, 2.0 / 3, 0.0}));
}

TEST(Window, MeanSquaresAreThoseOfTheContinuousShapes) {
    const std::pair<FftWindow, double> cases[] = {
        {FftWindow::Rectangular, 0.5}, {FftWindow::Blackman, 0.3046}, {FftWindow::Hann, 0.375},
        {FftWindow::Hamming, 0.3974},  {FftWindow::Harris, 0.25796},  {FftWindow::Triangular, 1.0 / 3},
        {FftWindow::Cosine, 0.5},      {FftWindow::Lanczos, 0.45141}, {FftWindow::Gaussian, 0.35435}};
    for (const auto& [window, meanSquare] : cases) {
        EXPECT_NEAR(std::pow(WindowRms(window, MakeWindow(window, 65536)), 2), meanSquare, 2e-5) << int(window);
    }
}

}  // namespace
