#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <numbers>
#include <random>
#include <tuple>

#include "common/dsp/real_fft.h"
#include "common/dsp/window.h"

namespace {

using Complex = std::complex<double>;

/// The transform as the textbook has it: the values in bit-reversed order as the real and imaginary parts of half as
/// many points, then each pair of radix-2 stages over the whole array in turn, a last radix-2 stage for an odd number
/// of stages, and the split into the real transform's bins. Its arithmetic is the fast transform's, step for step, so
/// that the two must agree to the bit however the fast one orders its passes.
std::vector<Complex> TextbookTransform(std::span<const double> values) {
    const size_t half = values.size() / 2;
    const auto twiddle = [](size_t h, size_t j) {
        const double angle = -std::numbers::pi * static_cast<double>(j) / static_cast<double>(h);
        return std::pair(std::cos(angle), std::sin(angle));
    };
    const auto times = [](std::pair<double, double> x, std::pair<double, double> w) {
        return std::pair(x.first * w.first - x.second * w.second, x.first * w.second + x.second * w.first);
    };
    const auto plus = [](auto x, auto y) { return std::pair(x.first + y.first, x.second + y.second); };
    const auto minus = [](auto x, auto y) { return std::pair(x.first - y.first, x.second - y.second); };
    const std::vector<int32_t> reversed = MakeBitReversalTable(half);
    std::vector<std::pair<double, double>> points(half);
    for (size_t i = 0; i < half; ++i) {
        points[i] = {values[2 * reversed[i]], values[2 * reversed[i] + 1]};
    }
    size_t quarter = 1;
    for (; 4 * quarter <= half; quarter *= 4) {
        for (size_t first = 0; first < half; first += 4 * quarter) {
            for (size_t j = 0; j < quarter; ++j) {
                auto& a = points[first + j];
                auto& b = points[first + quarter + j];
                auto& c = points[first + 2 * quarter + j];
                auto& d = points[first + 3 * quarter + j];
                const auto turnedB = times(b, twiddle(quarter, j)), turnedD = times(d, twiddle(quarter, j));
                const auto sum = plus(a, turnedB), difference = minus(a, turnedB);
                const auto upperSum = times(plus(c, turnedD), twiddle(2 * quarter, j));
                const auto turned = times(minus(c, turnedD), twiddle(2 * quarter, j));
                const std::pair upperDifference(turned.second, -turned.first);
                std::tie(a, b, c, d) = std::tuple(plus(sum, upperSum), plus(difference, upperDifference),
                                                  minus(sum, upperSum), minus(difference, upperDifference));
            }
        }
    }
    if (quarter < half) {
        for (size_t j = 0; j < quarter; ++j) {
            const auto low = points[j], turned = times(points[quarter + j], twiddle(quarter, j));
            points[j] = plus(low, turned);
            points[quarter + j] = minus(low, turned);
        }
    }

    std::vector<Complex> bins(half + 1);
    bins[0] = points[0].first + points[0].second;
    bins[half] = points[0].first - points[0].second;
    for (size_t k = 1; k <= half / 2; ++k) {
        const auto [re, im] = points[k];
        const auto [mirrorRe, mirrorIm] = points[half - k];
        const std::pair even((re + mirrorRe) / 2, (im - mirrorIm) / 2), odd((im + mirrorIm) / 2, (mirrorRe - re) / 2);
        const auto turned = times(odd, twiddle(half, k));
        bins[k] = {even.first + turned.first, even.second + turned.second};
        bins[half - k] = {even.first - turned.first, turned.second - even.second};
    }
    return bins;
}

TEST(RealFft, HasTheBitsOfTheTextbookOrderOfStages) {
    std::mt19937 random(3);
    // Odd and even numbers of stages, and lengths on either side of the block that is finished in the cache.
    for (const size_t length : {2, 4, 8, 16, 2048, 4096, 131'072, 524'288}) {
        std::vector<double> values(length);
        std::ranges::generate(values, [&] { return std::uniform_real_distribution(-1.0, 1.0)(random); });
        const std::vector<Complex> expected = TextbookTransform(values);
        RealFft fft(length);
        const auto bins = fft.Transform(values);
        ASSERT_EQ(bins.size(), expected.size());
        EXPECT_EQ(std::memcmp(bins.data(), expected.data(), expected.size() * sizeof expected[0]), 0) << length;

        // Handed on in pieces, each bin comes once and with the same bits.
        std::vector<Complex> pieces(expected.size());
        std::vector<int> times(expected.size());
        fft.Transform(values, [&](size_t first, std::span<const Complex> piece) {
            ASSERT_LE(first + piece.size(), pieces.size());
            std::ranges::copy(piece, pieces.begin() + static_cast<ptrdiff_t>(first));
            std::for_each_n(times.begin() + static_cast<ptrdiff_t>(first), piece.size(), [](int& count) { ++count; });
        });
        EXPECT_THAT(times, testing::Each(1)) << length;
        EXPECT_EQ(std::memcmp(pieces.data(), expected.data(), expected.size() * sizeof expected[0]), 0) << length;
    }
}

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
