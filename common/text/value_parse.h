#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "common/text/si_prefix.h"

// Readers of typed values. None depends on the locale, and a text that does not begin with a number gives 0.

/// The finite decimal number at the start of the text, after any white space.
double ParseLeadingNumber(const QString& text);
/// Whether there is such a number, so that the text can be read as a value at all.
bool StartsWithNumber(const QString& text);

/// The value in the unit of `prefix`. The first prefix from there upwards that occurs anywhere in the text, in either
/// case, counts, and "u" is micro. So "2m" is milli up to kMilli and mega from kNoPrefix on.
double ParseSiValue(const QString& text, int prefix);

/// "2.5ns" gives 2500. Rounded, and limited to what the result can hold.
int64_t ParsePicoValue(const QString& text);

/// "1.5 mV" gives 1500.
double ParseMicroValue(const QString& text);

/// "4.1M" gives 4100000. Rounded, and limited to what the result can hold.
int64_t ParseUnitValue(const QString& text);

/// Bits from a whole number of "Kb", "Mb" or "Gb", or of bytes as "KB", "MB" or "GB"; 0 without such a unit.
int64_t ParseBitRate(const QString& text);

/// A value typed into a field, read whole.
struct TypedValue {
    std::optional<double> value;
    QString refusal;  ///< why the text is no value of the field; empty when it is one
};

/// What a field takes: a decimal number with "." or "," as its decimal sign (never a thousands separator) and, when
/// the field has a `unit`, an SI prefix and the unit itself, both optional, as the field's own display writes them
/// ("500 mV", "1,5us", "2.5 MS/s"). The value is given in the unit of `prefix`, so a time field with kPico reads
/// "1 ns" as 1000 and "2" as 2 seconds. Prefixes below `smallest` are not taken, and one typed in the wrong case is
/// read as the one of the other case ("2m" in a field of samples, whose smallest is kNoPrefix, is mega). Anything else
/// refuses the whole text.
TypedValue ReadTypedValue(const QString& text, const QString& unit = {}, int prefix = kNoPrefix, int smallest = kPico);

/// Why a typed value lies outside [`lowest`, `highest`], which are written as the field writes them, with `unit`.
QString OutOfRangeReason(const QString& lowest, const QString& highest, const QString& unit = {});

/// The nearest integer, or the limit of the type that the value lies beyond; 0 for what is not a number.
int64_t RoundToInt64(double value);
