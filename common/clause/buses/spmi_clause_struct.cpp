#include "common/clause/buses/spmi_clause_struct.h"

#include "common/clause/buses/clause_codec.h"

namespace {

constexpr int kEvents = 341;
constexpr int kErrors = 342;
constexpr int kRecordsOffset = 348;
constexpr int kRecordBytes = 40;

}  // namespace

void SPMI_ClauseStruct::TransferBusSettings(BlockCodec& io, Settings& settings) {
    using S = Settings;
    constexpr struct {
        bool S::*member;
        int offset;
        int bit;
    } kFlags[] = {
        {&S::arbitrationOff, kEvents, 0}, {&S::onNoResponse, kEvents, 2},    {&S::onBusTimeout, kEvents, 3},
        {&S::onSsc, kEvents, 5},          {&S::onDataFrame, kEvents, 7},     {&S::nonAckError, kErrors, 1},
        {&S::busParkError, kErrors, 2},   {&S::dataParityError, kErrors, 3}, {&S::addressParityError, kErrors, 4},
        {&S::cmdParityError, kErrors, 5}, {&S::cmdFrameError, kErrors, 6},   {&S::arbitrationError, kErrors, 7},
    };
    for (const auto& [member, offset, bit] : kFlags) {
        io.Flag(settings.*member, offset, bit);
    }
    io.Bounded(settings.busTimeout, {343, 0, 15}, 0, kMaxBusTimeout);
}

void SPMI_ClauseStruct::TransferCondition(BlockCodec& io, const Settings& /*settings*/, Condition& condition,
                                          int index) {
    BlockCodec record = Record(io, index);
    TransferPattern(record, condition.deviceAddress, kDeviceAddressValue, kDeviceAddressMask);
    TransferPattern(record, condition.command, kCommandValue, kCommandMask);
    TransferPattern(record, condition.dataAddress, kDataAddressValue, kDataAddressMask);
    for (int byte = 0; byte < kDataBytes; ++byte) {
        TransferPattern(record, condition.data[byte], {kDataValues + byte}, {kDataValues + kDataBytes + byte});
    }
}

BlockCodec SPMI_ClauseStruct::Record(const BlockCodec& io, int index) {
    return io.From(kRecordsOffset + kRecordBytes * index);
}

template struct ClauseCodec<SPMI_ClauseStruct>;
