#include "common/validation/limits/uart_limits.h"

#include <algorithm>

namespace {

using enum EVValueKind;

constexpr LimitRun kRuns[] = {
    {UartGroup::Baud, 0, 1, 192, 208, 209, 210, 1},
    {UartGroup::Timing, 0, UartTiming::Count, 8, 88, 89, 90, 1},
    {UartGroup::Voltage, 0, UartVoltage::Count, 120, 184, 185, 186, 1},
    {UartGroup::Tolerance, 0, 1, 96, 112, 113, 114, 1},
};
constexpr int kCustomFlagOffset = 4;
constexpr LimitLayout kLayout{kRuns, kCustomFlagOffset};
constexpr int kTagBytes = 4;

}  // namespace

const LimitLayout& UartLimitLayout() {
    return kLayout;
}

EvSpecRows UartSpecRows() {
    const auto unselected = [](EVSpecRow row) {
        row.enabled = false;
        return row;
    };
    EvSpecRows rows(UartGroup::Count);
    rows[UartGroup::Baud] = {MakeSpecRow(Frequency, "f<sub>Baud</sub>",
                                         QT_TRANSLATE_NOOP("EvTestItem", "Actual measured baud rate"),
                                         "0 Hz..3.6864 MHz")};
    rows[UartGroup::Timing] = {
        unselected(MakeSpecRow(Time, "t<sub>r</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Edge rise time"), "X..X")),
        unselected(MakeSpecRow(Time, "t<sub>f</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Edge fall time"), "X..X")),
        unselected(MakeSpecRow(Time, "t<sub>high</sub>", QT_TRANSLATE_NOOP("EvTestItem", "High time"), "X..X")),
        unselected(MakeSpecRow(Time, "t<sub>low</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Low time"), "X..X")),
        MakeSpecRow(Time, "T<sub>Bit</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Bit time (one bit period)"), "271 ns..X"),
    };
    rows[UartGroup::Voltage] = {
        MakeSpecRow(Voltage, "V<sub>Low</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Low-level input voltage"),
                    "-5.5 V..-4.5 V"),
        MakeSpecRow(Voltage, "V<sub>High</sub>", QT_TRANSLATE_NOOP("EvTestItem", "High-level input voltage"),
                    "4.5 V..5.5 V"),
        MakeSpecRow(Voltage, "V<sub>Max</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Peak high voltage"), "0 V..5.5 V"),
        MakeSpecRow(Voltage, "V<sub>Min</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Peak low voltage"), "-5.5 V..0 V"),
    };
    rows[UartGroup::Tolerance] = {MakeSpecRow(Percent, "f<sub>UART</sub>",
                                              QT_TRANSLATE_NOOP("EvTestItem", "Baud rate for UART"), "-0.5 %..0.5 %")};
    return rows;
}

void WriteUartDefaultLimits(EvLimitArea& area) {
    std::copy_n(kUartLimitTag, kTagBytes, area.begin());
    LimitBlock limits(area, kLayout);
    limits.SetRows(UartSpecRows());
    limits.SetCustom(false);
}

bool MigrateUartLimits(EvLimitArea& area) {
    if (std::equal(area.begin(), area.begin() + kTagBytes, kUartLimitTag)) {
        return false;
    }
    struct Move {
        int from;
        int to;
        int bytes;
    };
    // The older custom flag, the timing rows 0 to 3, tolerance and voltage rows 0 and 1, each with its masks.
    constexpr Move kMoves[] = {{0, 4, 1},    {8, 8, 64},     {72, 88, 3},  {80, 96, 16},
                               {96, 112, 3}, {104, 120, 32}, {136, 184, 3}};
    EvLimitArea rebuilt{};
    std::copy_n(kUartLimitTag, kTagBytes, rebuilt.begin());
    for (const Move& move : kMoves) {
        std::copy_n(area.begin() + move.from, move.bytes, rebuilt.begin() + move.to);
    }
    area = rebuilt;
    return true;
}
