#include "hwctrl/service/rezero_calibration.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <thread>

#include "common/panel/device_tables.h"
#include "hwctrl/service/service_acquisition.h"

namespace {

using namespace std::chrono_literals;

constexpr quint32 kMidDac = 0x8000;
constexpr int kFirstStep = 0x4000;
constexpr int kLastStep = 3;
/// A zero code further than this from the DAC's middle is taken for a failed search.
constexpr int kMostZeroDistance = 512;
constexpr int kAttempts = 3;
constexpr int kMeasuredBlocks = 4;
constexpr qint64 kMostSamplesPerBlock = 65'536;
constexpr auto kSettlePause = 2ms;

/// The sampling configurations of one resolution: channels on and the rate.
struct SamplingConfig {
    Grouping grouping;
    qint64 rate;
};

std::array<SamplingConfig, 3> ConfigsOf(Resolution resolution) {
    switch (resolution) {
    case Resolution::Bits8:
        return {{{Grouping::One, 1'000'000'000}, {Grouping::Two, 500'000'000}, {Grouping::Four, 250'000'000}}};
    case Resolution::Bits12:
        return {{{Grouping::One, 500'000'000}, {Grouping::Two, 250'000'000}, {Grouping::Four, 125'000'000}}};
    default: return {{{Grouping::One, 100'000'000}, {Grouping::Two, 100'000'000}, {Grouping::Four, 100'000'000}}};
    }
}

/// The channels that are on while `input` is measured in a grouping: alone, with its neighbour, or all four.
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
        unit.Settings().image.Set(Reg::OffsetCode(channel), code);
    }
}

/// Samples of one channel from a block in which the channels that are on take turns.
double BlockMean(std::span<const uint8_t> block, const RegisterImage& image, int channel) {
    const unsigned mask = image.Get(Reg::kChannelMask);
    const int cycle = std::popcount(mask);
    const int position = std::popcount(mask & ((1U << channel) - 1));
    if (cycle == 0 || !(mask >> channel & 1)) {
        return std::nan("");
    }
    const size_t sampleBytes = image.IsWide() ? 2 : 1;
    const size_t samples = block.size() / sampleBytes;
    double sum = 0;
    qint64 taken = 0;
    for (size_t sample = position; sample < samples && taken < kMostSamplesPerBlock; sample += cycle) {
        const uint8_t* at = &block[sample * sampleBytes];
        sum += sampleBytes == 2 ? double(at[0] | at[1] << 8) : double(at[0]);
        ++taken;
    }
    return taken > 0 ? sum / double(taken) : std::nan("");
}

void Discard(RV7K_HW& unit, std::vector<uint8_t>& buffer, int blocks) {
    for (int block = 0; block < blocks; ++block) {
        AcquireBlock(unit, buffer, true);
        std::this_thread::sleep_for(kSettlePause);
    }
}

}  // namespace

double MeanDeviation(RV7K_HW& unit, int channel, double mid) {
    std::vector<uint8_t> buffer;
    std::vector<double> means;
    // A block that fails is tried again; the limit only keeps a lost unit from holding the caller for ever.
    for (int tries = 0; means.size() < kMeasuredBlocks && tries < 4 * kMeasuredBlocks; ++tries) {
        const std::span<const uint8_t> block = AcquireBlock(unit, buffer, tries > 0);
        const double mean = BlockMean(block, unit.Settings().image, channel);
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

bool RezeroCalibration(RV7K_HW& unit, const AbortFlag* abort) {
    if (!unit.Port().HasUsb()) {
        return false;
    }
    const RV7K_HW::BusyScope busy(unit);
    const UnitSettings kept = unit.Settings();
    const Resolution resolution = std::min(kept.image.GetResolution(), Resolution::Bits14);
    const int family = std::min(static_cast<int>(resolution), kCalTableCount - 1);
    unit.Settings().calibrationMode = CalibrationMode::Rezeroing;
    unit.SetParam(HwParam::kAdcBits, static_cast<qint64>(kResolutions[static_cast<int>(resolution)].bits));
    unit.Stop();
    bool completed = unit.LoadFpgaImageFor({.resolution = resolution});
    CalDefaults(unit);
    const double mid = resolution == Resolution::Bits8 ? 128 : 0x8000;

    CalTable table = unit.Calibration().tables[family];
    std::vector<uint8_t> buffer;
    for (int step = 0; step < CalTable::kSteps && completed; ++step) {
        if (abort && *abort) {
            completed = false;
            break;
        }
        for (int channel = 0; channel < kChannelsPerUnit; ++channel) {
            unit.SetParam(HwParam::ForChannel(HwParam::kProbeRatio, channel), 1.0);
            unit.SetParam(HwParam::ForChannel(HwParam::kVoltDiv, channel), kVoltDivSteps[step].voltDivUv);
        }
        for (const SamplingConfig& config : ConfigsOf(resolution)) {
            for (int input = 0; input < kChannelsPerUnit && completed; ++input) {
                SwitchOn(unit, ChannelSet(config.grouping, input));
                unit.SetParam(HwParam::kSampleRate, config.rate);
                Discard(unit, buffer, 1);
                for (int attempt = 0; attempt < kAttempts; ++attempt) {
                    quint32 code = kMidDac;
                    quint32 best = kMidDac;
                    double bestDeviation = std::numeric_limits<double>::max();
                    for (int width = kFirstStep; width > kLastStep;) {
                        if (code != unit.Settings().image.Get(Reg::OffsetCode(0))) {
                            SetOffsetCodes(unit, code);
                            Discard(unit, buffer, 2);
                            continue;
                        }
                        const double deviation = MeanDeviation(unit, input, mid);
                        if (std::isnan(deviation)) {
                            completed = false;
                            break;
                        }
                        if (std::abs(deviation) < std::abs(bestDeviation)) {
                            best = code;
                            bestDeviation = deviation;
                        }
                        // The trace falls as the code rises.
                        code = deviation > 0 ? code + width : code - width;
                        width /= 2;
                    }
                    CalEntry& entry = table.Entry(step, input, config.grouping);
                    entry.zeroCode = static_cast<qint32>(best);
                    entry.residual = bestDeviation;
                    if (!completed || std::abs(int(best) - int(kMidDac)) <= kMostZeroDistance) {
                        break;
                    }
                }
            }
        }
    }

    // The file's table must carry the version of the unit's, or the next start would prefer the unit's.
    if (completed) {
        completed = unit.Store().WriteCalTable(table, family, table.version);
    }
    if (completed) {
        unit.Calibration().tables[family] = table;
    }
    unit.Stop();
    unit.Settings() = kept;
    unit.Settings().calibrationMode = CalibrationMode::Off;
    unit.Settings().reloadImage = true;
    unit.Settings().imageChoiceChanged = true;
    return completed;
}
