#include "common/text/value_parse.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <QCoreApplication>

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

QString Refused(const char* reason) {
    return QCoreApplication::translate("TypedValue", reason);
}

bool IsDecimalSign(QChar c) {
    return c == '.' || c == ',';
}

/// How far the decimal number at the start of `text` reaches: digits with at most one decimal sign among them, and an
/// exponent. 0 when there is none.
int NumberLength(const QString& text) {
    int at = 0;
    const auto digits = [&] {
        const int first = at;
        while (at < text.size() && text[at].isDigit() && text[at].unicode() < 0x80) {
            ++at;
        }
        return at - first;
    };
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    int mantissa = digits();
    if (at < text.size() && IsDecimalSign(text[at])) {
        ++at;
        mantissa += digits();
    }
    if (mantissa == 0) {
        return 0;
    }
    const int beforeExponent = at;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        if (digits() == 0) {
            at = beforeExponent;
        }
    }
    return at;
}

/// The prefix that `letter` stands for in a field whose values are in `smallest`, or nullopt.
std::optional<int> PrefixOfLetter(QChar letter, int smallest) {
    if (letter == 'u' || letter == 'U' || letter == QChar(0x00B5)) {
        letter = QChar(0x03BC);
    }
    if (letter == 'K') {
        letter = 'k';
    }
    std::optional<int> caseless;
    for (int prefix = kPico; prefix <= kTera; ++prefix) {
        const QString text = SiPrefixText(prefix);
        if (prefix == kNoPrefix || prefix < smallest) {
            continue;
        }
        if (text == letter) {
            return prefix;
        }
        if (!caseless && text.compare(letter, Qt::CaseInsensitive) == 0) {
            caseless = prefix;
        }
    }
    return caseless;
}

}  // namespace

TypedValue ReadTypedValue(const QString& text, const QString& unit, int prefix, int smallest) {
    const QString typed = text.trimmed();
    const int length = NumberLength(typed);
    if (length == 0) {
        return {std::nullopt, Refused(QT_TRANSLATE_NOOP("TypedValue", "This is not a number."))};
    }
    QString rest = typed.mid(length).trimmed();
    if (!rest.isEmpty() && (IsDecimalSign(rest[0]) || (rest[0].isDigit() && length < typed.size()))) {
        return {std::nullopt, Refused(QT_TRANSLATE_NOOP(
                                  "TypedValue", "This is no number: it has more than one decimal sign, or a gap."))};
    }
    int typedPrefix = kNoPrefix;
    if (!unit.isEmpty()) {
        if (rest.endsWith(unit, Qt::CaseInsensitive)) {
            rest = rest.chopped(unit.size()).trimmed();
        }
        if (rest.size() == 1) {
            const std::optional<int> letter = PrefixOfLetter(rest[0], smallest);
            typedPrefix = letter.value_or(typedPrefix);
            if (letter) {
                rest.clear();
            }
        }
    }
    if (!rest.isEmpty()) {
        return {std::nullopt,
                unit.isEmpty()
                    ? QCoreApplication::translate("TypedValue", "Only a number is taken here, not \"%1\".").arg(rest)
                    : QCoreApplication::translate("TypedValue", "\"%1\" is no unit of this value, which is in %2.")
                          .arg(rest, unit)};
    }
    QByteArray number = typed.left(length).toLatin1();
    number.replace(',', '.');
    const char* first = number.begin() + (number.startsWith('+') ? 1 : 0);
    double value = 0;
    if (std::from_chars(first, number.end(), value).ec != std::errc() || !std::isfinite(value)) {
        return {std::nullopt, Refused(QT_TRANSLATE_NOOP("TypedValue", "This number is too large."))};
    }
    value *= std::pow(1000.0, typedPrefix - prefix);
    if (!std::isfinite(value)) {
        return {std::nullopt, Refused(QT_TRANSLATE_NOOP("TypedValue", "This number is too large."))};
    }
    return {value, {}};
}

QString OutOfRangeReason(const QString& lowest, const QString& highest, const QString& unit) {
    return QCoreApplication::translate("RefusingSpin", "The value is out of range (%1 to %2%3).")
        .arg(lowest, highest, unit);
}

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
