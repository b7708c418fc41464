#include "hwctrl/driver/run_image.h"

#include <bit>
#include <limits>

#include "hwctrl/driver/block_format.h"

namespace {

constexpr qint64 kAutoClockRate = 250'000'000;
constexpr quint32 kAutoTimeoutClocks = 25'000'000;
constexpr int kAutoWindowRecords = 10;
constexpr quint32 kRezeroingAutoClocks = 0x5000;
constexpr quint32 kMeasuringAutoClocks = 0x10000;
constexpr quint32 kOffsetByVoltsAutoClocks = 10'000'000;

/// At 8 bits without logic the ADCs can serve any one or two channels, but at twice their rate they work in pairs.
unsigned NarrowChannelMask(unsigned mask, qint64 rateMultiple, bool hurMode) {
    const int count = std::popcount(mask);
    if (count == 3 || (hurMode && count != 0 && rateMultiple <= 1)) {
        return Reg::kAllChannels;
    }
    if (count == 1 && rateMultiple == 2) {
        return mask == 0b0001 ? 0b0011 : mask | 0b0001;
    }
    return mask;
}

unsigned WantedChannelMask(const UnitSettings& settings) {
    const RegisterImage& image = settings.image;
    const unsigned mask = image.ChannelMask();
    const qint64 adcRate = image.Traits().adcRate;
    if (image.IsSet(Reg::kForceOneChannel)) {
        return 0b0001;
    }
    if (image.IsSet(Reg::kForceAllChannels)) {
        return Reg::kAllChannels;
    }
    if (!image.IsWide() && !image.IsSet(Reg::kLogicOn)) {
        return NarrowChannelMask(mask, settings.sampleRate / adcRate, settings.hurMode);
    }
    if (image.IsSet(Reg::kRoll)) {
        return std::popcount(mask) == 3 ? Reg::kAllChannels : mask;
    }
    if (settings.sampleRate <= adcRate) {
        return Reg::kAllChannels;
    }
    return settings.sampleRate <= 2 * adcRate ? WithNextChannel(mask) : mask;
}

unsigned RunChannelMask(const UnitSettings& settings) {
    unsigned mask = WantedChannelMask(settings);
    while (std::popcount(mask) > MaxChannelCount(settings.image, settings.sampleRate)) {
        mask &= ~std::bit_floor(mask);
    }
    return mask != 0 ? mask : 0b0001;
}

void SetAutoTrigger(RegisterImage& image, const UnitSettings& settings) {
    const auto setBoth = [&image](quint32 clocks) {
        image.Set(Reg::kAutoWindow, clocks);
        image.Set(Reg::kAutoTimeout, clocks);
    };
    if (settings.calibrationMode == CalibrationMode::Rezeroing) {
        setBoth(kRezeroingAutoClocks);
    } else if (settings.calibrationMode == CalibrationMode::Measuring) {
        setBoth(kMeasuringAutoClocks);
    } else if (settings.offsetByVolts) {
        setBoth(kOffsetByVoltsAutoClocks);
    } else if (!image.IsSet(Reg::kWaitForTrigger)) {
        const double recordPs = std::trunc(double{kPsPerSecond} / settings.sampleRate * settings.recordLength);
        const qint64 clockPs = kPsPerSecond / std::max(settings.sampleRate, kAutoClockRate);
        const qint64 clocks = Truncate(kAutoWindowRecords * recordPs / clockPs);
        image.Set(Reg::kAutoWindow, std::min<qint64>(clocks, std::numeric_limits<quint32>::max()));
        image.Set(Reg::kAutoTimeout, kAutoTimeoutClocks);
    }
}

/// The trigger can move to the record's left end; whatever lies beyond that is a delay before the record. Followers
/// get that delay with the first unit's trigger.
void SetTriggerPlace(RegisterImage& image, const UnitSettings& settings) {
    const qint64 periodPs = settings.SamplePeriodPs();
    const qint64 samples = settings.horzPositionPs / periodPs;
    const qint64 insideRecord = std::max(samples, -(settings.recordLength / 2));
    const qint64 delayPs = settings.IsFollower() ? 0 : (insideRecord - samples) * periodPs;
    image.Set(Reg::kTriggerPosition, insideRecord * BytesPerSampleTime(image));
    image.Set(Reg::kTriggerDelay, delayPs / image.Traits().delayTickPs);
}

quint32 TriggerZeroLevel(const UnitSettings& settings, const UnitCalibration& calibration) {
    const auto source = static_cast<int>(settings.image.Get(Reg::TriggerSource(0)));
    return source >= kChannelsPerUnit ? 0 : calibration.LevelCode(settings, source, 0) + Reg::kMidScale;
}

}  // namespace

unsigned WithNextChannel(unsigned channelMask) {
    if (!std::has_single_bit(channelMask)) {
        return channelMask;
    }
    return (channelMask | channelMask << 1 | channelMask >> (kChannelsPerUnit - 1)) & Reg::kAllChannels;
}

RegisterImage BuildRunImage(const UnitSettings& settings, const UnitCalibration& calibration) {
    RegisterImage image = settings.image;
    const bool clockedFromOutside = settings.IsFollower() || settings.externalClock;
    image.Set(Reg::kExternalClock, clockedFromOutside);
    image.Set(Reg::kExternalStart, clockedFromOutside);
    image.Set(Reg::kChannelMask, RunChannelMask(settings));
    image.Set(Reg::kDepthExponent, DepthExponent(image, settings.recordLength, settings.sampleRate));
    image.Set(Reg::kLaneTrim, settings.tempCompEnabled ? calibration.LaneTrim(image) : 0);
    image.Set(Reg::kTriggerZeroLevel, TriggerZeroLevel(settings, calibration));
    if (settings.calibrationMode == CalibrationMode::Off) {
        image.Set(Reg::kCalibrationReference, false);
    }
    SetAutoTrigger(image, settings);
    SetTriggerPlace(image, settings);
    return image;
}
