#include "common/text/unit_scale.h"

#include <cmath>

namespace {

constexpr UnitScale kFrequencyUnits[] = {{"Hz", 1}, {"KHz", 1e3}, {"MHz", 1e6}, {"GHz", 1e9}};
constexpr UnitScale kVoltageUnits[] = {{"uV", 1}, {"mV", 1e3}, {"V", 1e6}, {"kV", 1e9}};

}  // namespace

std::optional<double> ParseScaled(const QString& text, std::span<const UnitScale> units,
                                  Qt::CaseSensitivity sensitivity) {
    QString number = text.simplified();
    double factor = 1;
    for (const UnitScale& scale : units) {
        const QLatin1String unit(scale.unit);
        if (number.endsWith(unit, sensitivity)) {
            number.chop(unit.size());
            factor = scale.factor;
            break;
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok) * factor;
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

QString FormatScaled(double value, std::span<const UnitScale> units) {
    UnitScale chosen = units.front();
    for (const UnitScale& scale : units) {
        if (std::abs(value) < scale.factor) {
            break;
        }
        chosen = scale;
    }
    return QString::number(value / chosen.factor, 'f', 3) + ' ' + QLatin1String(chosen.unit);
}

QString FormatFrequencyValue(double hertz) {
    return FormatScaled(hertz, kFrequencyUnits);
}

QString FormatTimeValue(double picoseconds) {
    return FormatScaled(picoseconds, kTimeUnits);
}

QString FormatVoltageValue(double microvolts) {
    return FormatScaled(microvolts, kVoltageUnits);
}
