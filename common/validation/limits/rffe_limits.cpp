#include "common/validation/limits/rffe_limits.h"

namespace {

using enum EVValueKind;

constexpr LimitRun kRuns[] = {
    {EvGroup::Frequency, 0, 1, 0, 16, 17, 18, 1},
    {EvGroup::Timing, 0, kRffeTimingRows, 24, 536, 544, 552, 8},
    {EvGroup::Voltage, 0, RffeVoltage::Count, 560, 592, 593, 594, 1},
};
constexpr LimitLayout kLayout{kRuns, kRffeTestPointOffset, 0x02};

struct TimingRow {
    const char* name;  ///< of the JSON file; the symbol is made from it
    const char* description;
    const char* ranges[kRffeFrequencyRanges];
    uint8_t offInRanges = 0;  ///< bit r: not tested in range r
};

constexpr uint8_t kOffInExtended = 0b1100;

constexpr TimingRow kTimingRows[kRffeTimingRows] = {
    {"t_SCLKOH",
     QT_TRANSLATE_NOOP("EvTestItem", "Clock Output High Time"),
     {"10.8 ns..X", "24.6 ns..X", "4.7 ns..X", "7.5 ns..X"}},
    {"t_SCLKOL",
     QT_TRANSLATE_NOOP("EvTestItem", "Clock Output Low Time"),
     {"10.8 ns..X", "24.6 ns..X", "4.7 ns..X", "7.5 ns..X"}},
    {"t_SCLKOTR",
     QT_TRANSLATE_NOOP("EvTestItem", "Clock Output Transition (Rise/Fall) Time"),
     {"3.5 ns..6.5 ns", "3.5 ns..10 ns", "2.1 ns..4 ns", "2.1 ns..4 ns"}},
    {"t_SCLKIH",
     QT_TRANSLATE_NOOP("EvTestItem", "Clock Input High Time"),
     {"12.9 ns..X", "27.9 ns..X", "6 ns..X", "8.8 ns..X"}},
    {"t_SCLKIL",
     QT_TRANSLATE_NOOP("EvTestItem", "Clock Input Low Time"),
     {"12.9 ns..X", "27.9 ns..X", "6 ns..X", "8.8 ns..X"}},
    {"t_SCLKITR",
     QT_TRANSLATE_NOOP("EvTestItem", "Clock Input Transition (Rise/Fall) Time"),
     {"2.3 ns..4.3 ns", "2.3 ns..6.7 ns", "1.4 ns..2.7 ns", "1.4 ns..2.7 ns"}},
    {"t_SKEW_M",
     QT_TRANSLATE_NOOP("EvTestItem", "SDATA Skew Relative to SCLK, BOM Master Output"),
     {"0 ns..10 ns", "0 ns..10 ns", "0 ns..4 ns", "0 ns..4 ns"}},
    {"t_SDATAOTR_M",
     QT_TRANSLATE_NOOP("EvTestItem", "SDATA Output Transition (Rise/Fall) Time, BOM Master"),
     {"3.5 ns..6.5 ns", "3.5 ns..10 ns", "2.1 ns..4 ns", "2.1 ns..4 ns"}},
    {"t_PD_S_Rd",
     QT_TRANSLATE_NOOP("EvTestItem", "Time for Read Data Output Valid from SCLK Rising Edge - Slave"),
     {"X..25 ns", "X..25 ns", "X..25 ns", "X..25 ns"},
     0b1101},
    {"t_SDATAOTR_S_Rd",
     QT_TRANSLATE_NOOP("EvTestItem", "Read SDATA Output Transition (Rise/Fall) Time - Slave"),
     {"2.1 ns..15 ns", "2.1 ns..15 ns", "2.1 ns..15 ns", "2.1 ns..15 ns"},
     0b1101},
    {"t_PD_S_sR",
     QT_TRANSLATE_NOOP("EvTestItem", "Time for sRead Data Output Valid from SCLK Rising Edge - Slave"),
     {"X..25 ns", "X..25 ns", "X..25 ns", "X..25 ns"},
     kOffInExtended},
    {"t_SDATAOTR_S_sR",
     QT_TRANSLATE_NOOP("EvTestItem", "sRead SDATA Output Transition (Rise/Fall) Time - Slave"),
     {"2.1 ns..15 ns", "2.1 ns..15 ns", "2.1 ns..15 ns", "2.1 ns..15 ns"},
     kOffInExtended},
    {"t_SU_M_Rd",
     QT_TRANSLATE_NOOP("EvTestItem", "SDATA Setup Time, with respect to SCLK Output - BOM - Read"),
     {"2.75 ns..X", "3.75 ns..X", "X..X", "X..X"},
     kOffInExtended},
    {"t_H_M_Rd",
     QT_TRANSLATE_NOOP("EvTestItem", "SDATA Hold Time, with respect to SCLK Output - BOM - Read"),
     {"6.75 ns..X", "6.75 ns..X", "X..X", "X..X"},
     kOffInExtended},
    {"t_SU_M_sR",
     QT_TRANSLATE_NOOP("EvTestItem", "SDATA Setup Time, with respect to SCLK Output - BOM - sRead"),
     {"6.75 ns..X", "6.75 ns..X", "X..X", "6.75 ns..X"},
     0b0100},
    {"t_H_M_sR",
     QT_TRANSLATE_NOOP("EvTestItem", "SDATA Hold Time, with respect to SCLK Output - BOM - sRead"),
     {"0 ns..X", "0 ns..X", "X..X", "X..X"},
     kOffInExtended},
    {"t_SU_S",
     QT_TRANSLATE_NOOP("EvTestItem", "SDATA Setup Time, with respect to SCLK Input - Slave (or non-BOM)"),
     {"2.25 ns..X", "2.25 ns..X", "2.25 ns..X", "2.25 ns..X"}},
    {"t_H_S",
     QT_TRANSLATE_NOOP("EvTestItem", "SDATA Hold Time, with respect to SCLK Input - Slave (or non-BOM)"),
     {"6.25 ns..X", "6.25 ns..X", "6.25 ns..X", "6.25 ns..X"}},
    {"t_SCLKOH_HSDR",
     QT_TRANSLATE_NOOP("EvTestItem", "(HSDR) Clock Output High Time"),
     {"28.1 ns..X", "59.2 ns..X", "13.3 ns..X", "19.1 ns..X"}},
    {"t_SCLKOL_HSDR",
     QT_TRANSLATE_NOOP("EvTestItem", "(HSDR) Clock Output Low Time"),
     {"28.1 ns..X", "59.2 ns..X", "13.3 ns..X", "19.1 ns..X"}},
    {"t_SCLKOTR_HSDR",
     QT_TRANSLATE_NOOP("EvTestItem", "(HSDR) Clock Output Transition (Rise/Fall) Time"),
     {"3.5 ns..6.5 ns", "3.5 ns..10 ns", "2.1 ns..4 ns", "2.1 ns..4 ns"}},
    {"t_SCLKIH_HSDR",
     QT_TRANSLATE_NOOP("EvTestItem", "(HSDR) Clock Input High Time"),
     {"30.2 ns..X", "62.5 ns..X", "14.6 ns..X", "20.3 ns..X"}},
    {"t_SCLKIL_HSDR",
     QT_TRANSLATE_NOOP("EvTestItem", "(HSDR) Clock Input Low Time"),
     {"30.2 ns..X", "62.5 ns..X", "14.6 ns..X", "20.3 ns..X"}},
    {"t_SCLKITR_HSDR",
     QT_TRANSLATE_NOOP("EvTestItem", "(HSDR) Clock Input Transition (Rise/Fall) Time"),
     {"2.3 ns..4.3 ns", "2.3 ns..6.7 ns", "1.4 ns..2.7 ns", "1.4 ns..2.7 ns"}},
    {"t_PD_S_Rd_HSDR",
     QT_TRANSLATE_NOOP("EvTestItem", "(HSDR) Time for Read Data Output Valid from SCLK Rising Edge - Slave"),
     {"X..25 ns", "X..55 ns", "X..25 ns", "X..25 ns"},
     kOffInExtended},
    {"t_SDATAOTR_S_Rd_HSDR",
     QT_TRANSLATE_NOOP("EvTestItem", "(HSDR) Read SDATA Output Transition (Rise/Fall) Time - Slave"),
     {"2.1 ns..15 ns", "2.1 ns..15 ns", "2.1 ns..15 ns", "2.1 ns..15 ns"},
     kOffInExtended},
    {"t_PD_S_sR_HSDR",
     QT_TRANSLATE_NOOP("EvTestItem", "(HSDR) Time for sRead Data Output Valid from SCLK Rising Edge - Slave"),
     {"X..60 ns", "X..135 ns", "X..25 ns", "X..25 ns"}},
    {"t_SDATAOTR_S_sR_HSDR",
     QT_TRANSLATE_NOOP("EvTestItem", "(HSDR) sRead SDATA Output Transition (Rise/Fall) Time - Slave"),
     {"2.1 ns..15 ns", "2.1 ns..15 ns", "2.1 ns..15 ns", "2.1 ns..15 ns"}},
    {"t_SU_M_Rd_HSDR",
     QT_TRANSLATE_NOOP("EvTestItem", "(HSDR) SDATA Setup Time, with respect to SCLK Output - BOM - Read"),
     {"3.75 ns..X", "3.75 ns..X", "X..X", "X..X"},
     kOffInExtended},
    {"t_H_M_Rd_HSDR",
     QT_TRANSLATE_NOOP("EvTestItem", "(HSDR) SDATA Hold Time, with respect to SCLK Output - BOM - Read"),
     {"6.75 ns..X", "6.75 ns..X", "X..X", "X..X"},
     kOffInExtended},
    {"t_SU_M_sR_HSDR",
     QT_TRANSLATE_NOOP("EvTestItem", "(HSDR) SDATA Setup Time, with respect to SCLK Output - BOM - sRead"),
     {"6.75 ns..X", "6.75 ns..X", "6.75 ns..X", "6.75 ns..X"}},
    {"t_H_M_sR_HSDR",
     QT_TRANSLATE_NOOP("EvTestItem", "(HSDR) SDATA Hold Time, with respect to SCLK Output - BOM - sRead"),
     {"0 ns..X", "0 ns..X", "0 ns..X", "0 ns..X"}},
};

constexpr const char* kFrequencyRanges[kRffeFrequencyRanges] = {"0.032 MHz..26 MHz", "0.032 MHz..13 MHz",
                                                                "26 MHz..52 MHz", "26 MHz..39 MHz"};

/// "t_SCLKOH_HSDR" as "t<sub>SCLKOH_HSDR</sub>".
QString SymbolOf(const char* name) {
    const QString text = QString::fromLatin1(name);
    const qsizetype underscore = text.indexOf('_');
    return text.left(underscore) + "<sub>" + text.mid(underscore + 1) + "</sub>";
}

}  // namespace

const LimitLayout& RffeLimitLayout() {
    return kLayout;
}

EvSpecRows RffeSpecRows(RffeFrequencyRange range) {
    const int block = static_cast<int>(range) < kRffeFrequencyRanges ? static_cast<int>(range) : 0;
    QList<EVSpecRow> timing;
    for (const TimingRow& row : kTimingRows) {
        EVSpecRow spec = MakeSpecRow(Time, SymbolOf(row.name), row.description, row.ranges[block]);
        spec.enabled = spec.listed = (row.offInRanges >> block & 1) == 0;
        timing.append(spec);
    }
    return {
        {MakeSpecRow(Frequency, "f<sub>SCLK</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCLK Frequency"),
                     kFrequencyRanges[block])},
        timing,
        {MakeSpecRow(Voltage, "V<sub>Low</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Low-Level Voltage"), "0 V..0.36 V"),
         MakeSpecRow(Voltage, "V<sub>High</sub>", QT_TRANSLATE_NOOP("EvTestItem", "High-Level Voltage"),
                     "1.44 V..1.8 V")}};
}

const char* RffeTimingName(int row) {
    return row >= 0 && row < kRffeTimingRows ? kTimingRows[row].name : "";
}
