#pragma once

#include <cstdint>

#include <QString>

// Limits as the user types them: a number and a unit in any case, such as "4.7 us" or "4.7 µs", or "X" for none.

/// What a limit is a limit of, and so its integer's unit: Hz (or bit/s), µV, ps, bytes, tenths of a percent.
enum class EVValueKind : int32_t { Frequency, Voltage, Time, ByteCount, Percent };

inline const QString kNoLimitText = QStringLiteral("X");

/// Rounds to the nearest integer. A number without a unit is in the kind's own; anything else is 0.
int64_t ParseEvLimitValue(const QString& text, EVValueKind kind, bool* noLimit = nullptr);

/// The power of 1000 that the text's unit stands for, or -1 without one; `rest` gets the text before it.
int StripEvLimitUnit(const QString& text, EVValueKind kind, QString* rest = nullptr);

/// With every digit that the value needs and no exponent, so that it parses back the same.
QString FormatEvLimitValue(int64_t value, EVValueKind kind);

/// What an editor accepts: "X", or a plain number in the kind's range with one of its units.
bool IsValidEvLimitText(const QString& text, EVValueKind kind);
/// Why an editor does not accept the text; empty when it does.
QString EvLimitRefusal(const QString& text, EVValueKind kind);

/// A frequency's text with the units of a bit rate: "9.6 kHz" as "9.6 Kbps", in any case of the prefix.
QString InBitRateUnits(QString hertzText);

/// Three significant digits and a unit, as the limits that follow from the working voltage are given.
QString DerivedLimitText(double value, const char* unit);
