#pragma once

#include <QStringList>

#include "common/clause/clause_program.h"
#include "common/clause/trig_buffer.h"
#include "common/clause/typed_pattern.h"

/// SPI NOR flash: single to octal I/O, at single or double transfer rate.
struct SFlash_ClauseStruct {
    static constexpr TrigBufferLayout kLayout{329, 12, 377, 484};
    static constexpr int kConditionLimit = 8;
    /// Marks the 43-byte records; an older block with 100 holds 25-byte ones.
    static constexpr quint16 kHeaderValue = 101;
    static constexpr int kDataBytes = 4;
    static constexpr int kLongestGlitch = 126;
    static constexpr int kLongestShsl = 30;  ///< its count 31 is the widest that byte 379 holds
    static constexpr int kLongestClqv = 14;
    static constexpr int kLongestDummy = 24;
    static constexpr int kLongestDataOffset = 99;

    enum Signal { kSclk, kChipSelect };
    enum LineMode { kAbsent, kSingle, kDual, kQuad, kOctal };
    enum Glitch { kNoGlitch, kLow, kHigh, kEither };

    static QStringList LineModes();
    /// The index of a one-hot mode mask; 0 for any other mask.
    static int ModeFromMask(int mask);
    static int AddressBits(int widthIndex) { return 8 * (widthIndex + 1); }
    /// The tCLQV slider's step, in ns: a quarter of the engine's period at 250 MSa/s.
    static double ClqvStepNs(qint64 sampleRate);
    static int DefaultClqv(qint64 sampleRate);

    struct Settings {
        std::array<int, 12> channels{1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        int glitchMode = kNoGlitch;
        int glitchWidth = 1;  ///< slider: (value + 1) sample periods
        int shsl = 0;         ///< (value + 1) engine periods
        int clqv = 7;         ///< (value + 1) steps
        bool shslOn = true;   ///< only enables its slider
    };

    struct Condition {
        /// Data bytes up to the last one compared.
        int DataCount() const;
        bool Dtr() const { return commandMode == kOctal && dtr == 1; }
        bool Mirror() const { return commandMode == kOctal && mirror; }
        bool FixedOffset() const { return dataMode == kOctal || fixedOffset; }

        int commandMode = kSingle;
        int addressMode = kAbsent;
        int dataMode = kAbsent;
        int dtr = 0;  ///< 0 STR, 1 DTR; in octal command mode only
        bool mirror = false;
        bool dataOut = true;
        int addressWidth = 2;  ///< 8, 16, 24 or 32 bits
        bool fixedOffset = false;
        int dataOffset = 0;
        int dummyCycles = 0;
        bool commandNotEqual = false;
        bool addressNotEqual = false;
        bool dataNotEqual = false;
        TypedPattern commandA;
        TypedPattern commandB;  ///< compared only while not equal; else it repeats A
        TypedPattern address;
        std::array<TypedPattern, kDataBytes> data;
    };

    static void ConvertOldBlock(ProtocolTrigBlock& block);
    static void TransferBusSettings(BlockCodec& io, Settings& settings);
    static void TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index);
};
