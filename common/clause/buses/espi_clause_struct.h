#pragma once

#include "common/clause/buses/espi_packets.h"
#include "common/clause/clause_program.h"
#include "common/clause/trig_buffer.h"
#include "common/clause/typed_pattern.h"

struct ESPI_ClauseStruct {
    static constexpr TrigBufferLayout kLayout{329, 7, 357, 584, true};
    static constexpr int kConditionLimit = 8;

    static constexpr int kCommandHeaderBytes = 11;
    static constexpr int kResponseHeaderBytes = 2;
    static constexpr int kDataBytes = 8;
    static constexpr int kMaxDataOffset = 99;
    static constexpr int kTclqvStepNs = 5;
    static constexpr int kMaxTclqvSteps = 30;

    enum Signal { kClock, kChipSelect, kIo0, kIo1, kIo2, kIo3, kAlert };

    struct Settings {
        std::array<int, 7> channels{1, 0, 2, 3, 4, 5, 6};
        int ioMode = 0;      ///< single, dual, quad
        int alertMode = 0;   ///< 0 on I/O[1], 1 on the Alert pin
        int crcCheck = 0;    ///< 0 enabled, 1 disabled
        int tclqvSteps = 3;  ///< of kTclqvStepNs
        bool formatError = false;
        bool opcodeError = false;
        bool responseError = false;
        bool statusError = false;
        bool crcError = false;
    };

    /// One packet pair; each byte is compared where its mask bit is set.
    struct Condition {
        using Bytes = std::array<ValueMask, kDataBytes>;

        const EspiPacketRow& Command() const { return kEspiCommands[commandRow]; }
        const EspiPacketRow& Response() const { return kEspiResponses[responseRow]; }
        EspiLayout CommandLayout() const { return CurrentEspiLayout(Command(), commandCycleType); }
        EspiLayout ResponseLayout() const { return CurrentEspiLayout(Response(), responseCycleType); }
        /// The user's choice of command row, which may decide where the data is looked for.
        void ChooseCommand();
        void ClearCommand();
        void ClearResponse();

        int commandRow = 0;
        int commandCycleType = 0;
        int responseRow = 0;
        int responseCycleType = 0;
        ValueMask opcode;        ///< typed for a user-defined command
        ValueMask responseCode;  ///< typed for a user-defined response
        std::array<ValueMask, kCommandHeaderBytes> commandHeader;
        std::array<ValueMask, kResponseHeaderBytes> responseHeader;
        Bytes commandData;
        Bytes responseData;
        std::array<ValueMask, 2> status;  ///< byte 0 first
        bool dataInResponse = false;
        bool anyOffset = true;
        int dataOffset = 0;    ///< data bytes
        int carriedFlags = 0;  ///< four bits that no control sets, kept as read
    };

    /// The tCLQV in the engine's clock periods: whole periods in bits 0-3, eighths in bits 4-7; 7Fh from 16 periods.
    static quint8 TclqvByte(int tclqvNs, qint64 sampleRate);

    static void TransferBusSettings(BlockCodec& io, Settings& settings);
    static void TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index);
};
