#include "app/validation/buses/uart_limits.h"

#include <cmath>

#include "app/validation/pages/ev_table.h"
#include "common/text/value_format.h"
#include "common/validation/models/ev_uart_struct.h"

namespace {

/// The level rows allow this share of the level either way.
constexpr double kLevelShare = 0.1;
/// The baud window of the defaults, as the tolerance row has it.
constexpr double kBaudShare = 0.005;
constexpr double kTenthsOfPercent = 1000;

QString VoltsText(double volts) {
    return QString::number(volts, 'g', 3) + " V";
}

void SetLevelTexts(EVSpecRow& row, int64_t levelUv) {
    const double volts = static_cast<double>(levelUv) / 1e6;
    const double first = volts - kLevelShare * volts;
    const double second = volts + kLevelShare * volts;
    row.SetTexts(VoltsText(std::min(first, second)), VoltsText(std::max(first, second)));
}

QString BitRateText(double bitsPerSecond) {
    return InBitRateUnits(FormatFrequency(bitsPerSecond, 3, 1));
}

const EVUART_GeneralBlock& GeneralOf(const VirtualEVStruct& model) {
    return static_cast<const EVUART_Struct&>(model).general;
}

}  // namespace

EvSpecRows UartDefaultRows(int64_t highUv, int64_t lowUv, int64_t baudRate) {
    EvSpecRows rows = UartSpecRows();
    SetLevelTexts(rows[UartGroup::Voltage][UartVoltage::Low], lowUv);
    SetLevelTexts(rows[UartGroup::Voltage][UartVoltage::High], highUv);
    const auto rate = static_cast<double>(baudRate);
    rows[UartGroup::Baud][0].SetTexts(BitRateText(rate * (1 - kBaudShare)), BitRateText(rate * (1 + kBaudShare)));
    return rows;
}

EVUART_EVParam::EVUART_EVParam(VirtualEVStruct* model, QWidget* parent)
    : LimitPage(model,
                {.sections = {{tr("Baud Rate"), "Percent", UartGroup::Tolerance, 0, -1, UartGroup::Baud},
                              {tr("Time"), "Time", UartGroup::Timing},
                              {tr("Voltage"), "Volt", UartGroup::Voltage}},
                 .defaultHidesBar = false},
                parent) {
    setObjectName("EVUART_EVParam");
}

EvSpecRows EVUART_EVParam::defaultRows(const VirtualEVStruct& model) const {
    const EVUART_GeneralBlock& general = GeneralOf(model);
    return UartDefaultRows(general.voltageHigh, general.voltageLow, general.baudRate);
}

void EVUART_EVParam::loadFromModel(VirtualEVStruct* model) {
    LimitPage::loadFromModel(model);
    // Until the limits are custom the window follows the rate; either way it reads in bit/s.
    EVSpecRow window = defaultRows(*model)[UartGroup::Baud][0];
    if (IsCustom() && !ShowsDefaults(*model)) {
        const EvLimit stored = model->Limits().Get(UartGroup::Baud, 0);
        const auto text = [](bool has, int64_t value) {
            return has ? InBitRateUnits(FormatEvLimitValue(value, EVValueKind::Frequency)) : kNoLimitText;
        };
        window.SetTexts(text(stored.hasMin, stored.min), text(stored.hasMax, stored.max));
    }
    TableOf(UartGroup::Baud).SetMinText(0, window.minText);
    TableOf(UartGroup::Baud).SetMaxText(0, window.maxText);
}

void EVUART_EVParam::saveToModel(VirtualEVStruct* model) {
    LimitPage::saveToModel(model);
    if (IsCustom()) {
        return;
    }
    LimitBlock limits = model->Limits();
    const EvLimit tolerance = limits.Get(UartGroup::Tolerance, 0);
    const auto rate = static_cast<double>(GeneralOf(*model).baudRate);
    const auto windowEdge = [rate](int64_t tenths) {
        return static_cast<int64_t>(std::trunc((static_cast<double>(tenths) / kTenthsOfPercent + 1) * rate));
    };
    limits.Set(
        UartGroup::Baud, 0,
        {limits.Get(UartGroup::Baud, 0).enabled, true, true, windowEdge(tolerance.min), windowEdge(tolerance.max)});
}
