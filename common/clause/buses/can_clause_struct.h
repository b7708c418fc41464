#pragma once

#include "common/clause/clause_program.h"
#include "common/clause/trig_buffer.h"
#include "common/clause/typed_pattern.h"

struct CAN_ClauseStruct {
    static constexpr TrigBufferLayout kLayout{329, 1, 333, 364};
    static constexpr int kConditionLimit = 8;

    static constexpr int kEarliestSamplePoint = 70;
    static constexpr int kLatestSamplePoint = 80;
    static constexpr int kDataBytes = 8;
    static constexpr int kMaxDataOffset = 63;

    /// What a condition compares.
    enum Kind { kBaseId, kExtendedId, kData, kBaseIdAndData, kExtendedIdAndData };

    struct Settings {
        std::array<int, 1> channels{0};
        bool probesCanHigh = false;
        QString arbitrationRate = "500K";
        bool canFd = false;
        bool nonIsoCrc = false;
        QString dataRate = "5M";
        int samplePoint = kLatestSamplePoint;  ///< percent of a bit
        bool overloadFrame = false;
        bool errorFrame = false;
        bool remoteFrame = false;
        bool dataFrame = false;
        bool endOfFrame = false;
        bool startOfFrame = false;
        bool ackError = false;
        bool crcError = false;
    };

    struct Condition {
        bool ComparesId() const { return kind != kData; }
        bool ComparesData() const { return kind >= kData; }
        int IdBits() const { return kind == kExtendedId || kind == kExtendedIdAndData ? 29 : 11; }

        int kind = kBaseId;
        TypedPattern id;
        int dataOffset = 0;  ///< bytes
        std::array<TypedPattern, kDataBytes> data;
    };

    /// "33.3 k", or all the digits where that form would lose some.
    static QString RateText(quint32 bitRate);

    static void TransferBusSettings(BlockCodec& io, Settings& settings);
    static void TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index);
};
