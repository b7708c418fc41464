#include "common/analysis/meas_types.h"

namespace {

using enum MeasType;

constexpr MeasTypeInfo kMeasTypes[kMeasTypeCount] = {
    {Frequency, "Frequency", "Frequency", MeasUnit::Frequency, "Freq.png"},
    {Period, "Period", "Period", MeasUnit::Time, "Period.png"},
    {VMax, "VMax", "VMax", MeasUnit::Level, "VMax.png"},
    {VMin, "VMin", "VMin", MeasUnit::Level, "VMin.png"},
    {VHigh, "VHigh", "VHigh", MeasUnit::Level, "VHigh.png"},
    {VLow, "VLow", "VLow", MeasUnit::Level, "VLow.png"},
    {Vpp, "Vp-p", "Vp-p", MeasUnit::Level, "Vpp.png"},
    {VAmplitude, "VAmplitude", "VAmplitude", MeasUnit::Level, "VAmp.png"},
    {VMid, "VMid", "VMid", MeasUnit::Level, "VMid.png"},
    {VMean, "VMean", "VMean", MeasUnit::Level, "VMean.png"},
    {Vrms, "Vrms", "VRMS", MeasUnit::Level, "Vrms.png"},
    {HighDuty, "High Duty", "High Duty", MeasUnit::Percent, "PDuty.png"},
    {LowDuty, "Low Duty", "Low Duty", MeasUnit::Percent, "NDuty.png"},
    {HighPeriod, "High Period", "High Period", MeasUnit::Time, "PWidth.png"},
    {LowPeriod, "Low Period", "Low Period", MeasUnit::Time, "NWidth.png"},
    {RiseTime, "Rise Time", "Rise Time", MeasUnit::Time, "RiseTime.png"},
    {FallTime, "Fall Time", "Fall Time", MeasUnit::Time, "FallTime.png"},
    {PositiveOvershoot, "+Overshoot", "Positive Overshoot", MeasUnit::Percent, "POvershoot.png"},
    {NegativeOvershoot, "-Overshoot", "Negative Overshoot", MeasUnit::Percent, "NOvershoot.png"},
    {CycleVrms, "Cycle Vrms", "Cycle VRMS", MeasUnit::Level, "Vrms.png"},
    {CycleVMean, "Cycle VMean", "Cycle VMean", MeasUnit::Level, "VMean.png"},
    {Delay, "Delay", "Delay", MeasUnit::Time, "EdgeDelay.png"},
    {RisePreshoot, "Rise Preshoot", "Rise Preshoot", MeasUnit::Percent, "RPreshoot.png"},
    {FallPreshoot, "Fall Preshoot", "Fall Preshoot", MeasUnit::Percent, "FPreshoot.png"},
    {Phase, "Phase", "Phase", MeasUnit::Degrees, "Phase.png"},
    {EdgeCount, "Edge Count", "Edge Count", MeasUnit::Count, "FallCount.png"},
    {HighPulseCount, "Pulse High Count", "High Pulse Count", MeasUnit::Count, "PPulseCount.png"},
    {LowPulseCount, "Pulse Low Count", "Low Pulse Count", MeasUnit::Count, "NPulseCount.png"},
    {SlewRate, "Slew Rate", "Slew Rate", MeasUnit::SlewRate, "SlewRate.png"},
};

static_assert([] {
    for (int i = 0; i < kMeasTypeCount; ++i) {
        if (kMeasTypes[i].type != static_cast<MeasType>(i)) {
            return false;
        }
    }
    return true;
}());

constexpr QuickMeasurement kQuickTime[] = {
    {Frequency, "Frequency"},       {Period, "Period"},
    {HighDuty, "High Duty"},        {LowDuty, "Low Duty"},
    {HighPeriod, "Positive Width"}, {LowPeriod, "Negative Width"},
    {RiseTime, "Rise Time"},        {FallTime, "Fall Time"},
};

constexpr QuickMeasurement kQuickVoltage[] = {
    {VMax, "V Max"},
    {VMin, "V Min"},
    {VHigh, "V High"},
    {VLow, "V Low"},
    {Vpp, "V p-p"},
    {VAmplitude, "V Amplitude"},
    {VMid, "V Mid"},
    {VMean, "V Mean"},
    {Vrms, "V Rms"},
    {PositiveOvershoot, "Positive Overshoot"},
    {NegativeOvershoot, "Negative Overshoot"},
    {RisePreshoot, "Rise Preshoot"},
    {FallPreshoot, "Fall Preshoot"},
};

}  // namespace

std::span<const MeasTypeInfo, kMeasTypeCount> MeasTypes() {
    return kMeasTypes;
}

const MeasTypeInfo* FindMeasType(MeasType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < kMeasTypeCount ? &kMeasTypes[index] : nullptr;
}

QString MeasShortName(MeasType type) {
    const MeasTypeInfo* info = FindMeasType(type);
    return info ? info->shortName : QString();
}

QString MeasLongName(MeasType type) {
    const MeasTypeInfo* info = FindMeasType(type);
    return info ? info->longName : QString();
}

QString MeasPicturePath(MeasType type) {
    const MeasTypeInfo* info = FindMeasType(type);
    return info ? QStringLiteral(":/Measure/res/Measure/") + info->picture : QString();
}

MeasUnit MeasUnitOf(MeasType type) {
    const MeasTypeInfo* info = FindMeasType(type);
    return info ? info->unit : MeasUnit::Count;
}

std::span<const QuickMeasurement> QuickTimeMeasurements() {
    return kQuickTime;
}

std::span<const QuickMeasurement> QuickVoltageMeasurements() {
    return kQuickVoltage;
}
