#pragma once

#include "common/clause/buses/sd_frames.h"
#include "common/clause/clause_program.h"
#include "common/clause/trig_buffer.h"
#include "common/clause/typed_pattern.h"

struct SD_ClauseStruct {
    static constexpr TrigBufferLayout kLayout{329, 40, 489, 528, true};
    static constexpr int kConditionLimit = 8;

    static constexpr int kFrameBytes = 17;  ///< the longest frame: 136 bits
    static constexpr int kDelayStepPs = 100;
    static constexpr int kMaxDelaySteps = 120;
    static constexpr int kListedCommands = 4;
    static constexpr int kHighestCommand = 63;

    enum Signal { kClock = 0, kCommand = 1, kData0 = 2, kAux = 21, kSignals = 22 };
    /// What DATA0 must be.
    enum Data0 { kData0Any, kData0Low, kData0High };
    /// Units of the gap: from 1 on, as the dialog offers them.
    static inline const QStringList kGapUnits{"ps", "ns", "us", "ms", "s"};
    static constexpr int kDataLengths[] = {32, 64, 128, 256, 512};

    struct Timeout {
        bool on = false;
        double time = 5;
        int unit = 2;  ///< ns, us, ms, s
    };

    /// The triggers on errors and time-outs.
    struct Errors {
        /// What the settings dialog shows when it first opens on a trigger.
        static Errors FirstOpen();

        bool crc7 = false;
        bool crc16 = false;
        bool noCrcWhileAuxLow = false;
        bool acceptCmd13 = false;
        std::array<int, kListedCommands> writeCommands{17, 18, 24, 25};
        std::array<int, kListedCommands> readCommands{17, 18, 24, 25};
        /// Those after which a time-out is watched.
        std::array<int, kListedCommands> armingCommands{17, 18, 24, 25};
        Timeout data;
        Timeout crcStatus;
        Timeout busyAfterCrcStatus;
        Timeout busyAfterCommand;
        bool stored = false;  ///< the settings dialog was confirmed once
    };

    struct Settings {
        std::array<int, 40> channels{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10};
        bool emmc = false;
        bool withResponses = false;  ///< CMD + RESP
        bool gapOn = true;
        double gapTime = 10;
        int gapUnit = 3;
        int hostDelaySteps = 0;  ///< of kDelayStepPs, host to device
        int deviceDelaySteps = 50;
        int dataWidth = 4;
        bool ddr = false;
        int dataLength = 4;  ///< into kDataLengths
        bool auxUsed = false;
        Errors errors;
    };

    /// One frame on the command line. The frame's first bit is bit 7 of byte 0.
    struct Condition {
        /// "Any Command".
        Condition();

        /// The entries of its list that come from the tables, then the user's commands.
        static SdFrameList BuiltIn(bool emmc, bool response) { return SdFrames(!emmc, !response); }
        /// A user's command past the tables.
        SdLayout Layout(bool emmc) const;
        /// Starts the frame of an entry afresh: fixed fields hold their values, a command number is taken from the
        /// entry's text, and the rest is don't care.
        void Start(bool emmc, const QString& entryText);
        /// The bits of a frame position on; the first on the wire is the most significant.
        ValueMask Bits(int position, int bits) const;
        void SetBits(int position, int bits, ValueMask typed);

        bool response = false;
        int entry = 0;
        int data0 = kData0Any;
        std::array<quint8, kFrameBytes> value{};
        std::array<quint8, kFrameBytes> mask{};
    };

    static bool IsApplied(const ProtocolTrigBlock& block);

    /// Picoseconds of a tick of the trigger engine; 0 when the rate gives no clock.
    static double TickPs(qint64 sampleRate);
    static quint32 TimeoutTicks(const Timeout& timeout, qint64 sampleRate);
    static quint32 GapCount(double time, int unit, qint64 sampleRate);
    /// Nanoseconds, as the gap count takes them.
    static double GapNs(double time, int unit);
    /// Whole ticks in bits 0-2, eighths in bits 4-6.
    static quint8 DelayByte(int delayPs, qint64 sampleRate);

    static void TransferBusSettings(BlockCodec& io, Settings& settings);
    static void TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index);
};
