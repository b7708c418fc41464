#include "plugins/kit/value_format.h"

#include <algorithm>
#include <charconv>

#include "common/decode/plugin_interface.h"

namespace kit {
namespace {

constexpr int kWordBits = 32;
constexpr int kWideBits = 64;
constexpr int kGrayBits = 30;

constexpr const char* kControlNames[] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
                                         "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
                                         "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US",  "Space"};

uint64_t LowBits(uint64_t value, int bits) {
    return bits >= kWideBits ? value : value & ((uint64_t{1} << std::max(bits, 0)) - 1);
}

/// In the radix 2^`bitsPerDigit`, with leading zeros up to `minDigits`.
std::string Digits(uint64_t value, int bitsPerDigit, int minDigits) {
    std::string text;
    do {
        text += "0123456789ABCDEF"[LowBits(value, bitsPerDigit)];
        value >>= bitsPerDigit;
    } while (value != 0 || int(text.size()) < minDigits);
    std::ranges::reverse(text);
    return text;
}

/// A 32-bit word is read from its low 30 bits.
uint64_t FromGray(uint64_t gray, int wordBits) {
    uint64_t binary = 0;
    for (gray = LowBits(gray, wordBits == kWordBits ? kGrayBits : wordBits); gray != 0; gray >>= 1)
        binary ^= gray;
    return binary;
}

std::string CharacterName(uint8_t code) {
    constexpr uint8_t kDelete = 127;
    if (code <= ' ')
        return std::string("<") + kControlNames[code] + '>';
    if (code < kDelete)
        return {'\'', char(code), '\''};
    return code == kDelete ? "<DEL>" : '<' + Hex(code, 8) + "h>";
}

/// A field of `bits` bits in a word of `wordBits`, which caps the digits that it is padded to.
std::string FormatInWord(uint32_t flags, uint64_t value, ValueMode mode, int bits, int wordBits) {
    value = LowBits(value, wordBits);
    if (flags & kOvFlagToGray)
        value ^= value >> 1;
    else if (flags & kOvFlagFromGray)
        value = FromGray(value, wordBits);

    switch (mode) {
    case ValueMode::Hexadecimal: return Digits(LowBits(value, bits), 4, (std::min(bits, wordBits) + 3) / 4);
    case ValueMode::Decimal: return std::to_string(value);
    case ValueMode::Octal: return Digits(LowBits(value, bits), 3, bits <= 30 ? (bits + 2) / 3 : 0);
    case ValueMode::Binary: return Digits(LowBits(value, bits), 1, std::min(bits, wordBits));
    case ValueMode::Character: return CharacterName(uint8_t(value));
    }
    return {};
}

}  // namespace

std::string FormatValue(uint32_t flags, uint32_t value, ValueMode mode, int bits) {
    return FormatInWord(flags, value, mode, bits, kWordBits);
}

std::string FormatWide(uint32_t flags, uint64_t value, ValueMode mode, int bits) {
    return FormatInWord(flags, value, mode, bits, std::clamp(bits, kWordBits, kWideBits));
}

std::string Hex(uint32_t value, int bits) {
    return FormatInWord(0, value, ValueMode::Hexadecimal, bits, kWordBits);
}

std::string Fixed(double value, int decimals) {
    char text[400];  // the largest double has 309 digits before the point
    const auto [end, error] =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, decimals);
    return error == std::errc() ? std::string(text, end) : std::string();
}

}  // namespace kit
