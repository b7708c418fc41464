#include "common/pattern/bit_pattern.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

template <typename Word>
bool ToValueMask(std::string_view bits, Word& value, Word& mask) {
    value = 0;
    mask = 0;
    for (const char bit : bits) {
        value = static_cast<Word>(value << 1 | (bit == '1'));
        mask = static_cast<Word>(mask << 1 | (bit != 'X'));
    }
    return true;
}

template <typename Word>
bool FromValueMask(BitPattern& pattern, Word value, Word mask) {
    const size_t length = pattern.Bits().size();
    const bool fits = length <= std::numeric_limits<Word>::digits;
    for (size_t i = 0; i < length; ++i) {
        const size_t bit = length - 1 - i;
        if (fits && (mask >> bit & 1))
            pattern.characters[i] = (value >> bit & 1) ? '1' : '0';
        else
            pattern.characters[i] = 'X';
    }
    return true;
}

}  // namespace

BitPattern::BitPattern() {
    characters.fill('X');
}

BitPattern::BitPattern(int bitCount) : BitPattern() {
    Resize(bitCount);
}

void BitPattern::Resize(int newLength, bool keepRight) {
    std::string bits(Bits());
    length = std::clamp(newLength, 0, kMaxLength);
    if (keepRight)
        std::ranges::reverse(bits);
    bits.resize(length, 'X');
    if (keepRight)
        std::ranges::reverse(bits);
    std::ranges::copy(bits, characters.begin());
}

std::string_view BitPattern::Bits() const {
    return {characters.data(), static_cast<size_t>(std::clamp(length, 0, kMaxLength))};
}

bool BitPattern::GetValueMask(quint8& value, quint8& mask) const {
    return ToValueMask(Bits(), value, mask);
}

bool BitPattern::SetValueMask(quint8 value, quint8 mask) {
    return FromValueMask(*this, value, mask);
}

bool BitPattern::GetValueMask32(quint32& value, quint32& mask) const {
    return ToValueMask(Bits(), value, mask);
}

bool BitPattern::SetValueMask32(quint32 value, quint32 mask) {
    return FromValueMask(*this, value, mask);
}

bool BitPattern::GetValueMask64(quint64& value, quint64& mask) const {
    return ToValueMask(Bits(), value, mask);
}

bool BitPattern::SetValueMask64(quint64 value, quint64 mask) {
    return FromValueMask(*this, value, mask);
}
