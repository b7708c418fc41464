#pragma once

#include <QStringList>

#include "common/clause/clause_program.h"
#include "common/clause/trig_buffer.h"

/// Address, data and opcode bytes of a DALI frame, each with the mask of its compared bits.
struct DaliBytes {
    bool operator==(const DaliBytes&) const = default;

    quint8 address = 0;
    quint8 addressMask = 0;
    quint8 data = 0;
    quint8 dataMask = 0;
    quint8 opcode = 0;
    quint8 opcodeMask = 0;
};

/// What the lists of a condition editor offer: the commands of IEC 62386-102 (control gear, 16-bit forward frames and
/// 8-bit backward frames) or -103 (control devices, 24-bit forward frames, whose instance byte is shown as the data
/// byte). Each list's entries follow from the choices above it, and the bytes from all of them.
struct DaliChoice {
    enum Type { k102, k103 };
    enum Kind { kShort, kGroup, kBroadcast, kResponse102, kSpecial102 = 4, kSpecial103 = 3 };
    static constexpr int kAnyEntry = 256;  ///< the "Any ..." entry of a list of 257

    bool operator==(const DaliChoice&) const = default;

    bool IsSpecial() const { return kind == (type == k102 ? kSpecial102 : kSpecial103); }
    bool IsResponse() const { return type == k102 && kind == kResponse102; }
    bool HasData() const { return !IsResponse(); }
    bool HasOpcode() const { return type == k103; }
    /// Arc power is a choice of control gear that is addressed.
    bool OffersArcPower() const { return type == k102 && kind <= kBroadcast; }

    QStringList Kinds() const;
    QStringList Addresses() const;
    QStringList Data() const;
    QStringList Opcodes() const;
    DaliBytes Bytes() const;

    int type = k102;
    int kind = kShort;
    bool arcPower = false;
    int address = 0;
    int data = 0;
    int opcode = 0;
};

struct DALI_ClauseStruct {
    static constexpr TrigBufferLayout kLayout{329, 1, 333, 200};
    static constexpr int kConditionLimit = 8;

    struct Settings {
        std::array<int, 1> channels{0};
        QString dataRate = "1200";  ///< bit/s; stored, never sent
        bool startOfFrame = false;
        bool endOfFrame = false;
        // No control shows these; a block carries them through.
        bool trigData = false;
        bool daliLow = false;
        bool checkFrame = false;
        bool checkIdleForward = false;
        bool checkIdleBackward = false;
    };

    struct Condition {
        /// After any change of the lists; custom bytes stay as typed.
        void Choose();
        void SetCustom(bool on);

        DaliChoice choice;
        bool custom = false;
        DaliBytes bytes = DaliChoice().Bytes();
        quint8 recordFlags = 0;  ///< carried through: no control sets them
    };

    static void TransferBusSettings(BlockCodec& io, Settings& settings);
    static void TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index);
};
