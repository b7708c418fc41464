#pragma once

#include <QStringList>

#include "common/clause/clause_program.h"
#include "common/clause/trig_buffer.h"

/// The serial bus of mini- and micro-LED drivers: Data clocked by DCLK, latched by LE.
struct MINILED_ClauseStruct {
    static constexpr TrigBufferLayout kLayout{328, 4, 344, 440, true};
    static constexpr int kConditionLimit = 4;
    static constexpr int kWords = 16;
    static constexpr int kFewestWordBits = 8;
    static constexpr int kMostWordBits = 16;
    static constexpr int kPatternBits = 128;
    static constexpr int kLongestShift = 4096;
    /// The edge count's field has six bits.
    static constexpr int kMostEdges = 63;
    static constexpr int kLongestDelay = 5;  ///< samples, either way
    static constexpr int kMagnifications = 4;
    static constexpr double kDefaultRateMHz = 20;
    /// The rate is stored in hertz, in 31 bits.
    static constexpr double kSlowestRateMHz = 1e-6;
    static constexpr double kFastestRateMHz = INT32_MAX / 1e6;

    /// The order of the channels in the block; the second is not used.
    enum Signal { kDclk, kUnused, kLe, kData };

    struct Settings {
        std::array<int, 4> channels{0, 0, 1, 2};
        QString rateMHz = "20";
        bool ddr = false;
        int latchFalling = 0;
        int magnification = 0;  ///< 1, 2, 4 or 8 phases a DCLK period
        int delay = 0;          ///< samples
    };

    struct Condition {
        int WordBits() const { return kFewestWordBits + wordSizeIndex; }
        /// The words that fit the pattern; none while the data part is off.
        int UsableWords() const { return dataEnabled ? kPatternBits / WordBits() : 0; }
        /// Every word don't care, in as many digits as the word size has.
        void ClearWords();

        bool commandEnabled = false;
        int edgeCount = 1;  ///< DCLK edges while LE is high
        bool dataEnabled = true;
        int wordSizeIndex = 0;
        bool shiftEnabled = false;
        QString shift = "0";  ///< bits
        /// Hexadecimal digits, any of them "X"; the first of a word holds what is left over when the word size is no
        /// multiple of four. Missing digits at the end are don't care.
        std::array<QString, kWords> words = [] {
            std::array<QString, kWords> words;
            words.fill(QStringLiteral("XX"));
            return words;
        }();
    };

    /// The shift as typed: its digits, at most `kLongestShift`.
    static int ShiftBits(const QString& text);
    /// Whether a word can be sent as typed at this size.
    static bool IsValidWord(const QString& text, int bits);

    static void TransferBusSettings(BlockCodec& io, Settings& settings);
    static void TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index);
};
