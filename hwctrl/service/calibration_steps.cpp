#include "hwctrl/service/calibration_steps.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "common/panel/device_tables.h"
#include "hwctrl/service/dc_source.h"
#include "hwctrl/service/service_acquisition.h"

namespace {

using namespace std::chrono_literals;

constexpr quint32 kMidDac = 0x8000;
constexpr quint32 kMaxDac = 0xFFFF;
constexpr int kLastStep = 3;
constexpr int kRezeroFirstStep = 0x4000;
/// With the generator at 0 V the zero is known to lie near the middle.
constexpr int kNearZeroFirstStep = 256;
/// A zero code further than this from the DAC's middle is taken for a failed search.
constexpr int kMostZeroDistance = 512;
constexpr int kAttempts = 3;
constexpr int kMeasuredBlocks = 4;
constexpr qint64 kMostSamplesPerBlock = 65'536;

constexpr auto kSettlePause = 2ms;
constexpr auto kLevelPause = 100ms;
constexpr auto kOutputsOffPause = 1000ms;
constexpr auto kReferencePause = 20ms;

/// A level that moves the trace by fewer offset codes than this has not reached the input.
constexpr int kLeastSlopeCodes = 10;
constexpr qint64 kHighLevelFromUv = 200'000;
constexpr double kHighLevelMv = 2500;
constexpr double kLowLevelMv = 1500;

constexpr double kGainDivisions = 4;
constexpr double kLeastNarrowGainCodes = 80;
constexpr double kLeastWideGainCodes = 1280;

constexpr int kOneVoltStep = 3;
constexpr double kLaneOffsetMv = 4000;
constexpr int kLaneSettleBlocks = 5;
constexpr int kLaneBlocks = 20;
/// The word before the lanes' samples in a block taken on the internal reference.
constexpr quint32 kLaneMarker = 0xFF80FE01;
constexpr size_t kLaneStart = 8;
constexpr double kNarrowMid = 128;

template <typename Sample>
double MeanOf(std::span<const uint8_t> block, size_t first, size_t cycle) {
    const size_t samples = std::min<size_t>(block.size() / sizeof(Sample), first + cycle * kMostSamplesPerBlock);
    qint64 sum = 0;
    qint64 taken = 0;
    for (size_t sample = first; sample < samples; sample += cycle, ++taken) {
        Sample value;
        std::memcpy(&value, &block[sample * sizeof(Sample)], sizeof value);
        sum += value;
    }
    return taken > 0 ? static_cast<double>(sum) / static_cast<double>(taken) : std::nan("");
}

/// Samples of one channel from a block in which the channels that are on take turns, little-endian.
double BlockMean(std::span<const uint8_t> block, const RegisterImage& image, int channel) {
    const unsigned mask = image.Get(Reg::kChannelMask);
    const int cycle = std::popcount(mask);
    const int position = std::popcount(mask & ((1U << channel) - 1));
    if (cycle == 0 || !(mask >> channel & 1)) {
        return std::nan("");
    }
    return image.IsWide() ? MeanOf<uint16_t>(block, position, cycle) : MeanOf<uint8_t>(block, position, cycle);
}

quint32 ClampedDac(double code) {
    return static_cast<quint32>(std::clamp<double>(code, 0, kMaxDac));
}

void SetOffsetCode(RV7K_HW& unit, int channel, quint32 code) {
    unit.Settings().image.Set(Reg::OffsetCode(channel), code);
}

/// Adds the lanes' samples of one block, taken as signed bytes, to `sums`; the groups that it held.
qint64 AddLanes(std::span<const uint8_t> block, std::array<qint64, CalTable::kLanes>& sums) {
    for (size_t at = 0; at + sizeof kLaneMarker <= block.size(); at += sizeof kLaneMarker) {
        quint32 word = 0;
        std::memcpy(&word, &block[at], sizeof word);
        if (word != kLaneMarker) {
            continue;
        }
        qint64 groups = 0;
        for (size_t group = at + kLaneStart; group + CalTable::kLanes <= block.size(); group += CalTable::kLanes) {
            for (int lane = 0; lane < CalTable::kLanes; ++lane) {
                sums[lane] += static_cast<int8_t>(block[group + lane]);
            }
            ++groups;
        }
        return groups;
    }
    return 0;
}

/// The rate that a configuration allows only once its channels are on.
void UseConfig(RV7K_HW& unit, const SamplingConfig& config, unsigned channels) {
    SwitchOn(unit, channels);
    unit.SetParam(HwParam::kSampleRate, config.rate);
}

void ShareLaneRowsOfFirstTable(CalTables& tables) {
    for (CalTable& table : std::span(tables).subspan(1)) {
        std::ranges::copy(tables[0].lanes.rows, table.lanes.rows);
        std::memcpy(table.lanes.trims, tables[0].lanes.trims, sizeof table.lanes.trims);
    }
}

}  // namespace

std::array<SamplingConfig, 3> ConfigsOf(Resolution resolution) {
    switch (resolution) {
    case Resolution::Bits8:
        return {{{Grouping::One, 1'000'000'000}, {Grouping::Two, 500'000'000}, {Grouping::Four, 250'000'000}}};
    case Resolution::Bits12:
        return {{{Grouping::One, 500'000'000}, {Grouping::Two, 250'000'000}, {Grouping::Four, 125'000'000}}};
    default: return {{{Grouping::One, 100'000'000}, {Grouping::Two, 100'000'000}, {Grouping::Four, 100'000'000}}};
    }
}

unsigned ChannelSet(Grouping grouping, int input) {
    constexpr unsigned kPairs[] = {0b0011, 0b0110, 0b1100, 0b1100};
    switch (grouping) {
    case Grouping::One: return 1U << input;
    case Grouping::Two: return kPairs[input];
    case Grouping::Four: return 0b1111;
    }
    return 0b1111;
}

void SwitchOn(RV7K_HW& unit, unsigned channels) {
    for (int channel = 0; channel < kChannelsPerUnit; ++channel) {
        unit.SetParam(HwParam::ForChannel(HwParam::kChannelOn, channel), bool(channels >> channel & 1));
    }
}

void SetOffsetCodes(RV7K_HW& unit, quint32 code) {
    for (int channel = 0; channel < kChannelsPerUnit; ++channel) {
        SetOffsetCode(unit, channel, code);
    }
}

void SetVoltDivStep(RV7K_HW& unit, int step) {
    for (int channel = 0; channel < kChannelsPerUnit; ++channel) {
        unit.SetParam(HwParam::ForChannel(HwParam::kProbeRatio, channel), 1.0);
        unit.SetParam(HwParam::ForChannel(HwParam::kVoltDiv, channel), kVoltDivSteps[step].voltDivUv);
    }
}

double MidCode(RV7K_HW& unit) {
    return unit.Settings().image.IsWide() ? kMidDac : kNarrowMid;
}

bool Discard(RV7K_HW& unit, std::vector<uint8_t>& buffer, int blocks) {
    for (int block = 0; block < blocks; ++block) {
        if (AcquireBlock(unit, buffer, true).empty()) {
            return false;
        }
        hwclock::Sleep(kSettlePause);
    }
    return true;
}

double MeanDeviation(RV7K_HW& unit, int channel, double mid) {
    thread_local std::vector<uint8_t> buffer;
    std::vector<double> means;
    // A block that fails is tried again; the limit only keeps a lost unit from holding the caller for ever.
    for (int tries = 0; means.size() < kMeasuredBlocks && tries < 4 * kMeasuredBlocks; ++tries) {
        const std::span<const uint8_t> block = AcquireBlock(unit, buffer, tries > 0);
        // The unit may have taken more channels than were asked for.
        const double mean = BlockMean(block, unit.SentImage(), channel);
        if (!std::isnan(mean)) {
            means.push_back(mean - mid);
        }
    }
    if (means.size() < kMeasuredBlocks) {
        return std::nan("");
    }
    std::ranges::sort(means);
    return (means[1] + means[2]) / 2;
}

std::optional<Centre> FindCentre(RV7K_HW& unit, int input, int firstStep, std::vector<uint8_t>& buffer) {
    const double mid = MidCode(unit);
    quint32 code = kMidDac;
    Centre best{kMidDac, std::numeric_limits<double>::max()};
    for (int width = firstStep; width > kLastStep;) {
        if (code != unit.Settings().image.Get(Reg::OffsetCode(0))) {
            SetOffsetCodes(unit, code);
            unit.Stop();
            if (!Discard(unit, buffer, 2)) {
                return std::nullopt;
            }
            continue;
        }
        const double deviation = MeanDeviation(unit, input, mid);
        if (std::isnan(deviation)) {
            return std::nullopt;
        }
        if (std::abs(deviation) < std::abs(best.deviation)) {
            best = {code, deviation};
        }
        // The trace falls as the code rises.
        code = deviation > 0 ? code + width : code - width;
        width /= 2;
    }
    return best;
}

bool ZeroSearch(RV7K_HW& unit, CalTable& table, DcSource* source, ZeroMode mode, const AbortFlag* abort) {
    if (!unit.Port().HasUsb()) {
        return false;
    }
    if (source && mode == ZeroMode::AtZeroVolts) {
        source->SetLevel(0);
    } else if (source && mode == ZeroMode::OutputsOff) {
        source->Off();
        if (source->IsOwn()) {
            hwclock::Sleep(kOutputsOffPause);
        }
    }
    const int firstStep = mode == ZeroMode::Rezero ? kRezeroFirstStep : kNearZeroFirstStep;
    CalDefaults(unit);
    std::vector<uint8_t> buffer;
    for (int step = 0; step < CalTable::kSteps; ++step) {
        if (abort && *abort) {
            return false;
        }
        SetVoltDivStep(unit, step);
        for (const SamplingConfig& config : ConfigsOf(unit.Settings().image.GetResolution())) {
            for (int input = 0; input < kChannelsPerUnit; ++input) {
                UseConfig(unit, config, ChannelSet(config.grouping, input));
                if (!Discard(unit, buffer, 1)) {
                    return false;
                }
                for (int attempt = 0; attempt < kAttempts; ++attempt) {
                    const std::optional<Centre> centre = FindCentre(unit, input, firstStep, buffer);
                    if (!centre) {
                        return false;
                    }
                    CalEntry& entry = table.Entry(step, input, config.grouping);
                    entry.zeroCode = static_cast<qint32>(centre->code);
                    entry.residual = centre->deviation;
                    if (std::abs(int(centre->code) - int(kMidDac)) <= kMostZeroDistance) {
                        break;
                    }
                }
            }
        }
    }
    return true;
}

bool SlopeCal(RV7K_HW& unit, CalTable& table, DcSource& source, bool scratch) {
    CalTable copy;
    CalTable& target = scratch ? copy = table : table;
    CalDefaults(unit);
    std::vector<uint8_t> buffer;
    for (int step = 0; step < CalTable::kSteps; ++step) {
        SetVoltDivStep(unit, step);
        unit.Stop();
        const double levelMv = kVoltDivSteps[step].voltDivUv >= kHighLevelFromUv ? kHighLevelMv : kLowLevelMv;
        // The codes that centre the positive level, by configuration and input.
        std::array<std::array<quint32, kChannelsPerUnit>, 3> high{};
        for (const int sign : {1, -1}) {
            source.SetLevel(sign * levelMv / 1000);
            hwclock::Sleep(kLevelPause);
            const auto configs = ConfigsOf(unit.Settings().image.GetResolution());
            for (size_t index = 0; index < configs.size(); ++index) {
                for (int input = 0; input < kChannelsPerUnit; ++input) {
                    UseConfig(unit, configs[index], ChannelSet(configs[index].grouping, input));
                    const std::optional<Centre> centre =
                        Discard(unit, buffer, 1) ? FindCentre(unit, input, kRezeroFirstStep, buffer) : std::nullopt;
                    if (!centre) {
                        return false;
                    }
                    if (sign > 0) {
                        high[index][input] = centre->code;
                        continue;
                    }
                    const int codes = int(high[index][input]) - int(centre->code);
                    if (codes < kLeastSlopeCodes) {
                        return false;
                    }
                    target.Entry(step, input, configs[index].grouping).slopeMv = -2 * levelMv / codes;
                }
            }
        }
    }
    return true;
}

bool GainCal(RV7K_HW& unit, CalTable& table, DcSource& source) {
    // Without 0 V at the inputs the offset DAC would move the trace around the generator's last level.
    source.SetLevel(0);
    CalDefaults(unit);
    const double mid = MidCode(unit);
    const double leastCodes = unit.Settings().image.IsWide() ? kLeastWideGainCodes : kLeastNarrowGainCodes;
    std::vector<uint8_t> buffer;
    for (int step = 0; step < CalTable::kSteps; ++step) {
        SetVoltDivStep(unit, step);
        const double voltDivMv = kVoltDivSteps[step].voltDivUv / 1000.0;
        const double moveMv = kGainDivisions * voltDivMv;
        for (const SamplingConfig& config : ConfigsOf(unit.Settings().image.GetResolution())) {
            for (int channel = 0; channel < kChannelsPerUnit; ++channel) {
                SetOffsetCode(unit, channel, table.Entry(step, channel, config.grouping).zeroCode);
            }
            UseConfig(unit, config, ChannelSet(config.grouping, 0));
            if (!Discard(unit, buffer, 1)) {
                return false;
            }
            for (int input = 0; input < kChannelsPerUnit; ++input) {
                UseConfig(unit, config, ChannelSet(config.grouping, input));
                if (!Discard(unit, buffer, 1)) {
                    return false;
                }
                CalEntry& entry = table.Entry(step, input, config.grouping);
                double codes = 0;
                for (int attempt = 0; attempt < kAttempts && !(codes > leastCodes); ++attempt) {
                    std::array<double, 2> deviation{};
                    for (int pass = 0; pass < 2; ++pass) {
                        const double move = pass == 0 ? -moveMv : moveMv;
                        SetOffsetCode(unit, input, ClampedDac(entry.zeroCode - std::trunc(move / entry.slopeMv)));
                        unit.Stop();
                        unit.Settings().reloadImage = true;
                        if (!Discard(unit, buffer, 4)) {
                            return false;
                        }
                        deviation[pass] = MeanDeviation(unit, input, mid);
                    }
                    codes = deviation[0] - deviation[1];
                }
                if (!(codes > leastCodes)) {
                    return false;
                }
                // Eight divisions of offset over the codes that they moved the trace by.
                entry.gain = 2 * moveMv / (codes * voltDivMv);
                entry.firstCentiCelsius = entry.secondCentiCelsius;
                entry.secondCentiCelsius = static_cast<qint16>(std::trunc(100 * unit.Calibration().boardCelsius));
            }
        }
    }
    table.sixteenthsCelsius = static_cast<qint32>(std::trunc(16 * unit.Calibration().boardCelsius));
    return true;
}

bool LaneCal(RV7K_HW& unit, CalTables& tables, DcSource* source, bool gated) {
    if (unit.Settings().image.IsWide()) {
        ShareLaneRowsOfFirstTable(tables);
        return true;
    }
    UnitSettings& settings = unit.Settings();
    settings.tempCompEnabled = false;
    unit.GetStatus();
    const int bin = TemperatureBin(unit.Calibration().boardCelsius);
    if (gated && TemperatureBin(tables[0].sixteenthsCelsius / 16.0) == bin) {
        settings.tempCompEnabled = true;
        return true;
    }
    if (source) {
        source->SetLevel(0);
    }
    CalDefaults(unit);
    SetVoltDivStep(unit, kOneVoltStep);
    settings.image.Set(Reg::kCalibrationReference, true);
    unit.SetParam(HwParam::kSampleRate, ConfigsOf(Resolution::Bits8)[2].rate);
    unit.Stop();
    std::vector<uint8_t> buffer;
    bool measured = Discard(unit, buffer, 2);
    hwclock::Sleep(kReferencePause);
    for (const SamplingConfig& config : ConfigsOf(Resolution::Bits8)) {
        if (!measured) {
            break;
        }
        const int channels = ChannelsOf(config.grouping);
        UseConfig(unit, config, (1U << channels) - 1);
        for (int channel = 0; channel < kChannelsPerUnit; ++channel) {
            const CalEntry& entry = tables[0].Entry(kOneVoltStep, channel, config.grouping);
            SetOffsetCode(unit, channel, ClampedDac(entry.zeroCode - std::trunc(kLaneOffsetMv / entry.slopeMv)));
        }
        unit.Stop();
        settings.reloadImage = true;
        measured = Discard(unit, buffer, kLaneSettleBlocks);
        std::array<qint64, CalTable::kLanes> sums{};
        qint64 groups = 0;
        for (int block = 0; block < kLaneBlocks && measured; ++block) {
            const std::span<const uint8_t> samples = AcquireBlock(unit, buffer, true);
            measured = !samples.empty();
            groups += AddLanes(samples, sums);
            hwclock::Sleep(kSettlePause);
        }
        measured = measured && groups > 0;
        for (int lane = 0; lane < CalTable::kLanes && measured; ++lane) {
            const double value = static_cast<double>(sums[lane]) / static_cast<double>(groups) - kNarrowMid;
            tables[0].lanes.Rows(config.grouping)[bin][lane] = static_cast<qint16>(std::trunc(100 * value));
        }
    }
    settings.image.Set(Reg::kCalibrationReference, false);
    settings.tempCompEnabled = true;
    return measured;
}
