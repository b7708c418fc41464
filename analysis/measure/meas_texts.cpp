#include "analysis/measure/meas_texts.h"

#include <algorithm>
#include <cmath>

#include "common/text/value_format.h"

namespace {

struct Prefix {
    double factor;
    const char* text;
};

constexpr Prefix kLargePrefixes[] = {{1e9, "G"}, {1e6, "M"}, {1e3, "k"}};

QString Fixed(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

/// `slack` is the share by which a value may fall short of a prefix and still get it.
std::optional<QString> WithPrefix(double value, std::span<const Prefix> prefixes, double slack = 0) {
    for (const Prefix& prefix : prefixes) {
        if (std::abs(value) + prefix.factor * slack >= prefix.factor) {
            return Fixed(value / prefix.factor, 3) + ' ' + prefix.text;
        }
    }
    return std::nullopt;
}

QString SlewUnitText(const _OneMeasureSettings& settings) {
    return QStringList{"V", "mV", "uV"}.value(static_cast<int>(settings.slewLevelUnit), "V") + '/' +
           QStringList{"s", "ms", "us", "ns"}.value(static_cast<int>(settings.slewTimeUnit), "S");
}

std::optional<double> ValueOf(const MeasureStaticData& statistics, MeasColumn column) {
    if (column == MeasColumn::Current) {
        return statistics.valid ? std::optional(statistics.current) : std::nullopt;
    }
    if (!(statistics.flags & MeasureStaticData::kAccumulate) || statistics.frameCount == 0) {
        return std::nullopt;
    }
    switch (column) {
    case MeasColumn::Average: return statistics.average;
    case MeasColumn::Minimum: return statistics.minimum;
    case MeasColumn::Maximum: return statistics.maximum;
    case MeasColumn::Deviation: return statistics.deviation;
    default: return std::nullopt;
    }
}

QString TextWithUnit(const _OneMeasureData& item, double value) {
    switch (item.statistics.unit) {
    case MeasUnit::Level: return VoltUnitConv(value, item.sourceInAmperes);
    // No frequency is 0 Hz, but a deviation of equal ones is.
    case MeasUnit::Frequency: return value == 0 ? DigitToKMG(0.0) + "Hz" : HzUnitConv(value);
    case MeasUnit::Time: return TimeUnitConv(value);
    case MeasUnit::Percent: return Fixed(value, 2) + '%';
    case MeasUnit::Degrees: return Fixed(value, 2) + QStringLiteral("°");
    case MeasUnit::SlewRate: return Fixed(value, 2) + ' ' + SlewUnitText(item.settings);
    case MeasUnit::Count: break;
    }
    return Fixed(std::trunc(value), 0);
}

/// Plain decimal, without an exponent, to as many significant digits as a measured value holds.
QString PlainDecimal(double value) {
    constexpr int kSignificantDigits = 10;
    constexpr int kMostDecimals = 18;
    if (value == 0 || !std::isfinite(value)) {
        return Fixed(value, 0);
    }
    const int wholeDigits = static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1;
    return TrimZeros(Fixed(value, std::clamp(kSignificantDigits - wholeDigits, 0, kMostDecimals)));
}

/// In volts to the microvolt, seconds to the picosecond, or hertz, percent, degrees and the item's slew unit.
QString PlainText(MeasUnit unit, double value) {
    switch (unit) {
    case MeasUnit::Level: return Fixed(value, 6);
    case MeasUnit::Time: return Fixed(value / 1e9, 12);
    case MeasUnit::Count: return Fixed(std::trunc(value), 0);
    default: return PlainDecimal(value);
    }
}

bool HasTexts(const _OneMeasureData& item) {
    return item.sourceExists && FindMeasType(item.settings.type);
}

/// A count is whole, but the mean and the deviation of counts are not.
bool IsFractionalCount(const MeasureStaticData& statistics, MeasColumn column) {
    return statistics.unit == MeasUnit::Count && (column == MeasColumn::Average || column == MeasColumn::Deviation);
}

}  // namespace

QString DigitToKMG(int count) {
    return WithPrefix(count, kLargePrefixes).value_or(QString::number(count) + ' ');
}

QString DigitToKMG(double value) {
    return WithPrefix(value, kLargePrefixes, 5e-6).value_or(Fixed(value, 3) + ' ');
}

QString HzUnitConv(double hertz) {
    return hertz > 0 ? DigitToKMG(hertz) + "Hz" : kNoValueText;
}

QString TimeUnitConv(double nanoseconds) {
    static constexpr Prefix kUnits[] = {{1e9, "s"}, {1e6, "ms"}, {1e3, "us"}};
    return WithPrefix(nanoseconds, kUnits).value_or(Fixed(nanoseconds, 3) + " ns");
}

QString VoltUnitConv(double value, bool amperes) {
    constexpr int kMillivoltUv = 1000;
    return amperes ? FormatCurrent(value * 1e6, 0, true) : FormatVoltage(value * 1e6, kMillivoltUv, true);
}

QString MeasLabel(const _OneMeasureSettings& settings) {
    using enum MeasType;
    const MeasType type = settings.type;
    const QString name = settings.name.isEmpty() ? MeasShortName(type) : settings.name;
    const QString source = QString::number(qint64{settings.source1} + 1);
    if (HasTwoSources(type)) {
        return QString("%1(CH%2 - CH%3)").arg(name, source, QString::number(qint64{settings.source2} + 1));
    }
    if (settings.edge1 == MeasEdge::Rising || settings.edge1 == MeasEdge::Falling) {
        const QString edge = settings.edge1 == MeasEdge::Rising ? "Rise" : "Fall";
        if (type == EdgeCount) {
            return QString("%1 %2(CH%3)").arg(edge, name, source);
        }
        if (type == Frequency || type == Period || type == HighDuty || type == LowDuty) {
            return QString("%1(CH%2, Edge: %3)").arg(name, source, edge);
        }
    }
    return QString("%1(CH%2)").arg(name, source);
}

QString MeasTableText(const _OneMeasureData& item, MeasColumn column) {
    const MeasureStaticData& statistics = item.statistics;
    if (!HasTexts(item)) {
        return kNoValueText;
    }
    if (column == MeasColumn::FrameCount || column == MeasColumn::ValueCount) {
        return QString::number(column == MeasColumn::FrameCount ? statistics.frameCount : statistics.valueCount);
    }
    const std::optional<double> value = ValueOf(statistics, column);
    if (!value) {
        return kNoValueText;
    }
    return IsFractionalCount(statistics, column) ? QString::number(*value, 'g', 6) : TextWithUnit(item, *value);
}

QString MeasQueryText(const _OneMeasureData& item, MeasColumn column, bool plain) {
    const MeasureStaticData& statistics = item.statistics;
    if (!HasTexts(item)) {
        return kNoValueText;
    }
    if (column == MeasColumn::FrameCount) {
        return plain ? QString::number(statistics.frameCount) : DigitToKMG(statistics.frameCount);
    }
    const std::optional<double> value = ValueOf(statistics, column);
    if (!value) {
        return kNoValueText;
    }
    if (IsFractionalCount(statistics, column)) {
        return plain ? PlainDecimal(*value) : QString::number(*value, 'g', 6);
    }
    return plain ? PlainText(statistics.unit, *value) : TextWithUnit(item, *value);
}

QStringList MeasureResultRow(const _OneMeasureData& item) {
    using enum MeasColumn;
    QStringList row{MeasLabel(item.settings)};
    for (const MeasColumn column : {Current, Average, Minimum, Maximum, Deviation, FrameCount, ValueCount}) {
        row.append(MeasTableText(item, column));
    }
    return row;
}
