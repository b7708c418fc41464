#include "common/clause/typed_pattern.h"

#include "common/pattern/bit_pattern_text.h"

namespace {

constexpr int kHexadecimal = 16;

}  // namespace

TypedPattern TypedPattern::From(ValueMask bits, int width) {
    BitPattern pattern(width);
    pattern.SetValueMask64(bits.value, bits.mask);
    return {pattern == BitPattern(width) ? QString() : BitsToText(pattern, kHexadecimal)};
}

ValueMask TypedPattern::Bits(int width) const {
    ValueMask bits;
    ParseExactPattern(text, width).value_or(BitPattern(width)).GetValueMask64(bits.value, bits.mask);
    return bits;
}

QString TypedPattern::Shown(int width) const {
    return text.isEmpty() ? BitsToText(BitPattern(width), kHexadecimal) : text;
}

void TypedPattern::SetTyped(const QString& typed, int width) {
    text = ParseExactPattern(typed, width) == BitPattern(width) ? QString() : typed;
}

void TransferPattern(BlockCodec& io, TypedPattern& field, BitField value, BitField mask) {
    if (io.IsEncoding()) {
        const ValueMask bits = field.Bits(value.width);
        io.Put(value, bits.value);
        io.Put(mask, bits.mask);
    } else {
        field = TypedPattern::From({io.Get(value), io.Get(mask)}, value.width);
    }
}

void TransferChoice(BlockCodec& io, int& index, BitField value, BitField mask, int entries) {
    if (io.IsEncoding()) {
        const bool chosen = index > 0;
        io.Put(value, chosen ? index - 1 : 0);
        io.Put(mask, chosen ? ~quint64{0} : 0);
    } else {
        const quint64 read = io.Get(value);
        index =
            io.Get(mask) != 0 && read + 1 < static_cast<quint64>(std::max(entries, 1)) ? static_cast<int>(read) + 1 : 0;
    }
}
