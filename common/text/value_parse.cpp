#include "common/text/value_parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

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

}  // namespace

double ParseLeadingNumber(const QString& text) {
    const QByteArray bytes = text.trimmed().toLatin1();
    const bool plus = bytes.startsWith('+') && !bytes.startsWith("+-");
    double value = 0;
    std::from_chars(bytes.begin() + (plus ? 1 : 0), bytes.end(), value);
    return std::isfinite(value) ? value : 0;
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
