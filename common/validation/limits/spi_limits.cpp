#include "common/validation/limits/spi_limits.h"

#include <cmath>

#include "common/text/value_format.h"

namespace {

using enum EVValueKind;
using namespace SpiTiming;

constexpr LimitRun kRuns[] = {
    {EvGroup::Frequency, 0, 8, 0, 128, 129, 130, 1},
    {EvGroup::Timing, 0, 16, 136, 392, 394, 396, 2},
    {EvGroup::Voltage, 0, 8, 400, 528, 529, 530, 1},
};
constexpr LimitLayout kLayout{kRuns, 531};

constexpr int64_t kPsPerSecond = 1'000'000'000'000;
/// The frequency limit leaves the nominal clock this much room.
constexpr double kClockTolerance = 1.05;
constexpr double kLowShareOfVdd = 0.3;
constexpr double kHighShareOfVdd = 0.7;
constexpr double kVddMarginV = 0.3;

QList<EVSpecRow> TimingRows() {
    QList<EVSpecRow> rows = {
        MakeSpecRow(Time, "t<sub>SU,SDI</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SDI Setup Time"), "10 ns..X"),
        MakeSpecRow(Time, "t<sub>HD,SDI</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SDI Hold Time"), "20 ns..X"),
        MakeSpecRow(Time, "t<sub>DIO</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SDI Output Delay Time"), "X..X"),
        MakeSpecRow(Time, "t<sub>SU,SDO</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SDO Setup Time"), "5 ns..X"),
        MakeSpecRow(Time, "t<sub>HD,SDO</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SDO Hold Time"), "5 ns..X"),
        MakeSpecRow(Time, "t<sub>D</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SDO Output Delay Time"), "X..X"),
        MakeSpecRow(Time, "t<sub>HIGH</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCLK Clock High Time"), "50 ns..X"),
        MakeSpecRow(Time, "t<sub>LOW</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCLK Clock Low Time"), "50 ns..X"),
        MakeSpecRow(Percent, "t<sub>DUTY</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCLK Duty Cycle"), "45 %..55 %"),
        MakeSpecRow(Time, "t<sub>SU,CS</sub>", QT_TRANSLATE_NOOP("EvTestItem", "CS Chip Select Setup Time"),
                    "50 ns..X"),
        MakeSpecRow(Time, "t<sub>HD,CS</sub>", QT_TRANSLATE_NOOP("EvTestItem", "CS Chip Select Hold Time"),
                    "100 ns..X"),
        MakeSpecRow(Time, "t<sub>CS</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Chip Select Deselect time"), "50 ns..X"),
        MakeSpecRow(Time, "t<sub>CLKr</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCLK Clock Rise Time"), "X..20 ns"),
        MakeSpecRow(Time, "t<sub>CLKf</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCLK Clock Fall Time"), "X..20 ns"),
    };
    // Listed, but the analyser does not measure them.
    rows[DelayIn].enabled = rows[DelayOut].enabled = false;
    return rows;
}

void Unlist(EVSpecRow& row) {
    row.enabled = row.listed = false;
}

void UseSingleDataLine(QList<EVSpecRow>& rows) {
    rows[SetupIn].symbol = "t<sub>SU,SDA</sub>";
    rows[SetupIn].description = QT_TRANSLATE_NOOP("EvTestItem", "SDA Setup Time");
    rows[HoldIn].symbol = "t<sub>HD,SDA</sub>";
    rows[HoldIn].description = QT_TRANSLATE_NOOP("EvTestItem", "SDA Hold Time");
    rows[DelayIn].description = QT_TRANSLATE_NOOP("EvTestItem", "SDA Output Delay Time");
    Unlist(rows[SetupOut]);
    Unlist(rows[HoldOut]);
    rows[DelayOut].listed = false;
}

/// Whole units, cut and not rounded: "166 ns" for a third of a microsecond.
QString WholeTimeText(int64_t picoseconds) {
    constexpr const char* kUnits[] = {"ps", "ns", "us", "ms", "s"};
    size_t unit = 0;
    while (picoseconds >= 1000 && unit + 1 < std::size(kUnits)) {
        picoseconds /= 1000;
        ++unit;
    }
    return QString::number(picoseconds) + ' ' + kUnits[unit];
}

}  // namespace

const LimitLayout& SpiLimitLayout() {
    return kLayout;
}

EvSpecRows SpiSpecRows(SpiType type) {
    if (static_cast<int>(type) >= kSpiTypeCount) {
        return EvSpecRows(3);
    }
    QList<EVSpecRow> timing = TimingRows();
    switch (type) {
    case SpiType::ThreeWire:
        UseSingleDataLine(timing);
        timing[HoldIn].minText = "10 ns";
        timing[Deselect].description = QT_TRANSLATE_NOOP("EvTestItem", "CS Chip Select Deselect Time");
        break;
    case SpiType::ThreeWireNoCs:
        timing[HoldIn].minText = "10 ns";
        Unlist(timing[SetupCs]);
        Unlist(timing[HoldCs]);
        timing[Deselect].description = QT_TRANSLATE_NOOP("EvTestItem", "CS Chip Select Deselect Time");
        Unlist(timing[Deselect]);
        break;
    case SpiType::TwoWireNoCs:
        UseSingleDataLine(timing);
        timing[HoldIn].minText = "10 ns";
        Unlist(timing[SetupCs]);
        Unlist(timing[HoldCs]);
        // Kept as the standard's table spells it.
        timing[Deselect].description = QT_TRANSLATE_NOOP("EvTestItem", "CSChip Select Deselect Time");
        Unlist(timing[Deselect]);
        break;
    default: break;
    }
    return {{MakeSpecRow(Frequency, "f<sub>SCLK</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCLK Clock Frequency"),
                         "0 MHz..10 MHz")},
            timing,
            {MakeSpecRow(Voltage, "V<sub>Low</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Low-level Voltage"),
                         "-0.3 V..0.99 V"),
             MakeSpecRow(Voltage, "V<sub>High</sub>", QT_TRANSLATE_NOOP("EvTestItem", "High-level Voltage"),
                         "2.31 V..3.6 V")}};
}

EvSpecRows ApplySpiBusOverrides(SpiType type, int64_t clockHz, int64_t vddUv) {
    EvSpecRows rows = SpiSpecRows(type);
    if (clockHz <= 0 || rows[EvGroup::Frequency].isEmpty()) {
        return rows;
    }
    const auto clock = static_cast<double>(clockHz);
    rows[EvGroup::Frequency][0].SetTexts(FormatFrequency(0, 0),
                                         FormatFrequency(std::trunc(kClockTolerance * clock), 2));
    // A whole half period for the clock's high and low times too, as the settings have always defaulted them.
    for (const int row : {SetupIn, High, Low, SetupCs}) {
        rows[EvGroup::Timing][row].minText = WholeTimeText(kPsPerSecond / 2 / clockHz);
    }
    for (const int row : {HoldIn, HoldCs}) {
        rows[EvGroup::Timing][row].minText = WholeTimeText(kPsPerSecond / clockHz);
    }
    const double vdd = static_cast<double>(vddUv) / 1e6;
    QList<EVSpecRow>& levels = rows[EvGroup::Voltage];
    levels[SpiVoltage::Low].SetTexts("-0.3 V", DerivedLimitText(kLowShareOfVdd * vdd, "V"));
    levels[SpiVoltage::High].SetTexts(DerivedLimitText(kHighShareOfVdd * vdd, "V"),
                                      DerivedLimitText(vdd + kVddMarginV, "V"));
    return rows;
}
