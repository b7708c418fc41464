#pragma once

#include "common/clause/clause_program.h"
#include "common/clause/trig_buffer.h"
#include "common/clause/typed_pattern.h"

struct SPMI_ClauseStruct {
    static constexpr TrigBufferLayout kLayout{329, 3, 341, 464};
    static constexpr int kConditionLimit = 8;

    static constexpr int kDataBytes = 16;
    static constexpr int kMaxBusTimeout = 32767;  ///< sample periods

    enum Signal { kSclk, kSdata, kAux };

    struct Settings {
        /// Aux is never shown, but kept and sent.
        std::array<int, 3> channels{0, 1, 2};
        bool arbitrationOff = false;
        bool onSsc = false;
        bool onBusTimeout = false;
        bool onNoResponse = false;
        bool onDataFrame = false;
        bool cmdFrameError = false;
        bool cmdParityError = false;
        bool addressParityError = false;
        bool dataParityError = false;
        bool busParkError = false;
        bool nonAckError = false;
        bool arbitrationError = false;
        int busTimeout = 19200;  ///< sample periods
    };

    struct Condition {
        TypedPattern deviceAddress;  ///< 4 bits
        TypedPattern command;        ///< 8 bits
        TypedPattern dataAddress;    ///< 16 bits
        std::array<TypedPattern, kDataBytes> data;
    };

    static void TransferBusSettings(BlockCodec& io, Settings& settings);
    static void TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index);

    /// The record of condition `index`.
    static BlockCodec Record(const BlockCodec& io, int index);
    // The fields of a record, each value before its mask; data byte i has its value at kDataValues + i
    static constexpr BitField kDeviceAddressValue{1, 0, 4};
    static constexpr BitField kDeviceAddressMask{1, 4, 4};
    static constexpr BitField kCommandValue{2};
    static constexpr BitField kCommandMask{3};
    static constexpr BitField kDataAddressValue{4, 0, 16};
    static constexpr BitField kDataAddressMask{6, 0, 16};
    static constexpr int kDataValues = 8;
};
