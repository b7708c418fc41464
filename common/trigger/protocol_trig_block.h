#pragma once

#include <array>
#include <cstddef>

#include <QtGlobal>

/// What a bus trigger dialog keeps between its runs: all zero until one has been applied. Files
/// store its little-endian memory image, so a loaded block is outside input.
struct ProtocolTrigBlock {
    static constexpr int kSize = 2288;
    static constexpr quint32 kApplied = 0x1;  ///< Bit of `flags`: a dialog has written this block.

    quint16 length = 0;
    quint16 headerValue = 0;
    quint32 flags = 0;
    std::array<quint8, 24> reserved{};
    qint64 sampleRate = 0;  ///< S/s; the clock that the dialog's times are counted in.
    std::array<quint8, 8> reserved2{};
    std::array<quint32, 16> clauseButtons{};
    std::array<quint8, 120> conditionArea{};  ///< The bus's own; never sent to the instrument.
    qint64 appliedSampleRate = 0;             ///< `sampleRate` at the last apply.
    std::array<quint8, 2048> protocolArea{};  ///< 88 bytes of clause states, then the bus's fields.

    bool operator==(const ProtocolTrigBlock&) const = default;
};

static_assert(sizeof(ProtocolTrigBlock) == ProtocolTrigBlock::kSize);
static_assert(offsetof(ProtocolTrigBlock, sampleRate) == 32);
static_assert(offsetof(ProtocolTrigBlock, clauseButtons) == 48);
static_assert(offsetof(ProtocolTrigBlock, conditionArea) == 112);
static_assert(offsetof(ProtocolTrigBlock, appliedSampleRate) == 232);
static_assert(offsetof(ProtocolTrigBlock, protocolArea) == 240);
