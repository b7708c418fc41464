#pragma once

#include <QStringList>

#include "common/clause/clause_program.h"
#include "common/clause/trig_buffer.h"

/// A byte of an AUX transaction typed as two hexadecimal digits, X standing for a digit that is not compared.
struct AuxByteText {
    /// Drops what is no digit and keeps two.
    static QString Filtered(const QString& typed);
    static QString Shown(quint8 value, quint8 mask);
    /// An empty text compares nothing; a single digit is the high one.
    static std::pair<quint8, quint8> Bits(const QString& text);
};

struct DP_AUX_ClauseStruct {
    static constexpr TrigBufferLayout kLayout{329, 1, 333, 484};
    static constexpr int kConditionLimit = 8;

    static constexpr int kDataFields = 16;
    static constexpr int kRecordBytes = 20;
    static constexpr int kLongestData = 16;
    /// The AUX line's rate is stored doubled, in Hz, in 32 bits; a rate is typed from 1 Hz.
    static constexpr double kStoredPerKHz = 2000;
    static constexpr double kSlowestRateKHz = 0.001;
    static constexpr double kFastestRateKHz = UINT32_MAX / kStoredPerKHz;

    /// The request commands, by entry of the command list.
    enum Command { kAnyCommand, kI2cWrite, kI2cRead, kLastI2cCommand = 6, kNativeWrite = 7, kNativeRead = 8 };

    struct Settings {
        std::array<int, 1> channels{0};
        QString rateKHz = "1000";
        bool sourceStart = false;
        bool sourceEnd = false;
        bool sinkStart = false;
        bool sinkEnd = false;
        bool noReply = false;
        // No control shows these; a block carries them through.
        bool auxPort = false;
        bool optionBit7 = false;
    };

    /// The editor's choices. A request has a command, and a native one an address and a length; a reply has its AUX
    /// and I2C reply codes in place of them.
    struct Condition {
        enum Direction { kRequest, kReply };

        bool IsReply() const { return direction == kReply; }
        bool IsNative() const { return !IsReply() && command >= kNativeWrite; }
        /// Whether the data field takes part: the others are not compared.
        bool UsesDataField(int field) const;

        int direction = kRequest;
        int command = kAnyCommand;  ///< the AUX reply code for a reply
        int addressEntry = 0;       ///< 0 for any address, else a row of the offered DPCD map
        quint32 address = 0;
        int length = 0;  ///< 0 for any length, else the number of bytes; the I2C reply code for a reply
        int dataSize = kLongestData;
        std::array<QString, kDataFields> data{"XX", "XX", "XX", "XX", "XX", "XX", "XX", "XX",
                                              "XX", "XX", "XX", "XX", "XX", "XX", "XX", "XX"};
        // Carried through: no control sets them.
        std::array<quint8, kRecordBytes> values{};
        quint8 reservedBits = 0;
    };

    /// A condition's record as the engine reads it, and its flag word, which only the block keeps.
    struct Record {
        bool operator==(const Record&) const = default;

        int count = 0;
        bool reply = false;
        quint8 reservedBits = 0;
        std::array<quint8, kRecordBytes> values{};
        std::array<quint8, kRecordBytes> masks{};
        quint16 flags = 0;
    };

    static QStringList Commands(bool reply);
    static QStringList Lengths(bool reply);
    static Record ToRecord(const Condition& condition);
    static Condition FromRecord(const Record& record);

    static void TransferBusSettings(BlockCodec& io, Settings& settings);
    static void TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index);
};
