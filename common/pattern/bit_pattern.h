#pragma once

#include <array>
#include <string_view>

#include <QtGlobal>

/// A field value of up to 64 bits, each '0', '1' or 'X' (don't care), most significant first.
///
/// Set the length first, then parse text into it (see bit_pattern_text.h) or set value and mask.
/// In a mask a set bit is one that must match; a value bit is set only for a '1'.
struct BitPattern {
    static constexpr int kMaxLength = 64;

    /// An empty pattern.
    BitPattern();
    /// `bitCount` don't-care bits.
    explicit BitPattern(int bitCount);

    /// Changes the length, which is held within 0..64. New bits are 'X'. With `keepRight` bits are
    /// added or dropped at the most significant end, so that the others keep their weight.
    void Resize(int newLength, bool keepRight = false);

    /// Value and mask of the rightmost 8, 32 or 64 bits. Always true.
    bool GetValueMask(quint8& value, quint8& mask) const;
    bool GetValueMask32(quint32& value, quint32& mask) const;
    bool GetValueMask64(quint64& value, quint64& mask) const;

    /// Sets the bits in use; a pattern longer than the value becomes all 'X'. Always true.
    bool SetValueMask(quint8 value, quint8 mask);
    bool SetValueMask32(quint32 value, quint32 mask);
    bool SetValueMask64(quint64 value, quint64 mask);

    /// The characters in use.
    std::string_view Bits() const;

    /// Characters beyond the length do not count.
    bool operator==(const BitPattern& other) const { return Bits() == other.Bits(); }

    std::array<char, kMaxLength> characters{};
    char terminator = 0;
    qint32 length = 0;
};
