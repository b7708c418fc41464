#include "common/text/value_format.h"

#include <cmath>
#include <span>

namespace {

constexpr double kPrefixStep = 1000;

/// Divides by 1000 until the value is below that, at most `maxSteps` times, and says how often.
int ScaleDown(double& value, int maxSteps) {
    int steps = 0;
    for (; std::abs(value) >= kPrefixStep && steps < maxSteps; ++steps) {
        value /= kPrefixStep;
    }
    return steps;
}

QString WholeText(double magnitude) {
    return QString::number(magnitude, 'f', 0);
}

/// A whole number has no decimals, whatever is asked for.
QString NumberText(double value, int decimals) {
    double whole = std::trunc(std::abs(value));
    const double fraction = std::abs(value) - whole;
    if (decimals <= 0 || !(fraction > 0)) {
        return (value <= -1 ? "-" : "") + WholeText(whole);
    }
    const double scale = std::pow(10, decimals);
    double digits = std::floor(fraction * scale + 0.5);
    if (digits >= scale) {
        whole += 1;
        digits = 0;
    }
    return (value < 0 ? "-" : "") + WholeText(whole) + '.' + WholeText(digits).rightJustified(decimals, '0');
}

/// `value` is in the first of `units`.
QString WithFittingUnit(double value, int decimals, const char* separator, std::span<const char* const> units) {
    const int unit = ScaleDown(value, static_cast<int>(units.size()) - 1);
    return TrimZeros(QString::number(value, 'f', decimals)) + separator + units[unit];
}

double RoundToStep(double value, int step) {
    if (step <= 0) {
        return value;
    }
    const int half = step / 2;
    // Adding zero turns a negative zero into a plain one.
    return step * std::trunc((value < 0 ? value - half : value + half) / step) + 0.0;
}

}  // namespace

QString TrimZeros(QString number) {
    if (number.contains('.')) {
        while (number.endsWith('0')) {
            number.chop(1);
        }
        if (number.endsWith('.')) {
            number.chop(1);
        }
    }
    return number;
}

QString FormatPrefixedValue(double value, int decimals, int prefix, int stopPrefix, bool trimZeros, double minimum,
                            double maximum) {
    if (value < minimum) {
        return "< " + FormatPrefixedValue(minimum, decimals, prefix, stopPrefix, true);
    }
    if (value > maximum) {
        return "> " + FormatPrefixedValue(maximum, decimals, prefix, stopPrefix, true);
    }
    if (value == 0) {
        prefix = kNoPrefix;
    }
    const int lastPrefix = stopPrefix >= prefix && stopPrefix < kTera ? stopPrefix : kTera;
    prefix += ScaleDown(value, lastPrefix - prefix);
    const QString number = NumberText(value, decimals);
    return (trimZeros ? TrimZeros(number) : number) + ' ' + SiPrefixText(prefix);
}

QString FormatSiValue(double value, int prefix, int decimals, bool trimZeros, double minimum) {
    return FormatPrefixedValue(value, decimals, prefix, kNoStopPrefix, trimZeros, minimum);
}

QString FormatSamples(double value, int decimals, int prefix, int stopPrefix) {
    return FormatPrefixedValue(value, decimals, prefix, stopPrefix, true, 0) + 'S';
}

QString FormatSampleRate(double value, int decimals, int prefix, int stopPrefix, double minimum) {
    return FormatPrefixedValue(value, decimals, prefix, stopPrefix, true, minimum) + UnitName(UnitCode::SampleRate);
}

QString FormatTime(double picoseconds, int decimals, bool trimZeros) {
    return FormatSiValue(picoseconds, kPico, decimals, trimZeros) + UnitName(UnitCode::Time);
}

QString FormatFrequency(double hertz, int decimals, double minimum) {
    return FormatSiValue(hertz, kNoPrefix, decimals, true, minimum) + UnitName(UnitCode::Frequency);
}

QString FormatVoltage(double microvolts, int step, bool blank) {
    static constexpr const char* kUnits[] = {"uV", "mV", "V", "kV"};
    const double rounded = RoundToStep(microvolts, step);
    if (rounded == 0) {
        return blank ? "0 V" : "0V";
    }
    return WithFittingUnit(rounded, 3, blank ? " " : "", kUnits);
}

QString FormatCurrent(double microamperes, int step, bool blank) {
    static constexpr const char* kUnits[] = {"uA", "mA", "A", "kA"};
    return WithFittingUnit(RoundToStep(microamperes, step), 3, blank ? " " : "", kUnits);
}

QString FormatProbeRatioPerAmp(double millivoltsPerAmpere) {
    static constexpr const char* kUnits[] = {"uV/A", "mV/A", "V/A", "kV/A"};
    // Below 1 mV/A, negative ratios too, the text stays in microvolts.
    if (millivoltsPerAmpere < 1) {
        return TrimZeros(QString::number(millivoltsPerAmpere * kPrefixStep, 'f', 3)) + kUnits[0];
    }
    return WithFittingUnit(millivoltsPerAmpere, 3, "", std::span(kUnits).subspan(1));
}

QString FormatHz(int64_t millihertz, int decimals) {
    static constexpr const char* kUnits[] = {"mHz", "Hz", "kHz", "MHz", "GHz"};
    return millihertz <= 0 ? "0Hz" : WithFittingUnit(static_cast<double>(millihertz), decimals, "", kUnits);
}

QString FormatByteSize(double bytes, int decimals) {
    static constexpr const char* kUnits[] = {"B", "KB", "MB", "GB", "TB"};
    const int unit = ScaleDown(bytes, std::size(kUnits) - 1);
    if (unit == 0 || bytes < 0) {
        return "< 1 KB";
    }
    QString number = NumberText(bytes, decimals);
    // A fraction that rounds up to the next whole number is left out.
    const QString whole = number.section('.', 0, 0);
    return (whole == NumberText(bytes, 0) ? number : whole) + ' ' + kUnits[unit];
}

QString UnitName(UnitCode code) {
    switch (code) {
    case UnitCode::BitRate: return "bps";
    case UnitCode::SampleRate: return "S/s";
    case UnitCode::Frequency: return "Hz";
    case UnitCode::Time:
    case UnitCode::Seconds: return "s";
    case UnitCode::Points: return "pts";
    case UnitCode::Current: return "A";
    }
    return {};
}
