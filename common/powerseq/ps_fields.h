#pragma once

#include <optional>

#include <QVariant>

/// Readers of the fields of a power-sequence definition file. Each gives the cell's value, or nothing when the field is
/// not of its kind.
namespace ps_field {

using Cell = std::optional<QVariant>;

Cell Text(const QString& field);
Cell Integer(const QString& field);
Cell Number(const QString& field);
/// "CH3" or "3" is a logic channel, "CH(A)0" the first analog one.
Cell Channel(const QString& field);
/// "CH(A)0", "OSQ CH1", "OSQ1" and "1" are all the first analog channel.
Cell AnalogChannel(const QString& field);
Cell Microvolts(const QString& field);
/// A number without a unit is in millivolts here.
Cell Millivolts(const QString& field);
Cell Hertz(const QString& field);
/// "MB" counts eight times as much as "Mb".
Cell RecordLength(const QString& field);
/// A time in ps, a slew rate in mV/µs or a voltage in µV; "x" is no limit.
Cell Limit(const QString& field);
/// "10%" and "0.1" are the same.
Cell Fraction(const QString& field);
/// A `PsRule`: a fraction or a voltage.
Cell Rule(const QString& field);
/// "CursorA" gives 'A'.
Cell Cursor(const QString& field);
Cell Condition(const QString& field);
Cell MeasurementType(const QString& field);
Cell Mode(const QString& field);
Cell Bandwidth(const QString& field);
Cell Coupling(const QString& field);

/// "TimingCheck+HwStrap"
constexpr int kDefaultMode = 2;

}  // namespace ps_field
