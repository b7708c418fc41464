#pragma once

#include <QStringList>

#include "common/clause/address_operands.h"
#include "common/clause/clause_program.h"
#include "common/clause/trig_buffer.h"

/// Low- and full-speed USB packets on D+ and D-.
struct USB11_ClauseStruct {
    static constexpr TrigBufferLayout kLayout{329, 2, 337, 297};
    static constexpr int kConditionLimit = 8;
    static constexpr int kAddressBits = 7;
    static constexpr int kFrameNumberBits = 11;
    static constexpr int kDataBytes = 4;
    static constexpr int kLastOffset = 255;

    enum Signal { kDPlus, kDMinus };
    enum Speed { kFullSpeed, kLowSpeed };

    /// "Any", then the packet identifiers.
    static QStringList PidNames();

    struct Settings {
        std::array<int, 2> channels{0, 1};
        int speed = kFullSpeed;
        bool startOfFrame = false;
        bool endOfFrame = false;
        bool se0 = false;
        bool busIdle = false;
        bool idleState = false;
        bool pidError = false;
        bool crc5Error = false;
        bool crc16Error = false;
        bool eopError = false;
        bool bitStuffError = false;
    };

    struct Condition {
        int pid = 0;
        AddressCondition address;
        TypedPattern frameNumber;
        std::array<TypedPattern, kDataBytes> data;
        bool fixedOffset = false;
        int offset = 0;  ///< bytes
        /// Nothing edits this byte of the record; it is kept as a stored block has it.
        int reserved = 0;
    };

    static void TransferBusSettings(BlockCodec& io, Settings& settings);
    static void TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index);
    static void TransferAfterConditions(BlockCodec& io, Settings& settings);
};
