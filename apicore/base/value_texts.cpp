#include "apicore/base/value_texts.h"

#include <charconv>
#include <cmath>
#include <span>

#include "common/text/unit_scale.h"

namespace {

constexpr int kScaledDecimals = 3;
constexpr int kPercentDecimals = 1;
constexpr double kTenthsAPercent = 10;

/// Zero has no prefix to pick: it is written in the unit itself, not in the smallest one ("0.000 V", not "0.000 uV").
QString ZeroOr(double value, const char* unit, int decimals, QString (*format)(double, int)) {
    return value == 0 ? FixedText(0, decimals, " ") + QLatin1String(unit) : format(value, decimals);
}

std::span<const UnitScale> UnitsOf(ValueKind kind) {
    switch (kind) {
    case ValueKind::Hertz: return FrequencyUnits();
    case ValueKind::Picoseconds: return kTimeUnits;
    case ValueKind::Microvolts: return VoltageUnits();
    default: return {};
    }
}

}  // namespace

QString FormatValueByKind(ValueKind kind, double value, int extraDecimals) {
    const int decimals = kScaledDecimals + extraDecimals;
    switch (kind) {
    case ValueKind::Hertz: return FormatFrequencyValue(value, decimals);
    case ValueKind::Picoseconds: return ZeroOr(value, "s", decimals, &FormatTimeValue);
    case ValueKind::Microvolts: return ZeroOr(value, "V", decimals, &FormatVoltageValue);
    case ValueKind::TenthsOfPercent: return FixedText(value / kTenthsAPercent, kPercentDecimals + extraDecimals, " %");
    }
    return QStringLiteral("<N/A>");
}

double ShownValueByKind(ValueKind kind, double value, int extraDecimals) {
    // Read back from the digits that the text writes, so that it rounds as the text does.
    const std::span<const UnitScale> units = UnitsOf(kind);
    const bool percent = kind == ValueKind::TenthsOfPercent;
    if (!percent && units.empty()) {
        return value;
    }
    const double factor = percent ? kTenthsAPercent : ScaleOf(value, units).factor;
    const int decimals = (percent ? kPercentDecimals : kScaledDecimals) + extraDecimals;
    const QByteArray digits = FixedText(value / factor, decimals).toLatin1();
    double shown = 0;
    std::from_chars(digits.constData(), digits.constData() + digits.size(), shown);
    return shown * factor;
}

QString FormatScaledPercent(double value, int decimals) {
    return FixedText(value / std::pow(10.0, decimals), decimals, " %");
}

QString FormatPercent(double ratio) {
    const double percent = ratio * 100;
    int decimals = 2;
    for (double scaled = std::abs(percent); scaled != 0 && scaled < 0.01; scaled *= 10) {
        ++decimals;
    }
    const QString text = QString::number(percent, 'f', decimals);
    return (text.endsWith('0') ? text.chopped(1) : text) + '%';
}

QString FormatSlewRate(double millivoltsPerMicrosecond) {
    const bool volts = millivoltsPerMicrosecond >= 1000;
    const double rate = volts ? millivoltsPerMicrosecond / 1000 : millivoltsPerMicrosecond;
    const double whole = std::trunc(rate);
    QString text = QString::number(whole, 'f', 0);
    if (rate != whole) {
        // Without the nudge a limit typed as 1.2 V/us, which is a hair less in binary, would show as 1.199.
        const double thousandths = std::min(std::trunc(std::abs(rate - whole) * 1000 + 1e-6), 999.0);
        text += QStringLiteral(".%1").arg(thousandths, 3, 'f', 0, '0');
    }
    return text + (volts ? "V/us" : "mV/us");
}
