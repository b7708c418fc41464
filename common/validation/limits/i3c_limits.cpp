#include "common/validation/limits/i3c_limits.h"

namespace {

using enum EVValueKind;

constexpr LimitRun kRuns[] = {
    {EvGroup::Frequency, 0, I3cFrequency::Count, 0, 48, 49, 50, 1},
    {EvGroup::Timing, 0, I3cTiming::Count, 56, 888, 896, 904, 8},
    {EvGroup::Voltage, 0, 2, 912, 944, 945, 946, 1},
    // The pairs at 956 are not aligned; the block reads them byte by byte.
    {EvGroup::Voltage, I3cVoltage::LowSda, 2, 956, 988, 989, 990, 1, "VSDA", 952, I3cVoltage::Low},
};
constexpr LimitLayout kLayout{kRuns, I3cBusOptions::kOffset, I3cBusOptions::kCustomLimits};

struct RowText {
    EVValueKind kind;
    const char* symbol;
    const char* description;
    const char* range;
    bool enabled = true;
    bool listed = enabled;
};

constexpr RowText kFrequencyRows[] = {
    {Frequency, "f<sub>SCL</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "SCL Clock Frequency when communicating with I2C Legacy Devices"),
     "0 MHz..0.4 MHz", false},
    {Frequency, "f<sub>SCL_PP</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCL Clock Frequency"), "0.01 MHz..12.9 MHz"},
    {Frequency, "f<sub>BT_FREQ</sub>", QT_TRANSLATE_NOOP("EvTestItem", "HDR-BT SCL Clock Frequency"),
     "0.01 MHz..12.9 MHz", false},
};

constexpr RowText kTimingRows[] = {
    {Time, "t<sub>SU_STA</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Setup Time for a Repeated START"), "600 ns..X"},
    {Time, "t<sub>HD_STA</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Hold Time for a (Repeated) START"), "600 ns..X"},
    {Time, "t<sub>LOW</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCL Clock Low Period"), "1300 ns..X"},
    {Time, "t<sub>DIG_L</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCL Clock Low Period as seen at the receiver"),
     "1320 ns..X"},
    {Time, "t<sub>HIGH</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCL Clock High Period"), "600 ns..X"},
    {Time, "t<sub>DIG_H</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCL Clock High Period as seen at the receiver"),
     "580 ns..X"},
    {Time, "t<sub>SU_DAT</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Data Setup Time"), "100 ns..X"},
    {Time, "t<sub>HD_DAT</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Data Hold Time"), "X..X"},
    {Time, "t<sub>rCL</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCL Signal Rise Time"), "20 ns..300 ns"},
    {Time, "t<sub>fCL</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCL Signal Fall Time"), "6.55 ns..300 ns"},
    {Time, "t<sub>rDA</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SDA Signal Rise Time"), "20 ns..300 ns"},
    {Time, "t<sub>rDA_OD</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SDA Signal Rise Time (Open Drain)"), "20 ns..300 ns"},
    {Time, "t<sub>fDA</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SDA Signal Fall Time"), "6.55 ns..300 ns"},
    {Time, "t<sub>SU_STO</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Setup Time for STOP"), "600 ns..X"},
    {Time, "t<sub>BUF</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Bus Free Time Between a STOP and a START"), "1.3 us..X"},
    {Time, "t<sub>SPIKE</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "Pulse Width of Spikes that Spike Filter Must Suppress"), "0 ns..50 ns"},
    {Time, "t<sub>LOW_OD</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCL Clock Low Period in Open Drain Mode"),
     "200 ns..X"},
    {Time, "t<sub>DIG_OD_L</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "SCL Clock Low Period as seen at the receiver in Open Drain Mode"), "200 ns..X"},
    {Time, "t<sub>HIGH_INIT</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "High Period of SCL Clock (for First Broadcast Address)"), "200 ns..X"},
    {Time, "t<sub>HIGH_OD_MIXED</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "SCL Clock High Period (for Mixed Bus) in Open Drain Mode"), "X..41 ns", false},
    {Time, "t<sub>DIG_OD_H_MIXED</sub>",
     QT_TRANSLATE_NOOP("EvTestItem",
                       "SCL Clock High Period (for Mixed Bus) as seen at the receiver in Open Drain Mode"),
     "X..53 ns", false},
    {Time, "t<sub>HIGH_OD</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "SCL Clock High Period (for Pure Bus) in Open Drain Mode"), "24 ns..X"},
    {Time, "t<sub>DIG_OD_H</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "SCL Clock High Period (for Pure Bus) as seen at the receiver in Open Drain Mode"),
     "32 ns..X"},
    {Time, "t<sub>fDA_OD</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SDA Data Fall Time in Open Drain Mode"), "X..12 ns"},
    {Time, "t<sub>SU_OD</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SDA Data Setup Time During Open Drain Mode"),
     "3 ns..X"},
    {Time, "t<sub>CAS</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Clock After START (S) Condition"), "38.4 ns..X"},
    {Time, "t<sub>CBP</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Clock Before STOP (P) Condition"), "19.2 ns..X"},
    {Time, "t<sub>CRHPOverlap</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "Active Controller to Secondary Controller Overlap time during handoff"),
     "200 ns..X", false, true},
    {Time, "t<sub>AVAL</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Bus Available Condition"), "1 us..X"},
    {Time, "t<sub>IDLE</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Bus Idle Condition"), "200 us..X"},
    {Time, "t<sub>NEWCRLock</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "Time Internal Where New Controller Not Driving SDA Low"), "1 us..X"},
    {Time, "t<sub>LOW</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCL Clock Low Period in Push-Pull Mode"), "24 ns..X"},
    {Time, "t<sub>DIG_L</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "SCL Clock Low Period as seen at the receiver in Push-Pull Mode"), "32 ns..X"},
    {Time, "t<sub>HIGH_MIXED</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "SCL Clock High Period (for Mixed Bus) in Push-Pull Mode"), "24 ns..X", false},
    {Time, "t<sub>DIG_H_MIXED</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "SCL Clock High Period (for Mixed Bus) as seen at the receiver in Push-Pull Mode"),
     "32 ns..45 ns", false},
    {Time, "t<sub>HIGH</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "SCL Clock High Period (for Pure Bus) in Push-Pull Mode"), "24 ns..X"},
    {Time, "t<sub>DIG_H</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "SCL Clock High Period (for Pure Bus) as seen at the receiver in Push-Pull Mode"),
     "32 ns..X"},
    {Time, "t<sub>SCO</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Clock in to Data Out for Target"), "X..20 ns"},
    {Time, "t<sub>CR_PP</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCL Clock Rise Time in Push-Pull Mode"), "X..12 ns"},
    {Time, "t<sub>CF_PP</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCL Clock Fall Time in Push-Pull Mode"), "X..12 ns"},
    {Time, "t<sub>HD_PP_Controller</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "SDA Signal Data Hold in Push-Pull Mode (Controller)"), "15 ns..X"},
    {Time, "t<sub>HD_PP_Target</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "SDA Signal Data Hold in Push-Pull Mode (Target)"), "0 ns..X"},
    {Time, "t<sub>SU_PP</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SDA Signal Data Setup in Push-Pull Mode"), "3 ns..X"},
    {Time, "t<sub>CASr</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Clock After Repeated START (Sr) Condition"),
     "19.2 ns..X"},
    {Time, "t<sub>CBSr</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Clock Before Repeated START (Sr) Condition"),
     "19.2 ns..X"},
    {Time, "t<sub>BT_HO</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Controller to Target Hand Off Delay"), "X..10 us",
     false},
    {ByteCount, "t<sub>BT_DBD</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "Delay Bytes during Read (for Data Block Delay mechanism)"), "X..1024 bytes",
     false},
    {Time, "t<sub>EDGE</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Edge-to-Edge Period"), "32 ns..X", false},
    {Time, "t<sub>SKEW</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "Allow Difference Between Signals for 'Simultaneous' Change"), "X..12.8 ns",
     false},
    {Time, "t<sub>EYE</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Stable Condition Between Signals"), "12 ns..X", false},
    {Time, "t<sub>SYMBOL</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Time Between Successive Symbols"), "32 ns..X", false},
    {Time, "t<sub>CLOCK</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Symbol Clock"), "77.5 ns..X", false},
};
static_assert(std::size(kTimingRows) == I3cTiming::Count);

constexpr RowText kVoltageRows[] = {
    {Voltage, "V<sub>Low</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Low-level Voltage"), "-0.18 V..0.54 V"},
    {Voltage, "V<sub>High</sub>", QT_TRANSLATE_NOOP("EvTestItem", "High-level Voltage"), "1.26 V..1.98 V"},
    {Voltage, "V<sub>Low,SDA</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Low-level Voltage on SDA"), "-0.18 V..0.54 V"},
    {Voltage, "V<sub>High,SDA</sub>", QT_TRANSLATE_NOOP("EvTestItem", "High-level Voltage on SDA"), "1.26 V..1.98 V"},
};

template <size_t kCount>
QList<EVSpecRow> Rows(const RowText (&texts)[kCount]) {
    QList<EVSpecRow> rows;
    for (const RowText& text : texts) {
        rows.append(MakeSpecRow(text.kind, text.symbol, text.description, text.range));
        rows.last().enabled = text.enabled;
        rows.last().listed = text.listed;
    }
    return rows;
}

void Offer(EVSpecRow& row, bool offered) {
    row.enabled = row.listed = offered;
}

// Legacy I2C timings of Fast Mode and Fast Mode Plus, whose falls are given at 1.8 V.
struct LegacyRange {
    const char* fast;
    const char* fastPlus;
};
constexpr LegacyRange kLegacyRanges[I3cTiming::kFirstOpenDrain] = {
    {"600 ns..X", "260 ns..X"},     {"600 ns..X", "260 ns..X"},
    {"1300 ns..X", "500 ns..X"},    {"1320 ns..X", "500 ns..X"},
    {"600 ns..X", "260 ns..X"},     {"606.55 ns..X", "260 ns..X"},
    {"100 ns..X", "50 ns..X"},      {"X..X", "X..X"},
    {"20 ns..300 ns", "X..120 ns"}, {"F..300 ns", "F..120 ns"},
    {"20 ns..300 ns", "X..120 ns"}, {"20 ns..300 ns", "X..120 ns"},
    {"F..300 ns", "F..120 ns"},     {"600 ns..X", "260 ns..X"},
    {"1.3 us..X", "0.5 us..X"},     {"0 ns..50 ns", "0 ns..50 ns"},
};

QString ThreeDigits(double value, const char* unit) {
    return QString::number(value, 'g', 3) + ' ' + unit;
}

}  // namespace

const LimitLayout& I3cLimitLayout() {
    return kLayout;
}

EvSpecRows I3cSpecRows(I3cSpeedMode mode) {
    EvSpecRows rows{Rows(kFrequencyRows), Rows(kTimingRows), Rows(kVoltageRows)};
    QList<EVSpecRow>& timing = rows[EvGroup::Timing];
    switch (mode) {
    case I3cSpeedMode::HdrTsl:
    case I3cSpeedMode::HdrTsp:
        for (int row = I3cTiming::Edge; row <= I3cTiming::SymbolClock; ++row) {
            Offer(timing[row], true);
        }
        break;
    case I3cSpeedMode::HdrBt:
        Offer(rows[EvGroup::Frequency][I3cFrequency::PushPullScl], false);
        Offer(rows[EvGroup::Frequency][I3cFrequency::BulkScl], true);
        Offer(timing[I3cTiming::BulkHandoff], true);
        Offer(timing[I3cTiming::BulkDelayBytes], true);
        break;
    default: break;
    }
    return rows;
}

EvSpecRows ApplyI3CBusOverrides(const I3cBus& bus) {
    using namespace I3cTiming;
    const double vdd = static_cast<double>(bus.vddUv) / 1e6;
    const bool fast = bus.mixed && bus.fastModePlus;
    EvSpecRows rows = I3cSpecRows(bus.mode);

    EVSpecRow& legacyClock = rows[EvGroup::Frequency][I3cFrequency::LegacyScl];
    legacyClock.SetTexts("0 MHz", fast ? "1 MHz" : "0.4 MHz");
    Offer(legacyClock, bus.mixed);

    QList<EVSpecRow>& timing = rows[EvGroup::Timing];
    for (const int row : {HighOpenDrainMixed, DigHighOpenDrainMixed, HighMixed, DigHighMixed}) {
        Offer(timing[row], bus.mixed);
    }
    for (const int row : {HighOpenDrain, DigHighOpenDrain, High, DigHigh}) {
        Offer(timing[row], !bus.mixed);
    }
    const QString fallMinimum = ThreeDigits(20 * vdd / 5.5, "ns");
    for (int row = 0; row < kFirstOpenDrain; ++row) {
        QString range = fast ? kLegacyRanges[row].fastPlus : kLegacyRanges[row].fast;
        range.replace("F..", fallMinimum + "..");
        timing[row].SetTexts(range.section("..", 0, 0), range.section("..", 1));
    }

    QList<EVSpecRow>& levels = rows[EvGroup::Voltage];
    for (const int sda : {0, 2}) {
        levels[I3cVoltage::Low + sda].SetTexts(ThreeDigits(-0.1 * vdd, "V"), ThreeDigits(0.3 * vdd, "V"));
        levels[I3cVoltage::High + sda].SetTexts(ThreeDigits(0.7 * vdd, "V"), ThreeDigits(1.1 * vdd, "V"));
    }
    return rows;
}

QString I3CVoltageRowSymbol(const EVSpecRow& row, int index) {
    QString symbol = row.symbol;
    return index < I3cVoltage::LowSda ? symbol.replace("</sub>", ",SCL</sub>") : symbol;
}
