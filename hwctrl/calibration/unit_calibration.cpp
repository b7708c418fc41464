#include "hwctrl/calibration/unit_calibration.h"

#include <bit>

#include "hwctrl/calibration/default_cal_table.h"

namespace {

constexpr double kMaxGain = 10;
constexpr double kNominalRangeDivs = 10;
constexpr qint64 kMaxCode = 0xFFFF;
/// Trigger levels keep this many ADC codes away from both ends of the range.
constexpr int kLevelMargin = 6;

/// The drift assumed for an entry that was measured at one temperature only.
constexpr double kTypicalCelsius = 49;
constexpr double kTypicalGainPerCelsius = 0.001;

/// For offsets without calibration, by volt/div step: nominal ADC codes per four DAC codes.
constexpr double kFallbackOffsetGains[CalTable::kSteps] = {0.07385526375, 0.14153676575, 0.354498797,   0.7201290235,
                                                           0.146014789,   0.378101047,   0.7359943985,  0.14631357825,
                                                           0.36058614075, 0.732499422,   1.44555720325, 3.62761525};

std::optional<int> StepOf(const RegisterImage& image, int channel) {
    for (int step = 0; step < CalTable::kSteps; ++step) {
        if (kVoltDivSteps[step].gainCode == image.Get(Reg::GainCode(channel)) &&
            kVoltDivSteps[step].attenuatorCode == image.Get(Reg::Attenuator(channel))) {
            return step;
        }
    }
    return std::nullopt;
}

double TemperatureFactor(const CalEntry& entry, double celsius) {
    if (celsius <= 0 || celsius >= 100) {
        return 1;
    }
    if (entry.firstCentiCelsius == 0) {
        return 1 + (kTypicalCelsius - celsius) * kTypicalGainPerCelsius;
    }
    return 1 + (entry.secondCentiCelsius / 100.0 - celsius) * entry.gainPerCelsius;
}

qint64 FallbackOffsetCode(qint64 voltDivUv, double offsetDiv) {
    const int step = FindVoltDivStep(voltDivUv, 1.0);
    if (step < 0) {
        return Reg::kMidScale;
    }
    const double quarters = std::trunc(offsetDiv / kNominalRangeDivs * 256 / kFallbackOffsetGains[step]);
    return Reg::kMidScale - Truncate(4 * quarters);
}

}  // namespace

UnitCalibration::UnitCalibration() : tables{DefaultCalTable(0), DefaultCalTable(1), DefaultCalTable(2)} {}

bool UnitCalibration::IsPlausible() const {
    return std::ranges::all_of(tables, [](const CalTable& table) {
        return std::ranges::all_of(table.entries, [](const CalEntry& entry) {
            return std::isnormal(entry.gain) && std::abs(entry.gain) <= kMaxGain;
        });
    });
}

std::optional<ChannelCalibration> UnitCalibration::CalLookup(int channel, const RegisterImage& image) const {
    const std::optional<int> step = channel >= 0 && channel < kChannelsPerUnit ? StepOf(image, channel) : std::nullopt;
    if (!step) {
        return std::nullopt;
    }
    const unsigned mask = image.ChannelMask();
    const bool decimating = image.IsSet(Reg::kDecimation) || image.IsSet(Reg::kDecimating);
    const Grouping grouping = decimating ? Grouping::Four : GroupingOf(std::popcount(mask));
    const int rank = std::popcount(mask & ((1U << channel) - 1));
    const int place = grouping == Grouping::Four ? channel : std::min(rank, ChannelsOf(grouping) - 1);

    const CalTable& table = tables[image.Traits().calibrationTable];
    const CalEntry& entry = table.Entry(*step, channel, grouping);
    const double laneFactor =
        table.lanes.gainFactors[CalTable::Lanes::FactorIndex(grouping, TemperatureBin(boardCelsius), place)];
    const double gain = entry.gain / laneFactor * TemperatureFactor(entry, boardCelsius);
    if (!std::isnormal(gain) || !std::isfinite(entry.residual)) {
        return std::nullopt;
    }
    return ChannelCalibration{gain, entry.slopeMv, entry.zeroCode, entry.residual};
}

quint32 UnitCalibration::LevelCode(const UnitSettings& settings, int channel, qint64 levelUv) const {
    const ChannelSettings& input = settings.channels[channel];
    const ChannelCalibration found = CalLookup(channel, settings.image).value_or(ChannelCalibration());
    const int codes = settings.image.CodeCount();
    const auto voltDivUv = static_cast<double>(input.InputVoltDivUv());
    const double code = (levelUv + voltDivUv * input.offsetDiv) / (voltDivUv * found.gain) + codes / 2 + found.residual;
    return std::clamp<qint64>(Truncate(code), kLevelMargin, codes - kLevelMargin) * ((kMaxCode + 1) / codes);
}

quint32 UnitCalibration::OffsetCode(const UnitSettings& settings, int channel, double offsetDiv) const {
    const qint64 voltDivUv = settings.channels[channel].InputVoltDivUv();
    const std::optional<ChannelCalibration> found = CalLookup(channel, settings.image);
    const qint64 code = found ? found->zeroCode + Truncate(std::trunc(voltDivUv * offsetDiv) / 1000 / found->slopeMv)
                              : FallbackOffsetCode(voltDivUv, offsetDiv);
    return std::clamp<qint64>(code, 0, kMaxCode);
}

quint64 UnitCalibration::LaneTrim(const RegisterImage& image) const {
    const Grouping grouping = GroupingOf(std::popcount(image.ChannelMask()));
    const CalTable& table = tables[image.Traits().calibrationTable];
    return table.lanes.trims[static_cast<int>(grouping)][TemperatureBin(boardCelsius)];
}

CH_SCALE UnitCalibration::Scale(const ChannelSettings& settings, int channel, const RegisterImage& image) const {
    CH_SCALE scale = NominalScale(settings, image);
    if (const std::optional<ChannelCalibration> found = CalLookup(channel, image)) {
        scale.gain = settings.voltDivUv * found->gain / settings.probeRatio / kUvPerVolt;
        scale.zero += found->residual;
    }
    return scale;
}

CH_SCALE NominalScale(const ChannelSettings& settings, const RegisterImage& image) {
    const double inputVoltsPerDiv = settings.voltDivUv / settings.probeRatio / kUvPerVolt;
    return {.zero = image.CodeCount() / 2.0,
            .offset = -inputVoltsPerDiv * settings.offsetDiv,
            .gain = inputVoltsPerDiv * kNominalRangeDivs / image.CodeCount(),
            .probeRatio = settings.probeRatio};
}
