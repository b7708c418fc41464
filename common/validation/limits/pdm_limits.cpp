#include "common/validation/limits/pdm_limits.h"

#include <cmath>

#include "common/text/value_format.h"

namespace {

using enum EVValueKind;
using namespace PdmTiming;

constexpr LimitRun kRuns[] = {
    {EvGroup::Frequency, 0, 1, 8, 24, 25, 26, 1},
    {EvGroup::Timing, 0, PdmTiming::Count, 32, 224, 226, 228, 2},
    {EvGroup::Voltage, 0, PdmVoltage::Count, 232, 296, 297, 298, 1},
};
constexpr LimitLayout kLayout{kRuns, 0};

constexpr double kPsPerSecond = 1e12;
constexpr int64_t kDefaultWorkingUv = 3'300'000;
constexpr double kUvPerVolt = 1e6;
/// Below this supply the setup times are longer.
constexpr int64_t kLowSupplyUv = 2'500'000;
// Of the clock period.
constexpr double kShortestHalf = 0.4;
constexpr double kLongestHalf = 0.6;
constexpr double kLevelMarginVolts = 0.5;
constexpr int kPeriodDecimals = 3;

bool UsesRisingEdge(PdmMode mode) {
    return mode != PdmMode::FallOnly;
}

bool UsesFallingEdge(PdmMode mode) {
    return mode != PdmMode::RiseOnly;
}

/// A time with the prefixes that a limit text accepts: "1.172 us", not with the Greek letter.
QString PeriodText(double picoseconds) {
    return FormatTime(picoseconds, kPeriodDecimals, true).replace(QChar(0x03BC), 'u');
}

}  // namespace

const LimitLayout& PdmLimitLayout() {
    return kLayout;
}

EvSpecRows PdmSpecRows(PdmMode mode) {
    QList<EVSpecRow> timing = {
        MakeSpecRow(Time, "t<sub>LOW</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Low Period of the Clock"),
                    "130 ns..196 ns"),
        MakeSpecRow(Time, "t<sub>HIGH</sub>", QT_TRANSLATE_NOOP("EvTestItem", "High Period of the Clock"),
                    "130 ns..196 ns"),
        MakeSpecRow(Time, "t<sub>rCL</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Rise time of CLK signal"), "X..13 ns"),
        MakeSpecRow(Time, "t<sub>fCL</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Fall time of CLK signal"), "X..13 ns"),
        MakeSpecRow(Time, "t<sub>rDD</sub>",
                    QT_TRANSLATE_NOOP("EvTestItem", "Delay time from Clk edge to Data Rise driven"), "40 ns..80 ns"),
        MakeSpecRow(Time, "t<sub>fDD</sub>",
                    QT_TRANSLATE_NOOP("EvTestItem", "Delay time from Clk edge to Data Fall driven"), "40 ns..80 ns"),
        MakeSpecRow(Time, "t<sub>rDV</sub>",
                    QT_TRANSLATE_NOOP("EvTestItem", "Delay time from Clk edge to Data Rise Valid"), "X..100 ns"),
        MakeSpecRow(Time, "t<sub>fDV</sub>",
                    QT_TRANSLATE_NOOP("EvTestItem", "Delay time from Clk edge to Data Fall Valid"), "X..100 ns"),
        MakeSpecRow(Time, "t<sub>SU,rCL</sub>",
                    QT_TRANSLATE_NOOP("EvTestItem", "Data input setup time before the CLK Rise edge"), "11.6 ns..X"),
        MakeSpecRow(Time, "t<sub>HD,rCL</sub>",
                    QT_TRANSLATE_NOOP("EvTestItem", "Data input hold time after the CLK Rise edge"), "3.4 ns..X"),
        MakeSpecRow(Time, "t<sub>SU,fCL</sub>",
                    QT_TRANSLATE_NOOP("EvTestItem", "Data input setup time before the CLK Fall edge"), "11.6 ns..X"),
        MakeSpecRow(Time, "t<sub>HD,fCL</sub>",
                    QT_TRANSLATE_NOOP("EvTestItem", "Data input hold time after the CLK Fall edge"), "3.4 ns..X"),
    };
    const auto hide = [&](std::initializer_list<int> rows) {
        for (const int row : rows) {
            timing[row].SetTexts(kNoLimitText, kNoLimitText);
            timing[row].listed = false;
        }
    };
    if (!UsesFallingEdge(mode)) {
        hide({FallDriven, FallValid, SetupFall, HoldFall});
    }
    if (!UsesRisingEdge(mode)) {
        hide({RiseDriven, RiseValid, SetupRise, HoldRise});
    }
    return {{MakeSpecRow(Frequency, "f<sub>CLK</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Clock frequency"),
                         "0 kHz..3.072 MHz")},
            timing,
            {MakeSpecRow(Voltage, "V<sub>ClkLow</sub>",
                         QT_TRANSLATE_NOOP("EvTestItem", "Low-level input voltage for clock"), "-0.3 V..0.54 V"),
             MakeSpecRow(Voltage, "V<sub>ClkHigh</sub>",
                         QT_TRANSLATE_NOOP("EvTestItem", "High-level input voltage for clock"), "1.26 V..2.31 V"),
             MakeSpecRow(Voltage, "V<sub>DataLow</sub>",
                         QT_TRANSLATE_NOOP("EvTestItem", "Low-level input voltage for Data"), "-0.3 V..0.54 V"),
             MakeSpecRow(Voltage, "V<sub>DataHigh</sub>",
                         QT_TRANSLATE_NOOP("EvTestItem", "High-level input voltage for Data"), "1.26 V..2.31 V")}};
}

EvSpecRows PdmDefaultRows(const PdmBusValues& bus) {
    EvSpecRows rows = PdmSpecRows(bus.mode);
    const int64_t workingUv = bus.workingVoltageUv > 0 ? bus.workingVoltageUv : kDefaultWorkingUv;
    const double volts = static_cast<double>(workingUv) / kUvPerVolt;
    const auto voltage = [](double value) { return DerivedLimitText(value, "V"); };
    QList<EVSpecRow>& levels = rows[EvGroup::Voltage];
    for (const int row : {PdmVoltage::ClockLow, PdmVoltage::DataLow}) {
        levels[row].SetTexts(voltage(-kLevelMarginVolts), voltage(bus.referenceLowPercent / 100.0 * volts));
    }
    for (const int row : {PdmVoltage::ClockHigh, PdmVoltage::DataHigh}) {
        levels[row].SetTexts(voltage(bus.referenceHighPercent / 100.0 * volts), voltage(volts + kLevelMarginVolts));
    }
    QList<EVSpecRow>& timing = rows[EvGroup::Timing];
    if (bus.clockHz > 0) {
        const double periodPs = std::trunc(kPsPerSecond / static_cast<double>(bus.clockHz));
        for (const int row : {LowClock, HighClock}) {
            timing[row].SetTexts(PeriodText(kShortestHalf * periodPs), PeriodText(kLongestHalf * periodPs));
        }
    }
    const bool lowSupply = workingUv < kLowSupplyUv;
    if (UsesRisingEdge(bus.mode)) {
        timing[SetupRise].minText = lowSupply ? "15.8 ns" : "11.6 ns";
    }
    if (UsesFallingEdge(bus.mode)) {
        timing[SetupFall].minText = lowSupply ? "15.1 ns" : "11.6 ns";
    }
    return rows;
}
