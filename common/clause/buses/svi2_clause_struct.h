#pragma once

#include "common/clause/clause_program.h"
#include "common/clause/trig_buffer.h"
#include "common/clause/typed_pattern.h"

struct SVI2_ClauseStruct {
    static constexpr TrigBufferLayout kLayout{329, 4, 345, 284};
    static constexpr int kConditionLimit = 8;

    enum Signal { kSvc, kSvd, kSvt, kAux };

    struct Settings {
        std::array<int, 4> channels{0, 1, 2, 3};
        bool svtOn = true;
        bool auxOn = false;
        bool svdPacketError = false;
        bool svtPacketError = false;
        // Bits 0, 3 and 6 of the options byte, kept as loaded.
        std::array<bool, 3> carried{};
    };

    /// Lists hold their entry: 0 is don't care, k the code k - 1. Comparisons: 0 equal, 1 not equal, 2 at least, 3 at
    /// most.
    struct Condition {
        /// Whether the second telemetry field holds a current: its list is then shorter.
        bool SecondIsCurrent() const;
        void ClearTelemetry();

        bool svdNegated = false;
        int vdd = 0;
        int vddnb = 0;
        int psi0 = 0;
        int psi1 = 0;
        int tfn = 0;
        int loadLineSlopeTrim = 0;
        int offsetTrim = 0;
        int vidComparison = 0;
        int vid = 0;
        bool svtNegated = false;
        int svt1 = 0;
        int svt0 = 0;
        int vddComparison = 0;
        int vddCode = 0;
        int vddnbComparison = 0;
        int vddnbCode = 0;
    };

    static void TransferBusSettings(BlockCodec& io, Settings& settings);
    static void TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index);
    /// The options byte says whether any record compares anything.
    static void TransferAfterConditions(BlockCodec& io, Settings& settings);
};
