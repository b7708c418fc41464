#pragma once

#include <algorithm>
#include <span>

#include "common/trigger/protocol_trig_block.h"

/// A run of bits in a `ProtocolTrigBlock`, least significant first. It need not be aligned.
struct BitField {
    int offset;
    int bit = 0;
    int width = 8;
};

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

    /// For an index or a count: a block is outside input, so what is read is held within the range.
    void Bounded(int& member, BitField field, int lowest, int highest) {
        Field(member, field);
        member = std::clamp(member, lowest, highest);
    }

private:
    std::span<quint8> Bytes() const;

    ProtocolTrigBlock& m_block;
    Direction m_direction;
    int m_base = 0;
};
