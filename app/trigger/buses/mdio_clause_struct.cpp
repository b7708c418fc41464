#include "app/trigger/buses/mdio_clause_struct.h"

#include <bit>

namespace {

using Mdio = MDIO_ClauseStruct;

constexpr int kRecords = 339;
constexpr int kRecordBytes = 9;
constexpr int kOperators = 6;
constexpr int kOperations = 4;

void TransferAddress(BlockCodec& io, BlockCodec& record, Mdio::Address& address, int operatorByte, int operandByte) {
    io.Bounded(address.op, {operatorByte}, 0, kOperators - 1);
    AddressOperands operands = record.IsEncoding()
                                   ? ParseAddressOperands(address.op, address.first, address.second, Mdio::kAddressBits)
                                   : AddressOperands();
    record.Field(operands.first, {operandByte, 0, Mdio::kAddressBits});
    record.Flag(operands.negate, operandByte, 7);
    record.Field(operands.second, {operandByte + 1, 0, Mdio::kAddressBits});
    if (!record.IsEncoding()) {
        std::tie(address.first, address.second) = ShowAddressOperands(address.op, operands, Mdio::kAddressBits);
    }
}

}  // namespace

QStringList MDIO_ClauseStruct::Operations(int startCode) {
    switch (startCode) {
    case kClause45: return {"Any", "00 (Address)", "01 (Write)", "10 (Post Read Inc Addr)", "11 (Read)"};
    case kClause22: return {"Any", "00", "01 (Write)", "10 (Read)", "11"};
    default: return {"Any", "00", "01", "10", "11"};
    }
}

QStringList MDIO_ClauseStruct::Operators() {
    return {"=", "!=", ">=", "<=", "In Range", "Not In Range"};
}

void MDIO_ClauseStruct::TransferBusSettings(BlockCodec& io, Settings& settings) {
    io.Flag(settings.turnaroundError, 336, 0);
    io.Field(settings.fallingEdge, {336, 3, 1});
    io.Flag(settings.stopOfFrame, 336, 5);
    io.Flag(settings.startOfFrame, 336, 6);
    int preamble = settings.preambleBits - 1;
    io.Bounded(preamble, {337, 0, 7}, 0, kLongestPreamble - 1);
    settings.preambleBits = preamble + 1;
}

void MDIO_ClauseStruct::TransferCondition(BlockCodec& io, const Settings&, Condition& condition, int index) {
    BlockCodec record = io.From(kRecords + kRecordBytes * index);
    quint64 operations = condition.operation > 0 ? quint64{1} << (condition.operation - 1) : 0;
    record.Field(operations, {0, 0, kOperations});
    bool stCompared = condition.startCode != kAnyStart;
    bool stClause22 = condition.startCode == kClause22;
    record.Flag(stClause22, 0, 4);
    record.Flag(stCompared, 0, 5);
    if (!record.IsEncoding()) {
        condition.startCode = !stCompared ? kAnyStart : stClause22 ? kClause22 : kClause45;
        condition.operation = operations == 0 ? 0 : std::bit_width(operations);
    }
    TransferAddress(io, record, condition.phy, 120 + index, 1);
    TransferAddress(io, record, condition.reg, 112 + index, 3);
    TransferPattern(record, condition.data, BigEndian(5, 2), BigEndian(7, 2));
}
