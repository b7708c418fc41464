#pragma once

#include <QStringList>

#include "common/clause/clause_program.h"
#include "common/clause/trig_buffer.h"
#include "common/clause/typed_pattern.h"

struct SENT_ClauseStruct {
    static constexpr TrigBufferLayout kLayout{329, 1, 333, 288};
    static constexpr int kConditionLimit = 8;
    static constexpr int kDataNibbles = 8;
    static constexpr int kNibblesPerGroup = 4;

    enum Format { kFast, kShort, kEnhanced };
    enum Version { k2008, k2010 };

    /// The clock ticks that the list offers, in microseconds.
    static QStringList TickTexts();

    struct Settings {
        std::array<int, 1> channels{0};
        int tick = 0;          ///< of the tick list
        int nibblesIndex = 5;  ///< data nibbles of a fast message, less one
        int version = k2010;
        int pause = 0;  ///< off, on
        int crc = 1;    ///< legacy, recommended
        int format = kFast;
        bool aux = false;  ///< no control shows it; a block carries it through
        bool startOfFast = false;
        bool startOfShort = false;
        bool startOfEnhanced = false;
        bool syncError = false;
        bool pulsePeriodError = false;
        bool enhancedCrcError = false;
        bool shortCrcError = false;
        bool fastCrcError = false;
    };

    struct Condition {
        /// The slow channel's fields start anew, and in a slow format the fast channel's nibbles compare nothing.
        void TakeFormat(int format);

        // Fast channel
        TypedPattern statusNibble;
        int nibbles = 0;  ///< compared data nibbles, from the first
        bool notEqual = false;
        std::array<TypedPattern, kDataNibbles> data;
        // Slow channel: 4 and 8 bits in a short message, 8 and 16 in an enhanced one
        TypedPattern messageId;
        TypedPattern slowData;
    };

    static int IdBits(int format) { return format == kEnhanced ? 8 : 4; }
    static int SlowDataBits(int format) { return format == kEnhanced ? 16 : 8; }

    static void TransferBusSettings(BlockCodec& io, Settings& settings);
    static void TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index);
};
