#include "common/text/value_parse.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace {

bool HasPrefix(const QString& text, int prefix) {
    return text.contains(SiPrefixText(prefix), Qt::CaseInsensitive) ||
           (prefix == kMicro && text.contains('u', Qt::CaseInsensitive));
}

int PrefixOf(const QString& text, int smallest) {
    for (int prefix = std::max<int>(smallest, kPico); prefix <= kTera; ++prefix) {
        if (prefix != kNoPrefix && HasPrefix(text, prefix)) {
            return prefix;
        }
    }
    return std::max<int>(smallest, kNoPrefix);
}

std::optional<double> LeadingNumber(const QString& text) {
    const QByteArray bytes = text.trimmed().toLatin1();
    const char* first = bytes.begin();
    const bool negative = first != bytes.end() && *first == '-';
    if (first != bytes.end() && (*first == '+' || *first == '-')) {
        ++first;
    }
    // As the C library reads numbers, "0x" starts a hexadecimal one.
    const bool hex = bytes.end() - first > 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X') &&
                     (std::isxdigit(static_cast<unsigned char>(first[2])) || first[2] == '.');
    double value = 0;
    if (first == bytes.end() || *first == '-' ||
        std::from_chars(hex ? first + 2 : first, bytes.end(), value,
                        hex ? std::chars_format::hex : std::chars_format::general)
                .ec != std::errc() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

}  // namespace

double ParseLeadingNumber(const QString& text) {
    return LeadingNumber(text).value_or(0);
}

bool StartsWithNumber(const QString& text) {
    return LeadingNumber(text).has_value();
}

double ParseSiValue(const QString& text, int prefix) {
    return ParseLeadingNumber(text) * std::pow(1000.0, PrefixOf(text, prefix) - prefix);
}

int64_t ParsePicoValue(const QString& text) {
    return RoundToInt64(ParseSiValue(text, kPico));
}

double ParseMicroValue(const QString& text) {
    return ParseSiValue(text, kMicro);
}

int64_t ParseUnitValue(const QString& text) {
    return RoundToInt64(ParseSiValue(text, kNoPrefix));
}

int64_t ParseBitRate(const QString& text) {
    static constexpr std::pair<const char*, double> kUnits[] = {{"KB", 1e3}, {"MB", 1e6}, {"GB", 1e9}};
    const int bitsPerCount = text.endsWith('B') ? 8 : 1;
    for (const auto& [unit, factor] : kUnits) {
        if (text.endsWith(unit, Qt::CaseInsensitive)) {
            return RoundToInt64(std::trunc(ParseLeadingNumber(text)) * factor * bitsPerCount);
        }
    }
    return 0;
}

int64_t RoundToInt64(double value) {
    constexpr double kBeyondLargest = 0x1p63;
    if (std::abs(value) >= kBeyondLargest) {
        return value > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return std::isnan(value) ? 0 : std::llround(value);
}
