#pragma once

#include <QString>

/// The unit of a validation item's values.
enum class ValueKind : int { Hertz = 0, Picoseconds = 1, Microvolts = 2, TenthsOfPercent = 4 };

/// "1.500 us", "45.0 %", zero in the unit itself ("0.000 V"); "<N/A>" for an unknown kind. `extraDecimals` more
/// than those three decimals, or the one of a percentage.
QString FormatValueByKind(ValueKind kind, double value, int extraDecimals = 0);

/// The value that the text of `FormatValueByKind` stands for, in the unit of the kind.
double ShownValueByKind(ValueKind kind, double value, int extraDecimals = 0);

/// `value` counts steps of the last decimal: 1234 with one decimal gives "123.4 %".
QString FormatScaledPercent(double value, int decimals);

/// 0.5 gives "50.0%", 0.1234 "12.34%"; a tiny ratio gets decimals up to its first digit.
QString FormatPercent(double ratio);

/// "250mV/us", "1.500V/us"; the thousandths are cut off, not rounded.
QString FormatSlewRate(double millivoltsPerMicrosecond);
