#pragma once

#include "common/clause/typed_pattern.h"

/// How an address field of a frame is compared: with a value and a mask, or within two bounds.
enum class AddressOperator { kEqual, kNotEqual, kAtLeast, kAtMost, kInRange, kNotInRange };

/// What the trigger engine takes for an address comparison. The engine knows no order for ">=" and "<=": they are
/// sent as "=" and "!=" are.
struct AddressOperands {
    bool operator==(const AddressOperands&) const = default;

    quint64 first = 0;   ///< the value, or the first bound
    quint64 second = 0;  ///< the mask, or the second bound
    bool negate = false;
};

constexpr bool IsRange(int op) {
    return op == static_cast<int>(AddressOperator::kInRange) || op == static_cast<int>(AddressOperator::kNotInRange);
}

/// An address comparison as the user has typed it.
struct AddressCondition {
    int op = static_cast<int>(AddressOperator::kEqual);
    TypedPattern first;
    TypedPattern second;  ///< a range's second bound
};

/// A bound that compares nothing counts as 0.
AddressOperands ParseAddressOperands(int op, const TypedPattern& first, const TypedPattern& second, int width);
/// The two fields that show the operands again.
std::pair<TypedPattern, TypedPattern> ShowAddressOperands(int op, const AddressOperands& operands, int width);

/// Moves a comparison to or from the block: the operator to `operatorByte`, the first operand and the negation to the
/// record's `operandByte` (in bit 7), the second to the byte after it. What is read is held within the operators.
void TransferAddress(BlockCodec& io, BlockCodec& record, AddressCondition& address, int operatorByte, int operandByte,
                     int width);
