#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <numbers>

#include "analysis/fft/fft_device_choice.h"
#include "analysis/fft/ov_fft.h"
#include "analysis/fft/spectrum.h"
#include "tests/analysis/analysis_frames.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// Bin k of 1024 points lies at k kHz.
WAVE_DATA ToneFrame(const Signal& signal, int64_t points = 1024) {
    return FrameBuilder(points, 1'024'000).Bits(16).Roll().Analog(0, signal, 0.4).Build();
}

WAVE_CAL_DATA Spectrum(const WAVE_DATA& frame, const _OneFFTSettings& item, FftDevice* device = nullptr) {
    return SpectrumAnalyser().CalFFT(item, *ChannelTrace::OfRecord(PanelFor(frame), frame, 0), device);
}

struct FailingDevice : FftDevice {
    std::optional<std::vector<double>> GenWindow(FftWindow, size_t) override { return std::nullopt; }
    std::optional<std::vector<std::complex<double>>> Transform(std::span<const double>) override {
        return std::nullopt;
    }
};

void ExpectKnownLevels(FftDevice* device) {
    const WAVE_DATA frame = ToneFrame(sig::Sine(64e3, 1));
    const auto bin64 = [&](FftWindow window, FftScale scale) {
        const WAVE_CAL_DATA spectrum = Spectrum(frame, {.window = window, .scale = scale}, device);
        EXPECT_EQ(spectrum.values.size(), 513);
        return spectrum.values.value(64);
    };
    EXPECT_NEAR(bin64(FftWindow::Rectangular, FftScale::LinearRms), 0.7071, 5e-5);
    EXPECT_NEAR(bin64(FftWindow::Rectangular, FftScale::DbvRms), -3.010, 1e-3);
    EXPECT_NEAR(bin64(FftWindow::Rectangular, FftScale::DbmRms), 10.00, 5e-3);
    EXPECT_NEAR(bin64(FftWindow::Rectangular, FftScale::DegreePhase), -90, 0.01);
    // A sine reads its RMS, 20 log10(0.5 / sqrt 2) dBV for 0.5 V, in every window.
    const WAVE_DATA halfVolt = ToneFrame(sig::Sine(64e3, 0.5));
    for (int window = 0; window < FftWindowNames().size(); ++window) {
        const _OneFFTSettings item{.window = static_cast<FftWindow>(window), .scale = FftScale::DbvRms};
        EXPECT_NEAR(Spectrum(halfVolt, item, device).values.value(64), -9.031, 0.02) << window;
    }
    // A DC level is its own RMS: 0.3 V reads 0.3 V, 20 log10(0.3) dBV and 10 log10(0.09 / 50 ohms / 1 mW) dBm in bin
    // 0, while the 0.5 V sine beside it keeps its levels.
    const WAVE_DATA levelAndTone = ToneFrame(sig::Sum(sig::Dc(0.3), sig::Sine(64e3, 0.5)));
    const struct {
        FftScale scale;
        double level, tone, tolerance;
    } scales[] = {{FftScale::LinearRms, 0.3, 0.5 / std::numbers::sqrt2, 1e-3},
                  {FftScale::DbvRms, -10.458, -9.031, 0.02},
                  {FftScale::DbmRms, 2.553, 3.979, 0.02}};
    for (int window = 0; window < FftWindowNames().size(); ++window) {
        for (const auto& [scale, level, tone, tolerance] : scales) {
            const QVector<double> values =
                Spectrum(levelAndTone, {.window = static_cast<FftWindow>(window), .scale = scale}, device).values;
            EXPECT_NEAR(values.value(0), level, tolerance) << window << " " << int(scale);
            EXPECT_NEAR(values.value(64), tone, tolerance) << window << " " << int(scale);
        }
    }

    const WAVE_DATA twoTones = ToneFrame(sig::Sum(sig::Sine(64e3, 1), sig::Sine(200e3, 0.5)));
    EXPECT_THAT(Spectrum(twoTones, {.window = FftWindow::Hann, .peakOn = true, .peakCount = 2}, device).peakIndexes,
                UnorderedElementsAre(64, 200));
}

TEST(Spectrum, KnownLevelsOnTheProcessor) {
    ExpectKnownLevels(nullptr);
}

TEST(Spectrum, WhatADeviceFailsAtIsRedoneOnTheProcessor) {
    FailingDevice device;
    ExpectKnownLevels(&device);
}

TEST(Spectrum, OpenClAgreesWithTheProcessor) {
    const std::unique_ptr<FftDevice> device = SelectOpenCLDevice();
    ASSERT_TRUE(device);
    ASSERT_TRUE(device->GenWindow(FftWindow::Hann, 1024));
    ASSERT_TRUE(device->Transform(std::vector<double>(1024)));
    ExpectKnownLevels(device.get());

    const WAVE_DATA frame = ToneFrame(sig::Sum(sig::Sine(77'300, 1), sig::Noise(0.3)));
    for (int window = 0; window < FftWindowNames().size(); ++window) {
        const _OneFFTSettings item{.window = static_cast<FftWindow>(window)};
        EXPECT_THAT(Spectrum(frame, item, device.get()).values,
                    testing::Pointwise(testing::DoubleNear(5e-6), Spectrum(frame, item).values))
            << window;
    }
}

TEST(Spectrum, OnTheProcessorHasTheBitsOfThePlainSteps) {
    // The plain steps: every code to volts, times its weight, into the transform, and each bin's RMS volts through the
    // scalar square root.
    const auto plainSpectrum = [](const WAVE_DATA& frame, FftWindow window) {
        const ChannelTrace record = *ChannelTrace::OfRecord(PanelFor(frame), frame, 0);
        const size_t length = std::bit_floor(static_cast<size_t>(record.Count()));
        std::vector<int32_t> codes(length);
        record.Read(0, codes);
        const std::vector<double> weights = MakeWindow(window, length);
        std::vector<double> values(length);
        for (size_t n = 0; n < length; ++n) {
            values[n] = record.Scale().TipVolts(codes[n]) * weights[n];
        }
        RealFft fft(length);
        const auto bins = fft.Transform(values);
        const double factor = std::pow(static_cast<double>(bins.size() - 1) * SpectrumDivisor(weights), -2);
        QVector<double> rms;
        for (const std::complex<double> bin : bins) {
            rms.append(std::sqrt((bin.real() * bin.real() + bin.imag() * bin.imag()) * factor));
        }
        // A DC level is its own RMS.
        rms[0] /= std::numbers::sqrt2;
        return rms;
    };
    // One analyser for all, so that a kept window, table or scale that ought to change would show.
    SpectrumAnalyser analyser;
    const Signal noisy = sig::Sum(sig::Sine(77'300, 1), sig::Noise(0.3));
    const WAVE_DATA frames[] = {
        FrameBuilder(SpectrumAnalyser::kMaxLength, 1'024'000).Analog(0, noisy).Build(),
        FrameBuilder(SpectrumAnalyser::kMaxLength, 1'024'000).Analog(0, noisy, 2).Build(),
        FrameBuilder(600'000, 1'024'000).Bits(16).Roll().Analog(0, noisy, 0.4).Build(),
        FrameBuilder(1000, 1'024'000).Analog(0, noisy).Build(),
    };
    const auto expectPlain = [&](const QVector<double>& values, const WAVE_DATA& frame, FftWindow window) {
        const QVector<double> plain = plainSpectrum(frame, window);
        ASSERT_EQ(values.size(), plain.size());
        EXPECT_EQ(std::memcmp(values.data(), plain.data(), plain.size() * sizeof(double)), 0)
            << frame.recordLength << " " << int(window);
    };
    const auto spectrumOf = [&](const WAVE_DATA& frame, FftWindow window) {
        return analyser.CalFFT({.window = window}, *ChannelTrace::OfRecord(PanelFor(frame), frame, 0), nullptr).values;
    };
    // A spectrum that its caller still holds stays as it was while the analyser makes more.
    const QVector<double> held = spectrumOf(frames[0], FftWindow::Hann);
    for (const FftWindow window : {FftWindow::Hann, FftWindow::Gaussian}) {
        for (const WAVE_DATA& frame : frames) {
            expectPlain(spectrumOf(frame, window), frame, window);
        }
    }
    expectPlain(held, frames[0], FftWindow::Hann);
}

TEST(Spectrum, TakesTheLargestPowerOfTwoThatFits) {
    for (const auto& [points, values] : {std::pair{600'000, 262'145}, {1000, 257}, {3, 2}, {1, 0}}) {
        const WAVE_CAL_DATA spectrum = Spectrum(ToneFrame(sig::Dc(1), points), {});
        EXPECT_EQ(spectrum.values.size(), values);
        EXPECT_EQ(spectrum.valid, values > 0);
    }
    EXPECT_FALSE(Spectrum(ToneFrame(sig::Dc(1), 3), {.window = FftWindow::Hann}).valid);
    EXPECT_FALSE(Spectrum(ToneFrame(sig::Dc(1)), {.window = static_cast<FftWindow>(9)}).valid);
}

TEST(Spectrum, PeaksAreLocalMaximaAndReplaceTheLowest) {
    const auto peaks = [](QVector<double> values, int count) {
        WAVE_CAL_DATA spectrum{.values = std::move(values)};
        FindPeaks(spectrum, count);
        return spectrum.peakIndexes;
    };
    EXPECT_THAT(peaks({0, 1, 2, 3, 4, 4, 0}, 5), ElementsAre(4));
    EXPECT_THAT(peaks({9, 0, 5, 0, 2, 0, 7, 0, 1, 0}, 2), ElementsAre(2, 6));
    EXPECT_THAT(peaks({0, 1, 2, 3, 0, 5, 6, 7}, 1), ElementsAre(7));
    EXPECT_THAT(peaks({0, 1, 0}, 0), ElementsAre());
}

TEST(FftEngine, TransformsTheRecordItselfHoweverFewSamplesAreOnScreen) {
    const WAVE_DATA frame = FrameBuilder(1024, 1'024'000).Bits(12).Analog(0, sig::Sine(64e3, 1), 0.25).Build();
    CtrlPanelParam panel = PanelFor(frame);
    panel.timeDiv /= 20;
    ASSERT_TRUE(IsInterpolatedScreen(panel, frame));
    panel.fftSettings.items = {{.source = 0}, {.source = 1, .enabled = true}, {.source = 0, .enabled = true}};

    OvFFT engine({[&] { return panel; }, [&] { return frame; }});
    engine.Start();
    for (const FftWindow window : {FftWindow::Rectangular, FftWindow::Hann}) {
        panel.fftSettings.items[2].window = window;
        engine.SetStartCal();
        engine.WaitIdle();
        const QList<WAVE_CAL_DATA> results = engine.Results();
        ASSERT_EQ(results.size(), 3);
        EXPECT_FALSE(results[0].valid);
        EXPECT_FALSE(results[1].valid);
        ASSERT_EQ(results[2].values.size(), 513);
        EXPECT_NEAR(results[2].values[64], 0.7071, 5e-4);
    }
}

TEST(FftDeviceChoice, TakesTheSelectedDeviceElseTheLargestGpu) {
    const OPENCL_DEVICE_INFO cpu{.type = CL_DEVICE_TYPE_CPU, .globalMemMB = 65536, .hasFP64 = true};
    const auto gpu = [](uint64_t megabytes, bool fp64 = true) {
        return OPENCL_DEVICE_INFO{.type = CL_DEVICE_TYPE_GPU, .globalMemMB = megabytes, .hasFP64 = fp64};
    };
    const std::vector devices{cpu, gpu(16384, false), gpu(4096), gpu(8192), gpu(8192)};

    EXPECT_EQ(ChooseFftDevice(devices, std::nullopt), 3);
    EXPECT_EQ(ChooseFftDevice(devices, " 2 \n"), 2);
    for (const char* line : {"1", "5", "-1", "", "gpu"}) {
        EXPECT_EQ(ChooseFftDevice(devices, line), 3) << line;
    }
    EXPECT_EQ(ChooseFftDevice({gpu(1, false)}, "0"), std::nullopt);
}

}  // namespace
