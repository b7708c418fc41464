#pragma once

#include "common/clause/clause_program.h"
#include "common/clause/trig_buffer.h"
#include "common/clause/typed_pattern.h"

struct BissC_ClauseStruct {
    static constexpr TrigBufferLayout kLayout{328, 2, 336, 344, true};
    static constexpr int kConditionLimit = 8;
    static constexpr int kDataBytes = 8;
    static constexpr int kLongestBypass = 244;
    static constexpr int kLongestBitLength = 255;

    enum Signal { kMa, kSlo };
    enum DataType { kCdm, kCds };
    /// The entries of the CTS list: 0 is don't care.
    enum Cts { kAnyCts, kCommand, kRegister };

    struct Settings {
        std::array<int, 2> channels{0, 1};
        int bitLength = 12;  ///< of the serial data
        int type = kCdm;
        bool startOfFrame = false;
        bool stopOfFrame = false;
        bool crc6Error = false;
        bool crc4Error = false;
    };

    struct Condition {
        bool IsRegister() const { return cts == kRegister; }
        /// Register communication has a 7-bit address where a command has an 8-bit IDS.
        int AddressBits() const { return IsRegister() ? 7 : 8; }
        /// Data follow control data of a register, or a CDS frame.
        bool HasData(int type) const { return IsRegister() || type == kCds; }
        /// The IDS or address and the command or ID start anew.
        void TakeCts();
        void TakeType(int type);

        int cts = kAnyCts;
        TypedPattern address;  ///< IDS, or ADR for register communication
        int command = 0;       ///< 0 for don't care, else the CMD or ID + 1
        TypedPattern idl;
        bool bypass = false;
        int bypassBytes = 0;
        int dataSize = 0;
        std::array<TypedPattern, kDataBytes> data;
    };

    static void TransferBusSettings(BlockCodec& io, Settings& settings);
    static void TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index);
};
