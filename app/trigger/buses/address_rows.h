#pragma once

#include "app/trigger/framework/bound_form.h"
#include "common/clause/address_operands.h"

/// The object names of an address comparison's controls.
struct AddressRowNames {
    const char* group;
    const char* operatorBox;
    const char* firstLabel;
    const char* firstEdit;
    const char* secondLabel;
    const char* secondEdit;
};

/// The operators "=" to "Not In Range", in their order.
QStringList AddressOperatorNames();

/// A group with the operator and its operands, which read as `letter` compared with them: "In Range" reads
/// first < A < second. The second operand is shown for the ranges only.
void AddAddressRows(BoundForm& form, const AddressRowNames& names, const QString& title, const QString& letter,
                    AddressCondition& address, int width);
