#include "display/value_texts.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "common/text/value_format.h"

namespace {

constexpr const char* kVoltUnits[] = {"uV", "mV", "V", "kV"};
constexpr const char* kPowerLevelUnits[] = {"udBm", "mdBm", "dBm", "kdBm", "MdBm"};
constexpr const char* kVoltLevelUnits[] = {"dBuV", "dBmV", "dBV", "dBKV", "dBMV"};
/// The unit without a prefix, in each of the three.
constexpr size_t kPlainUnit = 2;
constexpr int kUnitStep = 1000;

constexpr const char* kControlNames[] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
                                         "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
                                         "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US",  "Space"};
constexpr uint64_t kAsciiDelete = 127;

QString AsciiName(uint64_t code) {
    if (code < std::size(kControlNames) || code == kAsciiDelete) {
        return QStringLiteral("<%1>").arg(QLatin1String(code == kAsciiDelete ? "DEL" : kControlNames[code]));
    }
    return QStringLiteral("'%1'").arg(QLatin1Char(static_cast<char>(code)));
}

QString Digits(uint64_t value, int bitCount, int bitsPerDigit) {
    return QString::number(value, 1 << bitsPerDigit)
        .toUpper()
        .rightJustified((bitCount + bitsPerDigit - 1) / bitsPerDigit, u'0');
}

QString WithUnit(const QString& number, const QString& unit, bool blank, bool perDivision) {
    return number + QLatin1String(blank ? " " : "") + unit + QLatin1String(perDivision ? "/" : "");
}

QString ScaledText(int64_t millionths, std::span<const char* const> units, bool blank, bool perDivision) {
    auto value = static_cast<double>(millionths);
    size_t unit = millionths == 0 ? kPlainUnit : 0;
    for (; std::abs(value) >= kUnitStep && unit + 1 < units.size(); ++unit) {
        value /= kUnitStep;
    }
    return WithUnit(TrimZeros(QString::number(value, 'f', 3)), QLatin1String(units[unit]), blank, perDivision);
}

}  // namespace

QString BusValueText(uint64_t value, int bitCount, LaBusFormat format) {
    bitCount = std::clamp(bitCount, 1, 64);
    const int unusedBits = 64 - bitCount;
    value = value << unusedBits >> unusedBits;
    switch (format) {
    case LaBusFormat::Bin: return Digits(value, bitCount, 1);
    case LaBusFormat::Oct: return Digits(value, bitCount, 3);
    case LaBusFormat::Dec: return QString::number(value);
    case LaBusFormat::ValueSigned: return QString::number(static_cast<int64_t>(value << unusedBits) >> unusedBits);
    case LaBusFormat::Ascii: return value <= kAsciiDelete ? AsciiName(value) : Digits(value, bitCount, 4);
    default: return Digits(value, bitCount, 4);
    }
}

QString FormatVoltsPerDiv(int64_t microvolts, bool blank, bool perDivision) {
    return ScaledText(microvolts, kVoltUnits, blank, perDivision);
}

QString FormatDbLevel(int64_t millionths, bool blank, bool perDivision, bool power) {
    return ScaledText(millionths, power ? kPowerLevelUnits : kVoltLevelUnits, blank, perDivision);
}

QString FormatDegrees(double degrees, bool blank, bool perDivision) {
    return WithUnit(QString::number(degrees, 'f', 2), QStringLiteral("°"), blank, perDivision);
}

QString VoltUnitStep(int64_t* value) {
    size_t unit = 0;
    for (; *value / kUnitStep != 0 && unit + 1 < std::size(kVoltUnits); ++unit) {
        *value /= kUnitStep;
    }
    return QLatin1String(kVoltUnits[unit]);
}

QString FormatChannelValue(double micros, bool current) {
    constexpr int kMillivoltStep = 1000;
    return current ? FormatCurrent(micros, 0, true) : FormatVoltage(micros, kMillivoltStep, true);
}
