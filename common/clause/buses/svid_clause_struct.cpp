#include "common/clause/buses/svid_clause_struct.h"

#include <cstring>

#include "common/clause/buses/clause_codec.h"

namespace {

constexpr int kOptions = 345;
constexpr int kRecordsOffset = 360;
constexpr int kRecordBytes = 8;
constexpr int kAlertOn = 112;
constexpr int kAuxOn = 121;

}  // namespace

void SVID_ClauseStruct::TransferBusSettings(BlockCodec& io, Settings& settings) {
    io.Flag(settings.parityError, kOptions, 1);
    io.Field(settings.carriedWord1, {350, 0, 16});
    io.Field(settings.carriedWord2, {356, 0, 16});
    io.Field(settings.alertOn, {kAlertOn});
    io.Field(settings.auxOn, {kAuxOn});
    if (io.IsEncoding()) {
        io.Put({kOptions, 7, 1}, 1);
        io.Put({348, 0, 16}, 0xFFFF);
        io.Put({354, 0, 16}, 0xFFFF);
    }
}

void SVID_ClauseStruct::TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index) {
    BlockCodec record = io.From(kRecordsOffset + kRecordBytes * index);
    TransferChoice(record, condition.ack, {0, 0, 2}, {0, 2, 2}, kAckEntries);
    // Without its line the alert level is never compared.
    int alertLevel = settings.alertOn ? condition.alertLevel : 0;
    TransferChoice(record, alertLevel, {0, 4, 1}, {0, 5, 1}, kLevelEntries);
    condition.alertLevel = alertLevel;
    TransferChoice(record, condition.address, {1, 0, 4}, {1, 4, 4}, kAddressEntries);
    TransferChoice(record, condition.command, {2, 0, 5}, {3, 0, 5}, kCommandEntries);
    record.Flag(condition.commandNegated, 2, 7);
    record.Flag(condition.masterPayloadNegated, 3, 7);
    TransferPattern(record, condition.masterPayload, {4}, {5});
    TransferPattern(record, condition.slavePayload, {6}, {7});
    if (io.IsEncoding()) {
        // The AUX level is the line's: high while it is on.
        record.Put({0, 6, 2}, settings.auxOn ? 0b11 : 0);
    }
}

void SVID_ClauseStruct::WriteFixedProgram(ProtocolTrigBlock& block) {
    constexpr int kProgramBytes = 328 - 240;
    // First state 0; state 0 goes on to state 1, which triggers on condition 1 or else tries state 0's conditions.
    constexpr quint8 kProgram[] = {0x01, 0x01, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00,
                                   0x02, 0x10, 0x00, 0x04, 0x30, 0x02, 0x02};
    std::memset(block.protocolArea.data(), 0, kProgramBytes);
    std::memcpy(block.protocolArea.data() + (243 - 240), kProgram, sizeof kProgram);
}

template struct ClauseCodec<SVID_ClauseStruct>;
