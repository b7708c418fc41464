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

/// The largest of the ascending `units` that the value reaches; the first for a smaller one.
UnitScale ScaleOf(double value, std::span<const UnitScale> units);

/// "1.500 ns": three decimals, or `decimals`, in the unit of `ScaleOf`.
QString FormatScaled(double value, std::span<const UnitScale> units, int decimals = 3);

QString FormatFrequencyValue(double hertz, int decimals = 3);
QString FormatTimeValue(double picoseconds, int decimals = 3);
QString FormatVoltageValue(double microvolts, int decimals = 3);
/// The base units of the frequency and voltage texts; `kTimeUnits` are those of the times.
std::span<const UnitScale> FrequencyUnits();
std::span<const UnitScale> VoltageUnits();

/// Picoseconds; fit for both reading and writing.
inline constexpr UnitScale kTimeUnits[] = {{"ps", 1}, {"ns", 1e3}, {"us", 1e6}, {"ms", 1e9}, {"s", 1e12}};
