#include "common/validation/limits/i2s_limits.h"

#include <cmath>

namespace {

using enum EVValueKind;
using namespace I2sTiming;

constexpr LimitRun kRuns[] = {
    {EvGroup::Frequency, 0, 1, 0, 16, 17, 18, 1},
    {EvGroup::Timing, 0, I2sTiming::Count, 24, 216, 220, 224, 4},
    {EvGroup::Voltage, 0, I2sVoltage::Count, 232, 264, 265, 266, 1},
};
constexpr LimitLayout kLayout{kRuns, 267, 0x01};  // bit 0 of its byte

constexpr double kPsPerSecond = 1e12;
constexpr int kSignificantDigits = 3;

// Fractions of the clock period, and of the clock for the frequency window.
constexpr double kLowestClock = 0.9;
constexpr double kHighestClock = 1.1;
constexpr double kHalfPeriod = 0.35;
constexpr double kEdge = 0.15;
constexpr double kDelay = 0.8;
constexpr double kSetup = 0.2;

/// A base-unit value to three significant digits, in the unit that keeps it below 1000.
QString RoundedText(double value, EVValueKind kind) {
    if (value == 0 || !std::isfinite(value)) {
        return FormatEvLimitValue(0, kind);
    }
    const double scale = std::pow(10.0, kSignificantDigits - 1 - std::floor(std::log10(std::abs(value))));
    return FormatEvLimitValue(static_cast<int64_t>(std::round(value * scale) / scale), kind);
}

}  // namespace

const LimitLayout& I2sLimitLayout() {
    return kLayout;
}

EvSpecRows I2sSpecRows() {
    QList<EVSpecRow> timing = {
        MakeSpecRow(Time, "t<sub>HC</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCK High Period"), "140 ns..X"),
        MakeSpecRow(Time, "t<sub>LC</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCK Low Period"), "140 ns..X"),
        MakeSpecRow(Time, "t<sub>R</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCK Rise Time"), "X..60 ns"),
        MakeSpecRow(Time, "t<sub>F</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCK Fall Time"), "X..60 ns"),
        MakeSpecRow(Time, "t<sub>d,SCKWS</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCK-WS Delay Time"), "X..320 ns"),
        MakeSpecRow(Time, "t<sub>d,SCKSD</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCK-Data Delay Time"), "X..320 ns"),
        MakeSpecRow(Percent, "t<sub>duty,SCK</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCK Duty Cycle"), "X..X"),
        MakeSpecRow(Time, "t<sub>s,WS</sub>", QT_TRANSLATE_NOOP("EvTestItem", "WS Setup Time"), "80 ns..X"),
        MakeSpecRow(Time, "t<sub>h,WS</sub>", QT_TRANSLATE_NOOP("EvTestItem", "WS Hold Time"), "0 ns..X"),
        MakeSpecRow(Percent, "t<sub>duty,WS</sub>", QT_TRANSLATE_NOOP("EvTestItem", "WS Duty Cycle"), "X..X"),
        MakeSpecRow(Time, "t<sub>s,SD</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Data Setup Time"), "80 ns..X"),
        MakeSpecRow(Time, "t<sub>h,SD</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Data Hold Time"), "0 ns..X"),
    };
    for (const int duty : {DutyClock, DutyWs}) {
        timing[duty].enabled = timing[duty].listed = false;
    }
    return {
        {MakeSpecRow(Frequency, "f<sub>SCK</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCK Frequency"),
                     "2.25 MHz..2.75 MHz")},
        timing,
        {MakeSpecRow(Voltage, "V<sub>Low</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Low-Level Voltage"), "X..0.4 V"),
         MakeSpecRow(Voltage, "V<sub>High</sub>", QT_TRANSLATE_NOOP("EvTestItem", "High-Level Voltage"), "2.4 V..X")}};
}

EvSpecRows I2sDefaultRows(int64_t dataRateHz) {
    EvSpecRows rows = I2sSpecRows();
    if (dataRateHz <= 0) {
        return rows;
    }
    const double rate = static_cast<double>(dataRateHz);
    const double periodPs = kPsPerSecond / rate;
    const auto time = [&](double fraction) { return RoundedText(fraction * periodPs, Time); };
    QList<EVSpecRow>& timing = rows[EvGroup::Timing];
    rows[EvGroup::Frequency][0].SetTexts(RoundedText(kLowestClock * rate, Frequency),
                                         RoundedText(kHighestClock * rate, Frequency));
    for (const int row : {HighClock, LowClock}) {
        timing[row].minText = time(kHalfPeriod);
    }
    for (const int row : {RiseClock, FallClock}) {
        timing[row].maxText = time(kEdge);
    }
    for (const int row : {DelayWs, DelayData}) {
        timing[row].maxText = time(kDelay);
    }
    for (const int row : {SetupWs, SetupData}) {
        timing[row].minText = time(kSetup);
    }
    return rows;
}

bool IsMeasuredI2sRow(int group, int row) {
    return group != EvGroup::Timing || (row != DutyClock && row != DutyWs);
}
