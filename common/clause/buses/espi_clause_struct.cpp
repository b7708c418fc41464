#include "common/clause/buses/espi_clause_struct.h"

#include "common/clause/buses/clause_codec.h"
#include "common/clause/trigger_clock.h"

namespace {

constexpr int kTclqvNs = 112;
constexpr int kCommandCycleTypes = 116;
constexpr int kCommandRows = 124;
constexpr int kResponseRows = 132;
constexpr int kResponseCycleTypes = 140;
constexpr int kTclqvPeriods = 357;
constexpr int kStartup = 358;
constexpr int kErrors = 359;
constexpr int kSettingsConstant = 360;
constexpr int kConstantValue = 16;

constexpr int kRecordsOffset = 364;
constexpr int kRecordBytes = 55;
constexpr int kOpcode = 1;
constexpr int kResponseCode = 3;
constexpr int kLengths = 5;
constexpr int kCommandHeaderValues = 6;
constexpr int kCommandHeaderMasks = 17;
constexpr int kResponseHeaderValues = 28;
constexpr int kResponseHeaderMasks = 30;
constexpr int kStatusValue = 32;
constexpr int kStatusMask = 34;
constexpr BitField kDataOffset{36, 0, 12};
constexpr int kDataControl = 38;
constexpr int kDataValues = 39;
constexpr int kDataMasks = 47;

constexpr qint64 kPicosecondsPerSecond = 1'000'000'000'000;
constexpr int kPicosecondsPerNs = 1000;
constexpr quint8 kLongestTclqv = 0x7F;

/// Bytes up to the last one that compares anything.
template <size_t N>
int UsedLength(const std::array<ValueMask, N>& bytes) {
    int length = N;
    while (length > 0 && bytes[length - 1].mask == 0) {
        --length;
    }
    return length;
}

template <size_t N>
void TransferBytes(BlockCodec& io, std::array<ValueMask, N>& bytes, int values, int masks) {
    for (size_t i = 0; i < N; ++i) {
        io.Field(bytes[i].value, {values + static_cast<int>(i)});
        io.Field(bytes[i].mask, {masks + static_cast<int>(i)});
    }
}

/// A list's entry into header byte 0.
void PutCycleType(const EspiPacketRow& row, EspiLayout layout, int cycleType, ValueMask& headerByte) {
    if (!layout.empty() && layout.front().kind == EspiFieldKind::CycleType && !row.cycleTypes.empty()) {
        headerByte = {row.cycleTypes[cycleType].code, 0xFF};
    }
}

int Entries(const EspiPacketRow& row) {
    return std::max<int>(row.cycleTypes.size(), 1) - 1;
}

}  // namespace

void ESPI_ClauseStruct::Condition::ChooseCommand() {
    commandCycleType = 0;
    ClearCommand();
    if ((Command().flags & EspiPacketRow::kDataInCommand) != 0) {
        dataInResponse = false;
    } else if ((Command().flags & EspiPacketRow::kDataInResponse) != 0) {
        dataInResponse = true;
    }
}

void ESPI_ClauseStruct::Condition::ClearCommand() {
    opcode = {};
    commandHeader = {};
    commandData = {};
}

void ESPI_ClauseStruct::Condition::ClearResponse() {
    responseCode = {};
    responseHeader = {};
    responseData = {};
    status = {};
}

quint8 ESPI_ClauseStruct::TclqvByte(int tclqvNs, qint64 sampleRate) {
    const qint64 clock = TriggerClockRate(sampleRate);
    if (clock <= 0) {
        return 0;
    }
    const qint64 period = kPicosecondsPerSecond / clock;
    const qint64 delay = qint64{tclqvNs} * kPicosecondsPerNs;
    const qint64 whole = delay / period;
    if (whole >= 16 || period < 8) {
        return whole >= 16 ? kLongestTclqv : static_cast<quint8>(whole);
    }
    return static_cast<quint8>(whole | (delay % period) / (period / 8) << 4);
}

void ESPI_ClauseStruct::TransferBusSettings(BlockCodec& io, Settings& settings) {
    int tclqvNs = settings.tclqvSteps * kTclqvStepNs;
    io.Signed(tclqvNs, {kTclqvNs, 0, 32});
    io.Flag(settings.crcError, kErrors, 0);
    io.Flag(settings.statusError, kErrors, 2);
    io.Flag(settings.responseError, kErrors, 3);
    io.Flag(settings.opcodeError, kErrors, 4);
    io.Flag(settings.formatError, kErrors, 5);
    io.Field(settings.crcCheck, {kStartup, 4, 1});
    io.Field(settings.alertMode, {kStartup, 5, 1});
    io.Bounded(settings.ioMode, {kStartup, 6, 2}, 0, 2);
    if (io.IsEncoding()) {
        io.Put({kTclqvPeriods}, TclqvByte(tclqvNs, io.SampleRate()));
        io.Put({kSettingsConstant}, kConstantValue);
    } else {
        settings.tclqvSteps = std::clamp(tclqvNs / kTclqvStepNs, 0, kMaxTclqvSteps);
    }
}

void ESPI_ClauseStruct::TransferCondition(BlockCodec& io, const Settings& /*settings*/, Condition& condition,
                                          int index) {
    io.Bounded(condition.commandRow, {kCommandRows + index}, 0, kEspiCommands.size() - 1);
    io.Bounded(condition.responseRow, {kResponseRows + index}, 0, kEspiResponses.size() - 1);
    io.Bounded(condition.commandCycleType, {kCommandCycleTypes + index}, 0, Entries(condition.Command()));
    io.Bounded(condition.responseCycleType, {kResponseCycleTypes + index}, 0, Entries(condition.Response()));

    BlockCodec record = io.From(kRecordsOffset + kRecordBytes * index);
    if (io.IsEncoding()) {
        const EspiPacketRow& command = condition.Command();
        const EspiPacketRow& response = condition.Response();
        if ((command.flags & EspiPacketRow::kUserDefined) == 0) {
            condition.opcode = {command.code, command.mask};
        }
        if ((response.flags & EspiPacketRow::kUserDefined) == 0) {
            condition.responseCode = {response.code, response.mask};
        }
        PutCycleType(command, condition.CommandLayout(), condition.commandCycleType, condition.commandHeader[0]);
        PutCycleType(response, condition.ResponseLayout(), condition.responseCycleType, condition.responseHeader[0]);
    }
    record.Field(condition.opcode.value, {kOpcode});
    record.Field(condition.opcode.mask, {kOpcode + 1});
    record.Field(condition.responseCode.value, {kResponseCode});
    record.Field(condition.responseCode.mask, {kResponseCode + 1});
    TransferBytes(record, condition.commandHeader, kCommandHeaderValues, kCommandHeaderMasks);
    TransferBytes(record, condition.responseHeader, kResponseHeaderValues, kResponseHeaderMasks);
    TransferBytes(record, condition.status, kStatusValue, kStatusMask);

    // Only the data of the chosen side is kept.
    record.Flag(condition.dataInResponse, kDataControl, 6);
    Condition::Bytes& data = condition.dataInResponse ? condition.responseData : condition.commandData;
    if (!io.IsEncoding()) {
        (condition.dataInResponse ? condition.commandData : condition.responseData) = {};
    }
    TransferBytes(record, data, kDataValues, kDataMasks);

    bool fixedOffset = !condition.anyOffset;
    record.Flag(fixedOffset, kDataControl, 7);
    record.Bounded(condition.dataOffset, kDataOffset, 0, kMaxDataOffset);
    record.Field(condition.carriedFlags, {0, 4, 4});
    if (io.IsEncoding()) {
        record.Put({kDataControl, 0, 4}, UsedLength(data));
        record.Put({kLengths, 0, 4}, UsedLength(condition.commandHeader));
        record.Put({kLengths, 4, 4}, UsedLength(condition.responseHeader));
    } else {
        condition.anyOffset = !fixedOffset;
    }
}

template struct ClauseCodec<ESPI_ClauseStruct>;
