#pragma once

#include "common/clause/clause_program.h"
#include "common/clause/trig_buffer.h"
#include "common/clause/typed_pattern.h"

struct SVID_ClauseStruct {
    static constexpr TrigBufferLayout kLayout{329, 4, 345, 216};
    static constexpr int kConditionLimit = 8;

    // Entries of the condition's lists, don't care first.
    static constexpr int kAckEntries = 5;
    static constexpr int kLevelEntries = 3;
    static constexpr int kAddressEntries = 17;
    static constexpr int kCommandEntries = 33;

    enum Signal { kSclk, kSdata, kAlert, kAux };

    struct Settings {
        std::array<int, 4> channels{0, 1, 2, 3};
        bool parityError = false;
        bool alertOn = true;
        bool auxOn = false;
        // Kept as loaded; the engine's use of them is unknown.
        quint16 carriedWord1 = 0;
        quint16 carriedWord2 = 0;
    };

    struct Condition {
        int address = 0;
        int command = 0;
        bool commandNegated = false;
        TypedPattern masterPayload;
        bool masterPayloadNegated = false;
        int alertLevel = 0;  ///< 0 don't care, 1 low, 2 high
        int ack = 0;
        TypedPattern slavePayload;
    };

    static void TransferBusSettings(BlockCodec& io, Settings& settings);
    static void TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index);
    /// The program that OK stores while Control is held: bytes 240-327 of the caller's block.
    static void WriteFixedProgram(ProtocolTrigBlock& block);
};
