#pragma once

#include <QStringList>

#include "analysis/measure/meas_column.h"
#include "analysis/measure/meas_item_list.h"

/// Stands wherever there is no value.
constexpr char kNoValueText[] = "---";

/// A number, a blank and "k", "M", "G" or nothing: "999 ", "1.235 M".
QString DigitToKMG(int count);
/// As above, always with three decimals.
QString DigitToKMG(double value);
QString HzUnitConv(double hertz);
QString TimeUnitConv(double nanoseconds);
/// Volts to whole millivolts, amperes unrounded.
QString VoltUnitConv(double value, bool amperes);

/// "Frequency(CH1, Edge: Rise)"
QString MeasLabel(const _OneMeasureSettings& settings);

QString MeasTableText(const _OneMeasureData& item, MeasColumn column);

/// The answer to a remote query; with `plain` a bare number, times being in seconds.
QString MeasQueryText(const _OneMeasureData& item, MeasColumn column, bool plain);

/// The eight texts of the item's row in the table.
QStringList MeasureResultRow(const _OneMeasureData& item);
