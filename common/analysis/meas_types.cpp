#include "common/analysis/meas_types.h"

#include <QCoreApplication>

namespace {

using enum MeasType;

constexpr MeasTypeInfo kMeasTypes[kMeasTypeCount] = {
    {Frequency, "Frequency", QT_TRANSLATE_NOOP("OvMeasSettings", "Frequency"), MeasUnit::Frequency, "Freq.png"},
    {Period, "Period", QT_TRANSLATE_NOOP("OvMeasSettings", "Period"), MeasUnit::Time, "Period.png"},
    {VMax, "VMax", QT_TRANSLATE_NOOP("OvMeasSettings", "VMax"), MeasUnit::Level, "VMax.png"},
    {VMin, "VMin", QT_TRANSLATE_NOOP("OvMeasSettings", "VMin"), MeasUnit::Level, "VMin.png"},
    {VHigh, "VHigh", QT_TRANSLATE_NOOP("OvMeasSettings", "VHigh"), MeasUnit::Level, "VHigh.png"},
    {VLow, "VLow", QT_TRANSLATE_NOOP("OvMeasSettings", "VLow"), MeasUnit::Level, "VLow.png"},
    {Vpp, "Vp-p", QT_TRANSLATE_NOOP("OvMeasSettings", "Vp-p"), MeasUnit::Level, "Vpp.png"},
    {VAmplitude, "VAmplitude", QT_TRANSLATE_NOOP("OvMeasSettings", "VAmplitude"), MeasUnit::Level, "VAmp.png"},
    {VMid, "VMid", QT_TRANSLATE_NOOP("OvMeasSettings", "VMid"), MeasUnit::Level, "VMid.png"},
    {VMean, "VMean", QT_TRANSLATE_NOOP("OvMeasSettings", "VMean"), MeasUnit::Level, "VMean.png"},
    {Vrms, "Vrms", QT_TRANSLATE_NOOP("OvMeasSettings", "VRMS"), MeasUnit::Level, "Vrms.png"},
    {HighDuty, "High Duty", QT_TRANSLATE_NOOP("OvMeasSettings", "High Duty"), MeasUnit::Percent, "PDuty.png"},
    {LowDuty, "Low Duty", QT_TRANSLATE_NOOP("OvMeasSettings", "Low Duty"), MeasUnit::Percent, "NDuty.png"},
    {HighPeriod, "High Period", QT_TRANSLATE_NOOP("OvMeasSettings", "High Period"), MeasUnit::Time, "PWidth.png"},
    {LowPeriod, "Low Period", QT_TRANSLATE_NOOP("OvMeasSettings", "Low Period"), MeasUnit::Time, "NWidth.png"},
    {RiseTime, "Rise Time", QT_TRANSLATE_NOOP("OvMeasSettings", "Rise Time"), MeasUnit::Time, "RiseTime.png"},
    {FallTime, "Fall Time", QT_TRANSLATE_NOOP("OvMeasSettings", "Fall Time"), MeasUnit::Time, "FallTime.png"},
    {PositiveOvershoot, "+Overshoot", QT_TRANSLATE_NOOP("OvMeasSettings", "Positive Overshoot"), MeasUnit::Percent,
     "POvershoot.png"},
    {NegativeOvershoot, "-Overshoot", QT_TRANSLATE_NOOP("OvMeasSettings", "Negative Overshoot"), MeasUnit::Percent,
     "NOvershoot.png"},
    {CycleVrms, "Cycle Vrms", QT_TRANSLATE_NOOP("OvMeasSettings", "Cycle VRMS"), MeasUnit::Level, "Vrms.png"},
    {CycleVMean, "Cycle VMean", QT_TRANSLATE_NOOP("OvMeasSettings", "Cycle VMean"), MeasUnit::Level, "VMean.png"},
    {Delay, "Delay", QT_TRANSLATE_NOOP("OvMeasSettings", "Delay"), MeasUnit::Time, "EdgeDelay.png"},
    {RisePreshoot, "Rise Preshoot", QT_TRANSLATE_NOOP("OvMeasSettings", "Rise Preshoot"), MeasUnit::Percent,
     "RPreshoot.png"},
    {FallPreshoot, "Fall Preshoot", QT_TRANSLATE_NOOP("OvMeasSettings", "Fall Preshoot"), MeasUnit::Percent,
     "FPreshoot.png"},
    {Phase, "Phase", QT_TRANSLATE_NOOP("OvMeasSettings", "Phase"), MeasUnit::Degrees, "Phase.png"},
    {EdgeCount, "Edge Count", QT_TRANSLATE_NOOP("OvMeasSettings", "Edge Count"), MeasUnit::Count, "FallCount.png"},
    {HighPulseCount, "Pulse High Count", QT_TRANSLATE_NOOP("OvMeasSettings", "High Pulse Count"), MeasUnit::Count,
     "PPulseCount.png"},
    {LowPulseCount, "Pulse Low Count", QT_TRANSLATE_NOOP("OvMeasSettings", "Low Pulse Count"), MeasUnit::Count,
     "NPulseCount.png"},
    {SlewRate, "Slew Rate", QT_TRANSLATE_NOOP("OvMeasSettings", "Slew Rate"), MeasUnit::SlewRate, "SlewRate.png"},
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

QString MeasShownName(MeasType type) {
    const MeasTypeInfo* info = FindMeasType(type);
    return info ? QCoreApplication::translate("OvMeasSettings", info->longName) : QString();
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
