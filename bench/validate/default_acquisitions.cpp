#include "bench/validate/default_acquisitions.h"

#include <cstdio>

#include "common/validation/models/ev_pdm_struct.h"
#include "sim/uart_signal.h"
#include "tests/support/frames/frame_builder.h"

namespace bench {
namespace {

constexpr int64_t kMipiRate = 500'000'000;

/// 4,000,000 samples at 50 MS/s of a busy 9600 baud line, 8N1.
WAVE_DATA UartFrame() {
    constexpr int64_t kSampleRate = 50'000'000;
    constexpr int64_t kSamples = 4'000'000;
    const sim::Waveform line = sim::MakeUartWaveform({.traffic = "55 4F 53 51 0D 0A 00 FF", .pause = 1e-3}).value();
    std::vector<float> volts(kSamples);
    line.Sample(0, 1.0 / kSampleRate, volts);
    const auto at = [&volts](double seconds) {
        return volts[std::clamp<int64_t>(std::llround(seconds * kSampleRate) + kSamples / 2, 0, kSamples - 1)];
    };
    return FrameBuilder(kSamples, kSampleRate).Analog(0, at, 1.28).Build();
}

/// 500 clocks of the 10 MHz default, 12,500 samples a line at 250 MS/s, of a busy 4-wire bus.
WAVE_DATA SpiDefaultFrame() {
    sim::SpiShape shape;
    shape.clockPeriod = 100e-9;
    shape.csSetup = 52e-9;
    shape.csHold = 100e-9;
    shape.deselect = 200e-9;
    shape.pause = 400e-9;
    shape.traffic = "A5/3C 12/34 56/78 9A/BC; DE/F0 0F/1E";
    return SpiFrame(shape, {0, 12'500.0 / 250e6, 250'000'000});
}

}  // namespace

std::optional<DefaultAcquisition> MakeDefaultAcquisition(std::string_view bus) {
    if (bus == "i2c" || bus == "smbus") {
        // 6,000,000 samples a line of a busy 94 kHz bus.
        return DefaultAcquisition{bus == "i2c" ? EvProtocolId::I2c : EvProtocolId::Smbus,
                                  BusFrame({.pause = 20e-6}, {.seconds = 12e-3, .sampleRate = 500'000'000}), 2};
    }
    if (bus == "spi") {
        return DefaultAcquisition{EvProtocolId::Spi, SpiDefaultFrame(), 4};
    }
    if (bus == "i3c") {
        // 1500 clocks of 80 ns, with the simulator's traffic and its HDR-DDR write.
        constexpr int64_t kSamples = 1500 * 80'000 / 2'000;
        return DefaultAcquisition{
            EvProtocolId::I3c,
            I3cFrame({}, {.seconds = static_cast<double>(kSamples) / kMipiRate, .sampleRate = kMipiRate}), 2};
    }
    if (bus == "rffe" || bus == "spmi") {
        // SPMI's set-up asks for at least 1000 clocks of its slowest clock, and RFFE's frame is as long.
        const bool spmi = bus == "spmi";
        return DefaultAcquisition{spmi ? EvProtocolId::Spmi : EvProtocolId::Rffe,
                                  MipiFrame(spmi ? sim::SpmiShape() : sim::MipiShape(),
                                            {.seconds = 15'625'000.0 / kMipiRate, .sampleRate = kMipiRate}),
                                  2};
    }
    if (bus == "i2s") {
        // 16-bit words at 2.5 MHz, 6,000,000 samples a line at 250 MS/s.
        return DefaultAcquisition{
            EvProtocolId::I2s,
            I2sBusFrame({.words = {0x1234, 0xABCD, 0x0F0F, 0xF0F0, 0x5A5A, 0xA5A5, 0x7FFF, 0x8000}, .rounds = 468}), 3};
    }
    if (bus == "pdm") {
        // Stereo at 3.125 MHz, 6,000,000 samples a line at 500 MS/s.
        return DefaultAcquisition{EvProtocolId::Pdm, PdmBusFrame({.clocks = 37'500}), 2};
    }
    if (bus == "uart") {
        return DefaultAcquisition{EvProtocolId::Uart, UartFrame(), 1};
    }
    return std::nullopt;
}

std::optional<DefaultAcquisition> AcquisitionOfRow(std::string_view row, std::string_view prefix) {
    constexpr std::string_view kFloor = "-floor";
    std::string_view bus = row.starts_with(prefix) ? row.substr(prefix.size()) : std::string_view();
    bus.remove_suffix(bus.ends_with(kFloor) ? kFloor.size() : 0);
    std::optional<DefaultAcquisition> acquisition = MakeDefaultAcquisition(bus);
    if (!acquisition) {
        std::fputs("no such bus\n", stderr);
    }
    return acquisition;
}

bool PrepareDefaultRun(EvProtocolId bus, BusBench& run) {
    bool accepted = true;
    if (bus == EvProtocolId::I2c || bus == EvProtocolId::Spi) {
        run.EnableAllItems();
    } else if (bus == EvProtocolId::Pdm) {
        EVPDM_GeneralBlock general;
        general.workingVoltage = 1'800'000;
        accepted = run.SetGeneral(general);
    }
    if (!accepted) {
        std::fputs("the settings were refused\n", stderr);
    }
    return accepted;
}

size_t ScanEdges(const DefaultAcquisition& acquisition, const BusBench& run) {
    const ev::BusLevels levels = run->Levels();
    size_t edges = 0;
    for (int line = 0; line < acquisition.lines; ++line) {
        edges += ev::LineSamples(acquisition.frame, line).FindEdges(levels.engine).samples.size();
    }
    return edges;
}

}  // namespace bench
