#pragma once

#include <QStringList>

#include "common/clause/address_operands.h"
#include "common/clause/clause_program.h"
#include "common/clause/trig_buffer.h"

/// Management frames of IEEE 802.3, clause 22 and clause 45, on MDC and MDIO.
struct MDIO_ClauseStruct {
    static constexpr TrigBufferLayout kLayout{328, 2, 336, 212};
    static constexpr int kConditionLimit = 8;
    static constexpr int kAddressBits = 5;
    static constexpr int kDataBits = 16;
    static constexpr int kLongestPreamble = 128;

    enum Signal { kMdc, kMdio };
    /// The entries of the start code list.
    enum StartCode { kAnyStart, kClause45, kClause22 };

    static QStringList Operations(int startCode);

    struct Settings {
        std::array<int, 2> channels{0, 1};
        int fallingEdge = 0;  ///< the edge of MDC that latches MDIO
        int preambleBits = 32;
        bool startOfFrame = false;
        bool stopOfFrame = false;
        bool turnaroundError = false;
    };

    using Address = AddressCondition;

    struct Condition {
        int startCode = kAnyStart;
        int operation = 0;  ///< 0 for any, else the code + 1
        Address phy;
        Address reg;
        TypedPattern data;
    };

    static void TransferBusSettings(BlockCodec& io, Settings& settings);
    static void TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index);
};
