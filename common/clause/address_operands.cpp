#include "common/clause/address_operands.h"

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
