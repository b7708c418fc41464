#include "common/text/unit_scale.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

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

namespace {

/// Its characters, then the suffix.
QString LatinText(std::string_view characters, std::string_view suffix) {
    QString text(static_cast<int>(characters.size() + suffix.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char each : characters) {
        *out++ = QLatin1Char(each);
    }
    for (const char each : suffix) {
        *out++ = QLatin1Char(each);
    }
    return text;
}

/// The fixed form of a value whose last digit is plain to see in its double product with 10^decimals: one that is not
/// so near halfway between two last digits that the product's rounding could move it across. Nothing for one that is.
std::optional<std::string_view> PlainFixed(double value, int decimals, std::span<char, 32> digits) {
    constexpr std::array<double, 7> kScales = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    constexpr std::array<uint64_t, 7> kWholeScales = {1, 10, 100, 1000, 10'000, 100'000, 1'000'000};
    // Below this every double is a multiple of 2^-1 or finer, and its whole part is exact.
    constexpr double kLargestScaled = 0x1p52;
    // Qt reads a negative number of decimals as its default, which the general path leaves to it.
    if (decimals < 0 || decimals >= std::ssize(kScales)) {
        return std::nullopt;
    }
    const double scaled = std::abs(value) * kScales[static_cast<size_t>(decimals)];
    if (!(scaled < kLargestScaled)) {
        return std::nullopt;
    }
    const double whole = std::floor(scaled);
    // Exact: the whole part is at least half of the product, or zero.
    const double fraction = scaled - whole;
    // The product is within half a unit in its last place of the exact one, which is within 2^-52 of it.
    if (std::abs(fraction - 0.5) <= scaled * 0x1p-51 + 0x1p-1074) {
        return std::nullopt;
    }
    const uint64_t units = static_cast<uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    const uint64_t scale = kWholeScales[static_cast<size_t>(decimals)];
    char* out = digits.data();
    // Qt writes negative zero without its sign, but keeps that of a negative value that rounds to zero.
    if (value < 0) {
        *out++ = '-';
    }
    out = std::to_chars(out, digits.data() + digits.size(), units / scale).ptr;
    if (decimals > 0) {
        *out++ = '.';
        uint64_t rest = units % scale;
        for (int place = decimals - 1; place >= 0; --place) {
            out[place] = static_cast<char>('0' + rest % 10);
            rest /= 10;
        }
        out += decimals;
    }
    return std::string_view(digits.data(), static_cast<size_t>(out - digits.data()));
}

}  // namespace

QString FixedText(double value, int decimals, std::string_view suffix) {
    std::array<char, 32> plain;
    if (const std::optional<std::string_view> text = PlainFixed(value, decimals, plain)) {
        return LatinText(*text, suffix);
    }
    // Within this the digits before the point are exact and the characters fit the buffer.
    constexpr double kPlainBelow = 1e15;
    constexpr int kMostDecimals = 20;
    const double magnitude = std::abs(value);
    // Qt writes a value halfway between two of its last digits rounded away from zero, where the standard conversion
    // rounds it to even. Such a value is an odd multiple of 2^-(decimals + 1): anything between two digits that is
    // a multiple of 5^decimals of that step is exactly halfway.
    const double halves = std::ldexp(magnitude, decimals + 1);
    const bool halfway = halves == std::floor(halves) && std::fmod(halves, 2.0) == 1.0;
    if (!(magnitude < kPlainBelow) || decimals < 0 || decimals > kMostDecimals || halfway) {
        return QString::number(value, 'f', decimals) + QLatin1String(suffix.data(), static_cast<int>(suffix.size()));
    }
    char digits[64];
    const std::to_chars_result written =
        std::to_chars(digits, digits + sizeof digits, value == 0 ? 0.0 : value, std::chars_format::fixed, decimals);
    return LatinText(std::string_view(digits, static_cast<size_t>(written.ptr - digits)), suffix);
}

UnitScale ScaleOf(double value, std::span<const UnitScale> units) {
    UnitScale chosen = units.front();
    for (const UnitScale& scale : units) {
        if (std::abs(value) < scale.factor) {
            break;
        }
        chosen = scale;
    }
    return chosen;
}

QString FormatScaled(double value, std::span<const UnitScale> units, int decimals) {
    const UnitScale chosen = ScaleOf(value, units);
    char suffix[8] = {' '};
    const size_t unitLength = std::min(std::strlen(chosen.unit), sizeof suffix - 1);
    std::memcpy(suffix + 1, chosen.unit, unitLength);
    return FixedText(value / chosen.factor, decimals, std::string_view(suffix, unitLength + 1));
}

QString FormatFrequencyValue(double hertz, int decimals) {
    return FormatScaled(hertz, kFrequencyUnits, decimals);
}

QString FormatTimeValue(double picoseconds, int decimals) {
    return FormatScaled(picoseconds, kTimeUnits, decimals);
}

QString FormatVoltageValue(double microvolts, int decimals) {
    return FormatScaled(microvolts, kVoltageUnits, decimals);
}

std::span<const UnitScale> FrequencyUnits() {
    return kFrequencyUnits;
}

std::span<const UnitScale> VoltageUnits() {
    return kVoltageUnits;
}
