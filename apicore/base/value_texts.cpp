#include "apicore/base/value_texts.h"

#include <cmath>

#include "common/text/unit_scale.h"

namespace {

/// Zero has no prefix to pick: it is written in the unit itself, not in the smallest one ("0.000 V", not "0.000 uV").
QString ZeroOr(double value, const char* unit, QString (*format)(double)) {
    return value == 0 ? QStringLiteral("0.000 ") + QLatin1String(unit) : format(value);
}

}  // namespace

QString FormatValueByKind(ValueKind kind, double value) {
    switch (kind) {
    case ValueKind::Hertz: return FormatFrequencyValue(value);
    case ValueKind::Picoseconds: return ZeroOr(value, "s", &FormatTimeValue);
    case ValueKind::Microvolts: return ZeroOr(value, "V", &FormatVoltageValue);
    case ValueKind::TenthsOfPercent: return FormatScaledPercent(value, 1);
    }
    return QStringLiteral("<N/A>");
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
