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

/// A bound that compares nothing counts as 0.
AddressOperands ParseAddressOperands(int op, const TypedPattern& first, const TypedPattern& second, int width);
/// The two fields that show the operands again.
std::pair<TypedPattern, TypedPattern> ShowAddressOperands(int op, const AddressOperands& operands, int width);
