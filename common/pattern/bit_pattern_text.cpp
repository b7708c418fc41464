#include "common/pattern/bit_pattern_text.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

constexpr size_t kBitsPerDigit = 4;
constexpr size_t kNotFound = std::string_view::npos;
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

QString ToQString(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<int>(text.size()));
}

quint64 KnownBitsValue(std::string_view bits) {
    quint64 value = 0;
    for (const char bit : bits)
        value = value << 1 | (bit == '1');
    return value;
}

/// One digit for each four bits from the right; nothing when a digit would mix 'X' and known bits.
std::optional<std::string> HexDigits(std::string_view bits) {
    std::string digits;
    while (!bits.empty()) {
        const std::string_view group = bits.substr(0, (bits.size() - 1) % kBitsPerDigit + 1);
        if (group.find('X') == kNotFound)
            digits += kHexDigits[KnownBitsValue(group)];
        else if (group.find_first_not_of('X') == kNotFound)
            digits += 'X';
        else
            return std::nullopt;
        bits.remove_prefix(group.size());
    }
    return digits;
}

/// The bits of hexadecimal digits, at most `room` of them: the leading digits are kept, and the
/// first of them gives up its upper bits.
std::string HexBits(std::string_view digits, size_t room) {
    std::string bits;
    for (const char digit : digits.substr(0, (room + kBitsPerDigit - 1) / kBitsPerDigit)) {
        for (size_t bit = kBitsPerDigit; bit-- > 0;)
            bits += digit == 'X' ? 'X' : (kHexDigits.find(digit) >> bit & 1) ? '1' : '0';
    }
    return bits.size() > room ? bits.substr(bits.size() - room) : bits;
}

std::string DecimalBits(std::string_view digits, size_t length) {
    quint64 value = 0;
    for (const char digit : digits)
        value = value * 10 + (digit - '0');
    std::string bits;
    for (size_t bit = length; bit-- > 0;)
        bits += (value >> bit & 1) ? '1' : '0';
    return bits;
}

bool ConsistsOf(std::string_view text, std::string_view characters) {
    return text.find_first_not_of(characters) == kNotFound;
}

/// At most `length` bits from an upper-case text.
std::optional<std::string> ParseBits(std::string_view text, size_t length) {
    std::optional<std::string> bits;
    for (size_t start; (start = text.find_first_not_of(" ,")) != kNotFound;) {
        text.remove_prefix(start);
        const std::string_view token = text.substr(0, text.find_first_not_of("0123456789ABCDEFHX"));
        if (token.empty())
            return std::nullopt;
        text.remove_prefix(token.size());

        const std::string_view digits = token.substr(0, token.size() - 1);
        const std::string placed = bits.value_or("");
        const size_t room = length - placed.size();
        if (token.back() == 'B' && ConsistsOf(digits, "01X")) {
            bits = placed + std::string(digits.substr(0, room));
        } else if (token.back() == 'H' && digits.find('H') == kNotFound) {
            bits = placed + HexBits(digits, room);
            // Any one character separates a hexadecimal token from the next.
            text.remove_prefix(std::min<size_t>(1, text.size()));
        } else if (ConsistsOf(token, "0123456789")) {
            return DecimalBits(token, length);
        } else {
            return std::nullopt;
        }
    }
    return bits;
}

}  // namespace

QString BitsToText(const BitPattern& pattern, int radix) {
    const auto hexDigits = HexDigits(pattern.Bits());
    if (hexDigits && radix == 16)
        return ToQString(*hexDigits) + u'h';
    if (hexDigits && radix == 10)
        return QString::number(KnownBitsValue(pattern.Bits()));
    return ToQString(pattern.Bits()) + u'b';
}

bool TextToBits(BitPattern& pattern, const QString& text) {
    if (text.isEmpty())
        return false;

    const size_t length = pattern.Bits().size();
    const auto bits = ParseBits(text.toLatin1().toUpper().toStdString(), length);
    pattern.characters.fill(bits ? '0' : 'X');
    if (bits)
        std::ranges::copy(*bits, pattern.characters.begin() + (length - bits->size()));
    return bits.has_value();
}

std::optional<BitPattern> ParseExactPattern(const QString& text, int bitCount) {
    BitPattern pattern(bitCount);
    if (text.isEmpty()) {
        return pattern;
    }
    const int radix = text.endsWith('h', Qt::CaseInsensitive) ? 16 : text.endsWith('b', Qt::CaseInsensitive) ? 2 : 10;
    const auto withoutLeadingZeros = [shortest = radix == 10 ? 1 : 2](QString digits) {
        while (digits.size() > shortest && digits.startsWith('0')) {
            digits.remove(0, 1);
        }
        return digits;
    };
    const QString typed = withoutLeadingZeros(text);
    const bool exact = TextToBits(pattern, typed) &&
                       withoutLeadingZeros(BitsToText(pattern, radix)).compare(typed, Qt::CaseInsensitive) == 0;
    return exact ? std::optional(pattern) : std::nullopt;
}
