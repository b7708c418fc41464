#pragma once

#include "common/clause/buses/lpc_frames.h"
#include "common/clause/clause_program.h"
#include "common/clause/trig_buffer.h"
#include "common/clause/typed_pattern.h"

/// Intel's Low Pin Count bus: LCLK, LFRAME# and LAD[3:0].
struct LPC_ClauseStruct {
    static constexpr TrigBufferLayout kLayout{329, 7, 357, 324};
    static constexpr int kConditionLimit = 8;
    static constexpr int kDataBoxes = 4;
    static constexpr int kLongestDataOffset = 99;

    enum Signal { kLclk, kLframe, kLad0, kLad1, kLad2, kLad3, kAux };
    enum Edge { kFallingEdge, kRisingEdge };
    /// The bus errors, from the most significant bit of their byte.
    enum Error { kStartError, kCtDirError, kAddrError, kChannelError, kSizeError, kMSizeError, kSyncError, kErrors };

    struct Settings {
        std::array<int, 7> channels{0, 1, 2, 3, 4, 5, 6};
        int clockEdge = kRisingEdge;
        std::array<bool, kErrors> errors{};
        bool aux = false;  ///< its channel is sent either way
    };

    struct Condition {
        /// The frame of the cycle type.
        const LpcCycleFrame& Frame() const;
        /// Row `row` of the frame; an empty one beyond it.
        const LpcFrameField& Row(int row) const;
        bool HasDataArea() const { return !Frame()[0].noDataArea; }
        /// A field's bits; DATA's follow its list, and all are capped at eight clocks.
        int Clocks(const LpcFrameField& field) const;
        int DataBoxesInUse() const { return Clocks({.kind = LpcFieldKind::Data}) / 2; }
        /// The fields of a new cycle type, from what the table gives them.
        void ResetFields();

        int cycleType = 0;
        std::array<TypedPattern, kLpcRows> fields{TypedPattern{"XXXXb"}};  ///< by row, for the editable ones
        int channel = 0;                                                   ///< list entries: 0 don't care
        int size = 0;
        int memorySize = 0;
        std::array<TypedPattern, kDataBoxes> data;  ///< the first is the most significant byte
        int comparison = 0;                         ///< of the compare row
        bool fixedOffset = false;
        int dataOffset = 0;
    };

    static void TransferBusSettings(BlockCodec& io, Settings& settings);
    static void TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index);
};
