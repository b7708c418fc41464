#include "common/powerseq/ps_fields.h"

#include <limits>

#include "common/panel/panel_types.h"
#include "common/powerseq/ps_cells.h"
#include "common/powerseq/ps_measurement_types.h"
#include "common/text/unit_scale.h"

namespace ps_field {
namespace {

constexpr UnitScale kMicrovoltUnits[] = {{"uV", 1}, {"mV", 1e3}, {"V", 1e6}};
constexpr UnitScale kMillivoltUnits[] = {{"uV", 1e-3}, {"mV", 1}, {"V", 1e3}};
constexpr UnitScale kHertzUnits[] = {{"GHz", 1e9}, {"MHz", 1e6}, {"KHz", 1e3}, {"Hz", 1}};
constexpr UnitScale kMegabitUnits[] = {{"MB", 8}, {"Mb", 1}};
constexpr UnitScale kSlewRateUnits[] = {{"mV/us", 1}, {"V/us", 1e3}, {"mV/ms", 1e-3}, {"V/ms", 1}};

struct Keyword {
    const char* text;
    int value;
};

Cell ToCell(std::optional<double> value) {
    return value ? Cell(*value) : std::nullopt;
}

Cell FindKeyword(const QString& field, std::initializer_list<Keyword> keywords) {
    for (const Keyword& keyword : keywords) {
        if (field.simplified().compare(QLatin1String(keyword.text), Qt::CaseInsensitive) == 0) {
            return keyword.value;
        }
    }
    return std::nullopt;
}

/// A number after the first of `prefixes` that the field starts with, plus that prefix's value.
Cell PrefixedChannel(const QString& field, std::initializer_list<Keyword> prefixes) {
    const QString text = field.simplified();
    for (const Keyword& prefix : prefixes) {
        const QLatin1String start(prefix.text);
        if (text.startsWith(start, Qt::CaseInsensitive)) {
            bool ok = false;
            const qint64 code = qint64{text.midRef(start.size()).toInt(&ok)} + prefix.value;
            return ok && code <= std::numeric_limits<int>::max() ? Cell(static_cast<int>(code)) : std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

Cell Text(const QString& field) {
    return field;
}

Cell Integer(const QString& field) {
    bool ok = false;
    const int value = field.toInt(&ok);
    return ok ? Cell(value) : std::nullopt;
}

Cell Number(const QString& field) {
    return ToCell(ParseScaled(field, {}));
}

Cell Channel(const QString& field) {
    return PrefixedChannel(field, {{"CH(A)", kPsFirstAnalogChannel}, {"CH", 0}, {"", 0}});
}

Cell AnalogChannel(const QString& field) {
    constexpr int kFromOne = kPsFirstAnalogChannel - 1;
    return PrefixedChannel(field,
                           {{"CH(A)", kPsFirstAnalogChannel}, {"OSQ CH", kFromOne}, {"OSQ", kFromOne}, {"", kFromOne}});
}

Cell Microvolts(const QString& field) {
    return ToCell(ParseScaled(field, kMicrovoltUnits));
}

Cell Millivolts(const QString& field) {
    return ToCell(ParseScaled(field, kMillivoltUnits));
}

Cell Hertz(const QString& field) {
    return ToCell(ParseScaled(field, kHertzUnits));
}

Cell RecordLength(const QString& field) {
    return ToCell(ParseScaled(field, kMegabitUnits, Qt::CaseSensitive));
}

Cell Limit(const QString& field) {
    const QString text = field.simplified();
    if (text.isEmpty() || text.compare(QLatin1String("x"), Qt::CaseInsensitive) == 0) {
        return QVariant();
    }
    for (const auto units :
         std::initializer_list<std::span<const UnitScale>>{kTimeUnits, kSlewRateUnits, kMicrovoltUnits}) {
        if (const auto value = ParseScaled(text, units)) {
            return *value;
        }
    }
    return std::nullopt;
}

Cell Fraction(const QString& field) {
    const QString text = field.simplified();
    const bool percent = text.endsWith('%');
    return ParseScaled(percent ? text.chopped(1) : text, {}).value_or(0) / (percent ? 100 : 1);
}

Cell Rule(const QString& field) {
    if (!field.contains('v', Qt::CaseInsensitive)) {
        return PsRule{PsRuleCode::Fraction, Fraction(field)->toDouble()}.ToCell();
    }
    const auto millivolts = ParseScaled(field, kMillivoltUnits);
    return millivolts ? Cell(PsRule{PsRuleCode::Millivolts, *millivolts}.ToCell()) : std::nullopt;
}

Cell Cursor(const QString& field) {
    const QLatin1String prefix("Cursor");
    const QString text = field.simplified();
    const QString name = text.mid(prefix.size()).toUpper().trimmed();
    if (!text.startsWith(prefix, Qt::CaseInsensitive) || name.isEmpty() || name[0] < 'A' || name[0] > 'Z') {
        return std::nullopt;
    }
    return int{name[0].unicode()};
}

Cell Condition(const QString& field) {
    using enum PsCondition;
    return FindKeyword(field, {{"CHANNEL_LOW", int(Low)},
                               {"CHANNEL_HIGH", int(High)},
                               {"CHANNEL_ANY", int(Any)},
                               {"CHANNEL_RISING", int(Rising)},
                               {"CHANNEL_FALLING", int(Falling)},
                               {"CHANNEL_CHANGING", int(Changing)},
                               {"ANALOG_CH_RISING", int(AnalogRising)},
                               {"ANALOG_CH_FALLING", int(AnalogFalling)}});
}

Cell MeasurementType(const QString& field) {
    const auto types = PsMeasurementTypes();
    for (int number = 0; number < std::ssize(types); ++number) {
        if (field.simplified().startsWith(QLatin1String(types[number].keyword), Qt::CaseInsensitive)) {
            return number;
        }
    }
    return std::nullopt;
}

Cell Mode(const QString& field) {
    return FindKeyword(
        field, {{"TimingCheck", 0}, {"HwStrap", 1}, {"TimingCheck+HwStrap", kDefaultMode}, {"HwStrap+TimingCheck", 3}});
}

Cell Bandwidth(const QString& field) {
    using enum BandwidthLimit;
    return FindKeyword(field, {{"100M", int(Mhz100)},
                               {"100MHz", int(Mhz100)},
                               {"20M", int(Mhz20)},
                               {"20MHz", int(Mhz20)},
                               {"FULL", int(Full)}});
}

Cell Coupling(const QString& field) {
    return FindKeyword(field, {{"AC", int(InputCoupling::Ac)}, {"DC", int(InputCoupling::Dc)}});
}

}  // namespace ps_field
