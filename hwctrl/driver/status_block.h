#pragma once

#include <array>

#include <QtGlobal>

/// The 32 words in which the FPGA reports its state.
struct StatusBlock {
    std::array<quint32, 32> words{};

    bool IsAllZero() const { return words == decltype(words){}; }

    double FpgaCelsius() const { return (words[0] & 0xFFF) * 503.975 / 4096 - 273.15; }
    bool IsProbePresent() const { return Bit(0, 12) && Bit(0, 13); }
    bool IsFpgaReady() const { return Bit(0, 14); }

    bool IsFrameReady() const { return (words[2] & 0x7FFFF) != 0; }
    bool HasExternalClock() const { return Bit(2, 24); }
    bool HasRollEnded() const { return Bit(2, 28); }
    bool IsTriggered() const { return Bit(2, 29); }
    bool IsWaitingForTrigger() const { return Bit(2, 30); }
    bool IsInPreTrigger() const { return Bit(2, 31); }

    double BoardCelsius() const { return (words[3] >> 3 & 0x1FFF) * 0.0625; }
    /// Words of a roll stream, or segments, that have not been read yet.
    quint32 PendingCount() const { return words[7]; }

    // The voltmeter sums 12-bit codes at every resolution; its extremes are 16-bit codes in either order.
    quint64 SumOfSquares() const { return DoubleWord(8) & 0xFFFF'FFFF'FFFF; }
    quint64 Sum() const { return DoubleWord(10); }
    quint32 SummedCodes() const { return words[12]; }
    quint32 CounterNs() const { return words[13]; }
    quint32 CounterCycles() const { return words[14]; }
    std::array<quint32, 2> ExtremeCodes() const { return {words[15] & 0xFFFF, words[15] >> 16}; }

private:
    bool Bit(int word, int bit) const { return (words[word] >> bit & 1) != 0; }
    quint64 DoubleWord(int word) const { return quint64{words[word + 1]} << 32 | words[word]; }
};
