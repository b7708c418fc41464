#pragma once

#include <QString>

#include "common/clause/block_codec.h"

/// In the mask a set bit is compared.
struct ValueMask {
    bool operator==(const ValueMask&) const = default;

    quint64 value = 0;
    quint64 mask = 0;
};

/// A field of a trigger condition as the user has typed it. Its width is not part of it, since that may change later.
struct TypedPattern {
    static TypedPattern From(ValueMask bits, int width);

    /// Don't care when the text is empty or no valid pattern of that width.
    ValueMask Bits(int width) const;
    /// The text to show: an empty one as "XXh".
    QString Shown(int width) const;
    void SetTyped(const QString& typed, int width);

    QString text;  ///< empty for don't care at any width
};

/// Moves a field to or from its value and mask in a block. It is as wide as they are.
void TransferPattern(BlockCodec& io, TypedPattern& field, BitField value, BitField mask);

/// A list whose first entry is don't care: entry k > 0 is the value k - 1, compared in all of the field's bits. What is
/// read is held within the list's `entries`; a value beyond them reads as don't care.
void TransferChoice(BlockCodec& io, int& index, BitField value, BitField mask, int entries);
