#pragma once

#include <span>

#include "common/clause/clause_program.h"
#include "common/clause/trig_buffer.h"
#include "common/clause/typed_pattern.h"

/// The clock-cycle checks, which the engine reports as errors.
struct CHK_CLK_CYCLES_SETTING {
    bool operator==(const CHK_CLK_CYCLES_SETTING&) const = default;

    bool initCheck = false;  ///< fewer than 8 SVC_INIT cycles when the interface-disable timeout elapses
    bool ackCheck = false;   ///< 2 x the slave count between the end of an SVD packet and the ACK
    bool tlmCheck = false;   ///< fewer than 8 cycles between the ACK and the telemetry
    int timeoutIndex = 0;    ///< 400, 500 or 600 ns
    int slaveCount = 1;
};

struct SVI3_ClauseStruct {
    static constexpr TrigBufferLayout kLayout{329, 3, 341, 216};
    static constexpr int kConditionLimit = 8;

    static constexpr int kTimeouts = 3;
    static constexpr int kMaxSlaveCount = 63;
    static constexpr int kMaxFields = 8;

    enum Signal { kSvc, kSvd, kSvt };
    /// The line that a condition watches, which picks its packet table.
    enum Line { kSvdLine, kSvtLine };

    /// A field of a line's packets, as the editor shows it.
    struct PacketField {
        const char* labelName;
        const char* label;
        const char* editName;
        int bits;  ///< where no packet type gives it another width
    };

    /// Where a packet type carries one of its line's fields in the 32-bit match word.
    struct FieldAt {
        int field;
        int shift;
        int width;
    };

    struct PacketType {
        const char* name;
        quint32 value;
        quint32 mask;
        /// A type of one field restores it only from exactly the mask that it writes for it.
        bool wholeFieldOnly;
        std::array<FieldAt, 3> fields;
        int fieldCount;

        std::span<const FieldAt> Fields() const { return {fields.data(), static_cast<size_t>(fieldCount)}; }
        const FieldAt* Find(int field) const;
    };

    struct LineTable {
        std::span<const PacketField> fields;
        std::span<const PacketType> types;
        /// The width of a field in a type, or its own where the type has none of it.
        int Width(int type, int field) const;
    };

    static const LineTable& Table(int line);

    struct Settings {
        /// Ticks of the interface-disable timeout for a sample rate.
        static int TimeoutTicks(int timeoutIndex, qint64 sampleRate);

        std::array<int, 3> channels{0, 1, 2};
        bool crcEnabled = true;
        bool type2 = false;  ///< the voltage type; Type 1 when false
        bool svdStart = false;
        bool svdEnd = false;
        bool svtStart = false;
        bool svtEnd = false;
        bool svdPacketError = false;
        bool svtPacketError = false;
        bool svdCrcError = false;
        bool svtCrcError = false;
        CHK_CLK_CYCLES_SETTING clockChecks;
        int timeoutTicks = -1;  ///< as loaded; -1 for those of the timeout index at the block's sample rate
        bool carriedFlag = false;
    };

    struct Packet {
        void Clear(int newType) { *this = {newType}; }

        int type = 0;
        std::array<TypedPattern, kMaxFields> fields;
    };

    struct Condition {
        struct Match {
            quint32 value = 0;
            quint32 mask = 0;
        };

        /// The packet of the watched line as the engine compares it. A given field is compared whole.
        Match Encode() const;
        /// Restores the packet of the line that `typeCode` names.
        void Decode(Match match, int typeCode);
        int Line() const { return watchesSvt ? kSvtLine : kSvdLine; }
        int TypeCode() const { return 2 * packets[Line()].type + Line(); }

        bool watchesSvt = false;
        std::array<Packet, 2> packets;  ///< both kept, whichever is watched
    };

    /// 0x21, 0x28 and 0x2D are reserved under Type 2; 0xFF under both.
    static bool IsRegOffsetValid(bool type1, int offset);
    /// The field of a line's packets that holds a register offset.
    static int RegOffsetField(int line);

    static void TransferBusSettings(BlockCodec& io, Settings& settings);
    static void TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index);
    /// The error and edge byte reads condition 0's mask.
    static void TransferAfterConditions(BlockCodec& io, Settings& settings);
};
