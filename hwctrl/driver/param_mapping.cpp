#include "hwctrl/driver/param_mapping.h"

#include "common/panel/panel_types.h"
#include "hwctrl/driver/run_image.h"
#include "hwctrl/driver/trigger_mapping.h"
#include "hwctrl/hw_ids.h"

namespace {

constexpr quint32 kFirstServiceId = 0x62170000;
constexpr qint64 kMaxRecordLength = std::numeric_limits<qint32>::max();
constexpr qint64 kFullWidthLogicRate = 250'000'000;
constexpr double kOffsetTrimCentre = 8000;
constexpr double kOffsetTrimPerDiv = 2000;

bool SetSampleRate(UnitSettings& settings, qint64 rate) {
    if (rate <= 0 || rate > kPsPerSecond) {
        return false;
    }
    RegisterImage& image = settings.image;
    const qint64 adcRate = image.Traits().adcRate;
    const bool decimating = rate <= adcRate;
    settings.sampleRate = rate;
    image.Set(Reg::kDecimating, decimating);
    image.Set(Reg::kDecimation, decimating ? adcRate / rate - 1 : 0);
    image.Set(Reg::kLogicDecimation, image.Get(Reg::kDecimation));
    image.Set(Reg::kLogicRateExponent, rate / adcRate);
    return true;
}

void SetLogicSampleRate(UnitSettings& settings, qint64 rate) {
    if (rate <= 0) {
        return;
    }
    settings.laSampleRate = rate;
    int halvings = 0;
    while (rate >> halvings > kFullWidthLogicRate) {
        ++halvings;
    }
    settings.image.Set(Reg::kLogicRateExponent, halvings);
}

bool SetAdcBits(RegisterImage& image, qint64 bits) {
    const auto found = std::ranges::find(kResolutions, bits, &ResolutionTraits::bits);
    if (found == kResolutions.end()) {
        return false;
    }
    image.Set(Reg::kResolution, found - kResolutions.begin());
    return true;
}

void SetModeFlags(UnitSettings& settings, qint64 flags) {
    RegisterImage& image = settings.image;
    const bool segmented = (flags & HwModeFlag::kSegmented) == HwModeFlag::kSegmented;
    const bool roll = !segmented && (flags & HwModeFlag::kRoll);
    const bool hurMode = flags & HwModeFlag::kHighUpdateRate;
    settings.imageChoiceChanged |=
        roll != image.IsSet(Reg::kRoll) || segmented != image.IsSet(Reg::kSegmented) || hurMode != settings.hurMode;
    image.Set(Reg::kSegmented, segmented);
    image.Set(Reg::kRoll, roll);
    image.Set(Reg::kStreaming, !segmented && (flags & HwModeFlag::kSegmented));
    settings.externalClock = flags & HwModeFlag::kExternalClock;
    settings.hurMode = hurMode;
}

/// All units of a stack must interleave alike, so a unit with fewer channels on than the busiest one adds some.
void SetChannelLoad(RegisterImage& image, qint64 load) {
    if (load == 2) {
        image.Set(Reg::kChannelMask, WithNextChannel(image.ChannelMask()));
    } else if (load == 3 || load == 4) {
        image.Set(Reg::kChannelMask, Reg::kAllChannels);
    }
}

void SetLogicOn(UnitSettings& settings, bool on) {
    settings.reloadImage |= on != settings.image.IsSet(Reg::kLogicOn);
    settings.image.Set(Reg::kLogicOn, on);
    settings.image.Set(Reg::kLogicOff, !on);
    settings.image.SetAllBits(Reg::kLogicGroupsOn);
}

void SetHorzPosition(UnitSettings& settings, qint64 positionPs) {
    const qint64 halfRecordPs = Truncate(0.5 * settings.SamplePeriodPs() * settings.recordLength);
    settings.horzPositionPs = std::clamp(positionPs, kMinHorzPositionPs, halfRecordPs);
}

void SetTrigCoupling(RegisterImage& image, TrigCoupling coupling) {
    image.Set(Reg::kTriggerFilter, coupling == TrigCoupling::HfReject   ? Reg::kRejectHighFrequencies
                                   : coupling == TrigCoupling::LfReject ? Reg::kRejectLowFrequencies
                                                                        : Reg::kNoFilter);
    image.Set(Reg::kTriggerHysteresis, Reg::kNormalHysteresis * (coupling == TrigCoupling::NoiseReject ? 2 : 1));
}

bool SetBandwidth(RegisterImage& image, int channel, BandwidthLimit limit) {
    if (limit < BandwidthLimit::Full || limit > BandwidthLimit::Mhz20) {
        return false;
    }
    image.Set(Reg::Limit100MHz(channel), limit == BandwidthLimit::Mhz100);
    image.Set(Reg::Limit20MHz(channel), limit == BandwidthLimit::Mhz20);
    return true;
}

bool SetVoltDiv(UnitSettings& settings, int channel, qint64 voltDivUv) {
    const int step = FindVoltDivStep(voltDivUv, settings.channels[channel].probeRatio);
    if (step < 0) {
        return false;
    }
    settings.image.Set(Reg::GainCode(channel), kVoltDivSteps[step].gainCode);
    settings.image.Set(Reg::Attenuator(channel), kVoltDivSteps[step].attenuatorCode);
    settings.channels[channel].voltDivUv = voltDivUv;
    return true;
}

void SetOffsetVolts(UnitSettings& settings, const UnitCalibration& calibration, int channel, qint64 offsetUv) {
    ChannelSettings& input = settings.channels[channel];
    input.offsetDiv = (input.offsetTrim - kOffsetTrimCentre) / kOffsetTrimPerDiv;
    settings.offsetByVolts = true;
    const double divisions = static_cast<double>(offsetUv) / input.InputVoltDivUv() + input.offsetDiv;
    settings.image.Set(Reg::OffsetCode(channel), calibration.OffsetCode(settings, channel, divisions));
}

bool ApplyInteger(UnitSettings& settings, const UnitCalibration& calibration, ParamId id, qint64 value) {
    RegisterImage& image = settings.image;
    switch (id.parameter) {
    case HwParam::kSampleRate: return SetSampleRate(settings, value);
    case HwParam::kRecordLength: settings.recordLength = std::clamp<qint64>(value, 0, kMaxRecordLength); return true;
    case HwParam::kTimeDiv: settings.timeDivPs = value; return true;
    case HwParam::kAcqMode:
        settings.acqMode = static_cast<quint32>(value);
        image.Set(Reg::kPeakDetect, static_cast<AcqMode>(value) == AcqMode::PeakDetect ? Reg::kAllChannels : 0);
        return true;
    case HwParam::kAdcBits: return SetAdcBits(image, value);
    case HwParam::kExternalClock: settings.externalClock = value != 0; return false;
    case HwParam::kModeFlags: SetModeFlags(settings, value); return false;
    case HwParam::kChannelLoad: SetChannelLoad(image, value); return false;
    case HwParam::kLogicOn: SetLogicOn(settings, value != 0); return false;
    case HwParam::kLogicSampleRate: SetLogicSampleRate(settings, value); return false;
    case HwParam::kLogicPodOption: image.Set(Reg::kLogicPodOption, value != 0); return false;
    case HwParam::kTrigSweep: {
        const auto sweep = static_cast<TrigSweep>(value);
        image.Set(Reg::kWaitForTrigger, sweep == TrigSweep::Normal || sweep == TrigSweep::Single);
        return true;
    }
    case HwParam::kTrigHoldoff: image.Set(Reg::kHoldoff, value / (kPsPerSecond / image.Traits().adcRate)); return true;
    case HwParam::kHorzPosition: SetHorzPosition(settings, value); return true;
    case HwParam::kTrigCoupling: SetTrigCoupling(image, static_cast<TrigCoupling>(value)); return true;
    case HwParam::kCoupling: image.Set(Reg::DcCoupled(id.channel), value == 0); return true;
    case HwParam::kBandwidth: return SetBandwidth(image, id.channel, static_cast<BandwidthLimit>(value));
    case HwParam::kChannelOn: image.Set(Reg::ChannelOn(id.channel), value != 0); return true;
    case HwParam::kVoltDiv: return SetVoltDiv(settings, id.channel, value);
    case HwParam::kOffsetVolts: SetOffsetVolts(settings, calibration, id.channel, value); return true;
    case HwParam::kOffsetTrim: settings.channels[id.channel].offsetTrim = value; return true;
    default: return false;
    }
}

bool ApplyReal(UnitSettings& settings, const UnitCalibration& calibration, ParamId id, double value) {
    ChannelSettings& input = settings.channels[id.channel];
    if (id.parameter == HwParam::kProbeRatio && IsProbeRatio(value)) {
        input.probeRatio = value;
        return true;
    }
    if (id.parameter == HwParam::kOffsetDiv && std::isfinite(value)) {
        input.offsetDiv = value;
        settings.image.Set(Reg::OffsetCode(id.channel), calibration.OffsetCode(settings, id.channel, value));
        return true;
    }
    return false;
}

}  // namespace

ParamId::ParamId(quint32 id)
    : parameter(id >= kFirstServiceId ? id : id & 0xFFFF),
      channel(static_cast<int>(id >> 16) & (kChannelsPerUnit - 1)) {}

bool ApplyParam(UnitSettings& settings, const UnitCalibration& calibration, ParamId id, const HwValue& value) {
    if (id.parameter == HwParam::kNoEffect) {
        return true;
    }
    if (const auto* integer = std::get_if<qint64>(&value)) {
        const bool wantsReal = id.parameter == HwParam::kProbeRatio || id.parameter == HwParam::kOffsetDiv;
        return wantsReal ? ApplyReal(settings, calibration, id, static_cast<double>(*integer))
                         : ApplyInteger(settings, calibration, id, *integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return ApplyReal(settings, calibration, id, *real);
    }
    if (const auto* trigger = std::get_if<const TrigParam*>(&value);
        trigger && *trigger && id.parameter == HwParam::kTrigger) {
        MapTrigger(settings, calibration, **trigger);
    }
    return false;
}
