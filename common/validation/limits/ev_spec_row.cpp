#include "common/validation/limits/ev_spec_row.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

QString Translated(const QString& text) {
    return QCoreApplication::translate(kEvItemContext, text.toUtf8().constData());
}

/// What an I2C row of a target ends in: "(Target)", "(Targets)" or "(0x50)".
const QRegularExpression kTargetLabel(R"(\((?:Targets?|0x[0-9A-Fa-f]{2})\)$)");

/// The lines of I2C's High Speed Mode, and their usual names.
constexpr std::pair<const char*, const char*> kHighSpeedLines[] = {{"SCLH", "SCL"}, {"SDAH", "SDA"}};

// The labels are looked up as they stand in the rows.
[[maybe_unused]] constexpr const char* kTargetLabels[] = {QT_TRANSLATE_NOOP("EvTestItem", "(Target)"),
                                                          QT_TRANSLATE_NOOP("EvTestItem", "(Targets)")};

}  // namespace

QString ShownDescription(const QString& description) {
    if (QString whole = Translated(description); whole != description) {
        return whole;
    }
    QString stem = description;
    QString label;
    if (const QRegularExpressionMatch match = kTargetLabel.match(stem); match.hasMatch()) {
        label = Translated(match.captured());
        stem.chop(match.capturedLength());
    }
    bool highSpeed = false;
    for (const auto& [line, usual] : kHighSpeedLines) {
        highSpeed = stem.contains(line) || highSpeed;
        stem.replace(line, usual);
    }
    QString text = Translated(stem);
    if (text == stem) {
        return description;
    }
    for (const auto& [line, usual] : kHighSpeedLines) {
        if (highSpeed) {
            text.replace(usual, line);
        }
    }
    return text + label;
}

EvLimit EVSpecRow::ToLimit() const {
    bool noMin = false;
    bool noMax = false;
    const int64_t min = ParseEvLimitValue(minText, valueKind, &noMin);
    const int64_t max = ParseEvLimitValue(maxText, valueKind, &noMax);
    return {enabled, !noMin, !noMax, min, max};
}

void EVSpecRow::SetTexts(const QString& minimum, const QString& maximum) {
    minText = minimum;
    maxText = maximum;
}

EVSpecRow MakeSpecRow(EVValueKind kind, const QString& symbol, const QString& description, const QString& range) {
    return {true, symbol, description, range.section("..", 0, 0), range.section("..", 1), kind};
}
