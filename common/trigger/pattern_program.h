#pragma once

#include <array>
#include <cstddef>

#include <QByteArray>

/// The program of the two pattern engines: up to 16 terms, any of which triggers. Mask bit n is input n.
struct PatternProgram {
    static constexpr int kBytes = 412;
    using Masks = std::array<quint32, 16>;
    enum Timing : quint64 { kShorter = 0, kLonger = 1ULL << 61, kWithin = 2ULL << 61, kUntimed = 4ULL << 61 };

    std::array<quint8, 32> header{};
    quint64 firstDuration = 0;  ///< timer ticks, with a `Timing`
    quint64 secondDuration = 0;
    std::array<quint16, 16> termBits{1};
    std::array<quint8, 64> unusedLinks{};
    quint16 reserved1 = 0;
    quint16 activeTerms = 1;
    quint16 reserved2 = 0;
    quint16 immediateTerms = 0;  ///< those that trigger as soon as they hold
    quint32 reserved3 = 0;
    Masks levelHigh{};
    Masks levelCare{};
    Masks rising{};
    Masks falling{};

    PatternProgram() { unusedLinks.fill(0xFF); }

    /// One term, which triggers as soon as it holds.
    static PatternProgram Immediate() {
        PatternProgram program;
        program.firstDuration = kUntimed;
        program.immediateTerms = 1;
        return program;
    }

    QByteArray Bytes() const { return {reinterpret_cast<const char*>(this), kBytes}; }
};
static_assert(offsetof(PatternProgram, termBits) == 48 && offsetof(PatternProgram, activeTerms) == 146);
static_assert(offsetof(PatternProgram, levelHigh) == 156 &&
              offsetof(PatternProgram, falling) + 64 == PatternProgram::kBytes);
