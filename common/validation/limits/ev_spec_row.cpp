#include "common/validation/limits/ev_spec_row.h"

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
