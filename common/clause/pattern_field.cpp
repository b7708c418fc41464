#include "common/clause/pattern_field.h"

#include "common/pattern/bit_pattern_text.h"

namespace {

constexpr int kHexadecimal = 16;

}  // namespace

PatternField PatternField::From(ValueMask bits, int width) {
    BitPattern pattern(width);
    pattern.SetValueMask64(bits.value, bits.mask);
    return {pattern == BitPattern(width) ? QString() : BitsToText(pattern, kHexadecimal)};
}

ValueMask PatternField::Bits(int width) const {
    ValueMask bits;
    ParseExactPattern(text, width).value_or(BitPattern(width)).GetValueMask64(bits.value, bits.mask);
    return bits;
}

QString PatternField::Shown(int width) const {
    return text.isEmpty() ? BitsToText(BitPattern(width), kHexadecimal) : text;
}

void PatternField::SetTyped(const QString& typed, int width) {
    text = ParseExactPattern(typed, width) == BitPattern(width) ? QString() : typed;
}

void TransferPattern(BlockCodec& io, PatternField& field, BitField value, BitField mask) {
    if (io.IsEncoding()) {
        const ValueMask bits = field.Bits(value.width);
        io.Put(value, bits.value);
        io.Put(mask, bits.mask);
    } else {
        field = PatternField::From({io.Get(value), io.Get(mask)}, value.width);
    }
}
