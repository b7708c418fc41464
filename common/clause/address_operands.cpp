#include "common/clause/address_operands.h"

#include <tuple>

AddressOperands ParseAddressOperands(int op, const TypedPattern& first, const TypedPattern& second, int width) {
    const ValueMask one = first.Bits(width);
    const ValueMask two = second.Bits(width);
    const bool negate = op == static_cast<int>(AddressOperator::kNotEqual) ||
                        op == static_cast<int>(AddressOperator::kAtMost) ||
                        op == static_cast<int>(AddressOperator::kNotInRange);
    return {one.value, IsRange(op) ? two.value : one.mask, negate};
}

std::pair<TypedPattern, TypedPattern> ShowAddressOperands(int op, const AddressOperands& operands, int width) {
    const quint64 all = width >= 64 ? ~quint64{0} : (quint64{1} << width) - 1;
    if (IsRange(op)) {
        return {TypedPattern::From({operands.first, all}, width), TypedPattern::From({operands.second, all}, width)};
    }
    return {TypedPattern::From({operands.first, operands.second}, width), TypedPattern()};
}

void TransferAddress(BlockCodec& io, BlockCodec& record, AddressCondition& address, int operatorByte, int operandByte,
                     int width) {
    io.Bounded(address.op, {operatorByte}, 0, static_cast<int>(AddressOperator::kNotInRange));
    AddressOperands operands = record.IsEncoding()
                                   ? ParseAddressOperands(address.op, address.first, address.second, width)
                                   : AddressOperands();
    record.Field(operands.first, {operandByte, 0, width});
    record.Flag(operands.negate, operandByte, 7);
    record.Field(operands.second, {operandByte + 1, 0, width});
    if (!record.IsEncoding()) {
        std::tie(address.first, address.second) = ShowAddressOperands(address.op, operands, width);
    }
}
