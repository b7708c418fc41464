#pragma once

#include "common/clause/clause_program.h"
#include "common/clause/trig_buffer.h"
#include "common/clause/typed_pattern.h"

struct LIN_ClauseStruct {
    static constexpr TrigBufferLayout kLayout{328, 1, 332, 297};
    static constexpr int kConditionLimit = 8;
    static constexpr int kDataBytes = 8;

    struct Settings {
        std::array<int, 1> channels{0};
        QString bitRate = "9600";
        bool Lin22() const { return version == 1; }

        int version = 0;  ///< LIN 1.3, LIN 2.2
        bool enhancedChecksum = false;
        bool startOfFrame = false;
        bool endOfFrame = false;
        bool dataFrame = false;
        bool wakeUpFrame = false;
        bool syncFrame = false;
        bool syncError = false;
        bool parityError = false;
        bool stopBitError = false;
        bool checksumError = false;
    };

    struct Condition {
        TypedPattern id;      ///< 6 bits
        TypedPattern parity;  ///< 2 bits, above the identifier
        int dataLength = 4;   ///< bytes, 1 to 8
        std::array<TypedPattern, kDataBytes> data;
    };

    static void TransferBusSettings(BlockCodec& io, Settings& settings);
    static void TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index);
};
