#include "common/clause/block_codec.h"

#include <bit>
#include <cmath>

BlockCodec BlockCodec::From(int offset) const {
    BlockCodec shifted = *this;
    shifted.m_base += offset;
    return shifted;
}

quint64 BlockCodec::Get(BitField field) const {
    quint64 value = 0;
    for (int i = 0; i < field.width; ++i) {
        const int position = Position(field, i);
        value |= quint64{(Bytes()[position / 8] >> position % 8 & 1) != 0} << i;
    }
    return value;
}

void BlockCodec::Put(BitField field, quint64 value) {
    for (int i = 0; i < field.width; ++i) {
        const int position = Position(field, i);
        quint8& byte = Bytes()[position / 8];
        byte = static_cast<quint8>((byte & ~(1 << position % 8)) | (value >> i & 1) << position % 8);
    }
}

void BlockCodec::PutSaturated(BitField field, quint64 value) {
    Put(field, std::min(value, ~quint64{0} >> (64 - field.width)));
}

void BlockCodec::Double(double& member, int offset) {
    const BitField image{offset, 0, 64};
    if (IsEncoding()) {
        Put(image, std::bit_cast<quint64>(member));
    } else {
        const double value = std::bit_cast<double>(Get(image));
        member = std::isfinite(value) ? value : 0;
    }
}

int BlockCodec::Position(BitField field, int i) {
    if (field.order == BitOrder::LsbFirst) {
        return field.offset * 8 + field.bit + i;
    }
    const int stream = field.bit + field.width - 1 - i;
    return (field.offset + stream / 8) * 8 + 7 - stream % 8;
}

std::span<quint8> BlockCodec::Bytes() const {
    return std::span(reinterpret_cast<quint8*>(&m_block), sizeof m_block).subspan(m_base);
}
