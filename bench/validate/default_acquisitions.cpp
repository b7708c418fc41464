#include "bench/validate/default_acquisitions.h"

#include <algorithm>
#include <cstdio>

#include "common/validation/models/ev_pdm_struct.h"
#include "sim/uart_signal.h"
#include "tests/support/frames/frame_builder.h"

namespace bench {
namespace {

constexpr int64_t kMipiRate = 500'000'000;

/// The frame of each bus, of the length and rate that its scope set-up asks for; a bus without one does not link.
template <EvProtocolId bus>
WAVE_DATA DefaultFrame();

/// Its settings beyond the defaults; false when they are refused.
template <EvProtocolId bus>
bool PrepareRun(BusBench& /*run*/) {
    return true;
}

/// 6,000,000 samples a line of a busy 94 kHz bus.
WAVE_DATA I2cBusFrame() {
    return BusFrame({.pause = 20e-6}, {.seconds = 12e-3, .sampleRate = 500'000'000});
}

template <>
WAVE_DATA DefaultFrame<EvProtocolId::I2c>() {
    return I2cBusFrame();
}

template <>
WAVE_DATA DefaultFrame<EvProtocolId::Smbus>() {
    return I2cBusFrame();
}

/// With every item.
template <>
bool PrepareRun<EvProtocolId::I2c>(BusBench& run) {
    run.EnableAllItems();
    return true;
}

/// 500 clocks of the 10 MHz default, 12,500 samples a line at 250 MS/s, of a busy 4-wire bus.
template <>
WAVE_DATA DefaultFrame<EvProtocolId::Spi>() {
    sim::SpiShape shape;
    shape.clockPeriod = 100e-9;
    shape.csSetup = 52e-9;
    shape.csHold = 100e-9;
    shape.deselect = 200e-9;
    shape.pause = 400e-9;
    shape.traffic = "A5/3C 12/34 56/78 9A/BC; DE/F0 0F/1E";
    return SpiFrame(shape, {0, 12'500.0 / 250e6, 250'000'000});
}

/// With every item, as I2C's rows.
template <>
bool PrepareRun<EvProtocolId::Spi>(BusBench& run) {
    return PrepareRun<EvProtocolId::I2c>(run);
}

/// 1500 clocks of 80 ns, with the simulator's traffic and its HDR-DDR write.
template <>
WAVE_DATA DefaultFrame<EvProtocolId::I3c>() {
    constexpr int64_t kSamples = 1500 * 80'000 / 2'000;
    return I3cFrame({}, {.seconds = static_cast<double>(kSamples) / kMipiRate, .sampleRate = kMipiRate});
}

// SPMI's set-up asks for at least 1000 clocks of its slowest clock, and RFFE's frame is as long.
constexpr BusCapture kMipiCapture{.seconds = 15'625'000.0 / kMipiRate, .sampleRate = kMipiRate};

template <>
WAVE_DATA DefaultFrame<EvProtocolId::Rffe>() {
    return MipiFrame(sim::MipiShape(), kMipiCapture);
}

template <>
WAVE_DATA DefaultFrame<EvProtocolId::Spmi>() {
    return MipiFrame(sim::SpmiShape(), kMipiCapture);
}

/// 16-bit words at 2.5 MHz, 6,000,000 samples a line at 250 MS/s.
template <>
WAVE_DATA DefaultFrame<EvProtocolId::I2s>() {
    return I2sBusFrame({.words = {0x1234, 0xABCD, 0x0F0F, 0xF0F0, 0x5A5A, 0xA5A5, 0x7FFF, 0x8000}, .rounds = 468});
}

/// Stereo at 3.125 MHz, 6,000,000 samples a line at 500 MS/s.
template <>
WAVE_DATA DefaultFrame<EvProtocolId::Pdm>() {
    return PdmBusFrame({.clocks = 37'500});
}

template <>
bool PrepareRun<EvProtocolId::Pdm>(BusBench& run) {
    EVPDM_GeneralBlock general;
    general.workingVoltage = 1'800'000;
    return run.SetGeneral(general);
}

/// 4,000,000 samples at 50 MS/s of a busy 9600 baud line, 8N1.
template <>
WAVE_DATA DefaultFrame<EvProtocolId::Uart>() {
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

struct BusDefaults {
    EvProtocolId bus;
    WAVE_DATA (*frame)();
    bool (*prepare)(BusBench& run);
};

constexpr BusDefaults kBusDefaults[] = {
#define EV_BUS(bus, ...) {EvProtocolId::bus, DefaultFrame<EvProtocolId::bus>, PrepareRun<EvProtocolId::bus>},
#include "common/validation/buses.def"
};

const BusDefaults& DefaultsOf(EvProtocolId bus) {
    return *std::ranges::find(kBusDefaults, bus, &BusDefaults::bus);
}

}  // namespace

std::optional<DefaultAcquisition> MakeDefaultAcquisition(std::string_view name) {
    const EvProtocol* bus = FindBusOfRowName(name);
    if (bus == nullptr) {
        return std::nullopt;
    }
    return DefaultAcquisition{bus->id, DefaultsOf(bus->id).frame(), static_cast<int>(bus->lineCount)};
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
    const bool accepted = DefaultsOf(bus).prepare(run);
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
