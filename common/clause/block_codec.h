#pragma once

#include <algorithm>
#include <concepts>
#include <span>

#include "common/trigger/protocol_trig_block.h"

/// How the bits of a field lie in the bytes.
enum class BitOrder {
    /// `bit` counts from bit 0 of the byte at `offset`, and the value's least significant bit comes first.
    LsbFirst,
    /// `bit` counts from bit 7 of the byte at `offset` onwards, as bits go on the wire, and the value's most
    /// significant bit comes first. A whole number of bytes from bit 0 is a big-endian field.
    MsbFirst,
};

/// A run of bits in a `ProtocolTrigBlock`. It need not be aligned.
struct BitField {
    int offset;
    int bit = 0;
    int width = 8;
    BitOrder order = BitOrder::LsbFirst;
};

/// `bytes` bytes, the most significant first.
constexpr BitField BigEndian(int offset, int bytes) {
    return {offset, 0, 8 * bytes, BitOrder::MsbFirst};
}

/// Moves values between a struct and a trigger block. One list of `Field` calls serves both directions.
class BlockCodec {
public:
    enum class Direction { Encode, Decode };

    BlockCodec(ProtocolTrigBlock& block, Direction direction) : m_block(block), m_direction(direction) {}

    bool IsEncoding() const { return m_direction == Direction::Encode; }
    qint64 SampleRate() const { return m_block.sampleRate; }
    /// The same codec with offsets that count from `offset`.
    BlockCodec From(int offset) const;

    quint64 Get(BitField field) const;
    /// Keeps the low bits of a value that is too wide.
    void Put(BitField field, quint64 value);
    /// A value that is too wide becomes the field's maximum.
    void PutSaturated(BitField field, quint64 value);

    template <typename T>
    void Field(T& member, BitField field) {
        if (IsEncoding()) {
            PutSaturated(field, static_cast<quint64>(member));
        } else {
            member = static_cast<T>(Get(field));
        }
    }

    void Flag(bool& member, int offset, int bit) { Field(member, {offset, bit, 1}); }

    /// Two's complement; a value beyond the field's range becomes its nearest end.
    template <std::signed_integral T>
    void Signed(T& member, BitField field) {
        const qint64 highest = field.width >= 64 ? INT64_MAX : (qint64{1} << (field.width - 1)) - 1;
        if (IsEncoding()) {
            Put(field, static_cast<quint64>(std::clamp<qint64>(member, -highest - 1, highest)));
        } else {
            const quint64 bits = Get(field);
            const quint64 sign = quint64{1} << (field.width - 1);
            member = static_cast<T>(static_cast<qint64>((bits ^ sign) - sign));
        }
    }

    /// The eight bytes of the value's IEEE 754 image, least significant first. What is read and is no number, or is
    /// infinite, becomes 0.
    void Double(double& member, int offset);

    /// For an index or a count: a block is outside input, so what is read is held within the range.
    void Bounded(int& member, BitField field, int lowest, int highest) {
        Field(member, field);
        member = std::clamp(member, lowest, highest);
    }

private:
    std::span<quint8> Bytes() const;
    /// The block bit that holds bit `i` of the field's value, counted from bit 0 of the block.
    static int Position(BitField field, int i);

    ProtocolTrigBlock& m_block;
    Direction m_direction;
    int m_base = 0;
};
