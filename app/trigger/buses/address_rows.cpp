#include "app/trigger/buses/address_rows.h"

#include <QCoreApplication>

namespace {

/// The texts before and between the operands.
std::pair<QString, QString> OperandLabels(int op, const QString& letter) {
    switch (static_cast<AddressOperator>(op)) {
    case AddressOperator::kInRange: return {{}, QStringLiteral("< %1 <").arg(letter)};
    case AddressOperator::kNotInRange: return {letter + " >", QStringLiteral("OR  %1 <").arg(letter)};
    default: return {letter + " " + AddressOperatorNames()[op], {}};
    }
}

}  // namespace

QStringList AddressOperatorNames() {
    return {"=",
            "!=",
            ">=",
            "<=",
            QCoreApplication::translate("AddressRows", "In Range"),
            QCoreApplication::translate("AddressRows", "Not In Range")};
}

void AddAddressRows(BoundForm& form, const AddressRowNames& names, const QString& title, const QString& letter,
                    AddressCondition& address, int width) {
    BoundForm frame = form.Group(names.group, title, 4);
    frame.Choice(names.operatorBox, {}, AddressOperatorNames(), address.op, [&address] {
        if (!IsRange(address.op)) {
            address.second = {};
        }
    });
    const auto operandWidth = [width] { return width; };
    BoundForm operands = frame.Panel("", 4);
    operands.Label(names.firstLabel, [&address, letter] { return OperandLabels(address.op, letter).first; })
        .VisibleIf([&address, letter] { return !OperandLabels(address.op, letter).first.isEmpty(); });
    operands.Pattern(names.firstEdit, {}, address.first, operandWidth);
    operands.Label(names.secondLabel, [&address, letter] { return OperandLabels(address.op, letter).second; })
        .VisibleIf([&address] { return IsRange(address.op); });
    operands.Pattern(names.secondEdit, {}, address.second, operandWidth).VisibleIf([&address] {
        return IsRange(address.op);
    });
}
