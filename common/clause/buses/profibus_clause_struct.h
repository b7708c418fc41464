#pragma once

#include "common/clause/buses/profibus_delimiters.h"
#include "common/clause/clause_program.h"
#include "common/clause/trig_buffer.h"
#include "common/clause/typed_pattern.h"

/// PROFIBUS DP telegrams on a serial line. Not a UART: its timing fields and records are its own.
struct ProfiBus_ClauseStruct {
    static constexpr TrigBufferLayout kLayout{329, 1, 333, 399};
    static constexpr int kConditionLimit = 8;
    static constexpr int kLastOffset = 99;

    struct Settings {
        std::array<int, 1> channels{0};
        int startBitHigh = 0;  ///< the line is inverted
        QString dataRate = "9600";
        int oddParity = 0;
        bool startOfFrame = false;
        bool endOfFrame = false;
        bool checksumError = false;
        bool sdError = false;
        bool edError = false;
        bool leError = false;
        bool daSaError = false;
        bool parityError = false;
        bool eventFlag2 = false;  ///< no control sets it; a block carries it through
    };

    struct Condition {
        const ProfiBusDelimiter& Delimiter() const { return ProfiBusDelimiters()[delimiter]; }
        /// The pattern that a box of the editor stands for; nothing for a fixed field.
        TypedPattern* Pattern(int box);

        int delimiter = 0;  ///< SD1, SD2, SD3, SD4, SC
        /// DA, SA, FC, DSAP, SSAP. A field that the delimiter lacks keeps its value.
        std::array<TypedPattern, kProfiBusHeaderBytes> header;
        std::array<TypedPattern, kProfiBusDataBytes> data;  ///< from the offset on
        bool anyOffset = true;
        int offset = 0;
    };

    static void TransferBusSettings(BlockCodec& io, Settings& settings);
    static void TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index);
};
