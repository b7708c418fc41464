#pragma once

#include <optional>
#include <span>
#include <string_view>

#include <QString>

// Values with plain ASCII units, as remote commands, definition files and validation reports write them.

struct UnitScale {
    const char* unit;
    double factor;  ///< base units in one of this unit
};

/// Reads a finite number that ends in one of `units`, tried in order, or in none, which stands for the base unit.
std::optional<double> ParseScaled(const QString& text, std::span<const UnitScale> units,
                                  Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);

/// `QString::number(value, 'f', decimals)` followed by `suffix`, character for character, made without the locale's
/// general machinery: a report writes millions of these.
QString FixedText(double value, int decimals, std::string_view suffix = {});

/// "1.500 ns": three decimals in the largest of the ascending `units` that the value reaches.
QString FormatScaled(double value, std::span<const UnitScale> units);

QString FormatFrequencyValue(double hertz);
QString FormatTimeValue(double picoseconds);
QString FormatVoltageValue(double microvolts);

/// Picoseconds; fit for both reading and writing.
inline constexpr UnitScale kTimeUnits[] = {{"ps", 1}, {"ns", 1e3}, {"us", 1e6}, {"ms", 1e9}, {"s", 1e12}};
