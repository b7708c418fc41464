#pragma once

#include "common/clause/clause_program.h"
#include "common/clause/trig_buffer.h"
#include "common/clause/typed_pattern.h"

struct UART_ClauseStruct {
    static constexpr TrigBufferLayout kLayout{329, 2, 337, 416};
    static constexpr int kConditionLimit = 4;

    static constexpr int kFewestDataBits = 4;
    static constexpr int kMostDataBits = 16;
    static constexpr int kStopBitChoices = 8;
    static constexpr int kMaxWords = 16;

    enum Signal { kTx, kRx };
    enum Parity { kNoParity, kOdd, kEven, kMark, kSpace };

    struct Settings {
        int DataBits() const { return kFewestDataBits + dataBitsIndex; }

        std::array<int, 2> channels{0, 1};
        int idleLow = 0;
        QString baudRate = "9600";
        int dataBitsIndex = 4;
        int stopBitsIndex = 0;  ///< half bits above one
        int parity = kNoParity;
        bool startOfFrame = false;
        bool endOfFrame = false;
        bool breakFrame = false;
        bool parityError = false;
        bool stopBitError = false;
    };

    struct Condition {
        bool watchesRx = false;
        bool ascii = false;
        bool bypass = false;
        int bypassCount = 0;  ///< data words after a break
        int lastWord = 7;     ///< of `words`
        std::array<TypedPattern, kMaxWords> words;
        QString text;
    };

    static void TransferBusSettings(BlockCodec& io, Settings& settings);
    static void TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index);
};

/// UART whose word format follows from the transmission mode.
struct ModBus_ClauseStruct : UART_ClauseStruct {
    enum Mode { kAscii, kRtu };

    struct Settings : UART_ClauseStruct::Settings {
        bool IsN81() const { return mode == kRtu && n81; }
        /// Brings the UART settings in line with the mode.
        void Derive();

        int mode = kAscii;
        bool n81 = false;  ///< no parity and one stop bit
    };

    static void TransferBusSettings(BlockCodec& io, Settings& settings);
    static void TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index);
};
