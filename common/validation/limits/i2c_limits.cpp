#include "common/validation/limits/i2c_limits.h"

#include <algorithm>

namespace {

using enum I2cSpeedMode;

constexpr std::array<uint8_t, 4> kTag = {'I', '2', 'C', 'V'};

constexpr LimitRun kRuns[] = {
    {EvGroup::Frequency, 0, 1, 8, 24, 25, 26, 1},
    {EvGroup::Timing, 0, 16, 32, 384, 386, 388, 2},
    {EvGroup::Timing, I2cTiming::TargetHoldData, 6, 656, 752, 753, 754, 1},
    {EvGroup::Voltage, 0, 8, 392, 648, 649, 650, 1},
    {EvGroup::Voltage, I2cVoltage::ClockMarginLow, 8, 760, 888, 896, 904, 8},
};
constexpr LimitLayout kLayout{kRuns, 4};

// Ranges are given for each speed mode in turn.
constexpr const char* kFrequencyRanges[kI2cSpeedModeCount] = {"0 kHz..100 kHz", "0 kHz..400 kHz", "0 kHz..1000 kHz",
                                                              "0 MHz..3.4 MHz", "0 kHz..5 MHz",   "0 kHz..400 kHz"};

constexpr struct {
    const char* symbol;
    const char* description;
    const char* ranges[kI2cSpeedModeCount];
} kTimingRows[I2cTiming::Count] = {
    {"t<sub>HD,STA</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "Hold time(repeated) START condition"),
     {"4 us..X", "0.6 us..X", "0.26 us..X", "160 ns..X", "50 ns..X", "0.6 us..X"}},
    {"t<sub>SU,STA</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "Set-up time for a repeated START condition"),
     {"4.7 us..X", "0.6 us..X", "0.26 us..X", "160 ns..X", "50 ns..X", "0.6 us..X"}},
    {"t<sub>HD,DAT</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "Data hold time"),
     {"0 us..3.45 us", "0 us..0.9 us", "0 us..0.45 us", "0 ns..70 ns", "10 ns..X", "X..X"}},
    {"t<sub>SU,DAT</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "Data Set-up time"),
     {"250 ns..X", "100 ns..X", "50 ns..X", "10 ns..X", "30 ns..X", "100 ns..X"}},
    {"t<sub>SU,STO</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "Set-up time for STOP condition"),
     {"4 us..X", "0.6 us..X", "0.26 us..X", "160 ns..X", "50 ns..X", "0.6 us..X"}},
    {"t<sub>LOW</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "Low Period of the SCL Clock"),
     {"4.7 us..X", "1.3 us..X", "0.5 us..X", "160 ns..X", "50 ns..X", "1.3 us..X"}},
    {"t<sub>HIGH</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "High Period of the SCL Clock"),
     {"4 us..X", "0.6 us..X", "0.26 us..X", "60 ns..X", "50 ns..X", "0.6 us..X"}},
    {"t<sub>rCL</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "Rise time of SCL signal"),
     {"X..1 us", "20 ns..300 ns", "X..120 ns", "10 ns..40 ns", "X..50 ns", "20 ns..300 ns"}},
    {"t<sub>fCL</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "Fall time of SCL signal"),
     {"X..300 ns", "20 ns..300 ns", "X..120 ns", "10 ns..40 ns", "X..50 ns", "20 ns..300 ns"}},
    {"t<sub>rDA</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "Rise time of SDA signal"),
     {"X..1 us", "20 ns..300 ns", "X..120 ns", "10 ns..80 ns", "X..50 ns", "20 ns..300 ns"}},
    {"t<sub>fDA</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "Fall time of SDA signal"),
     {"X..300 ns", "20 ns..300 ns", "X..120 ns", "10 ns..80 ns", "X..50 ns", "20 ns..300 ns"}},
    {"t<sub>BUF</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "Bus free time between a STOP and START condition"),
     {"4.7 us..X", "1.3 us..X", "0.5 us..X", "X..X", "80 ns..X", "1.3 us..X"}},
    {"t<sub>VD,DAT</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "Data valid time"),
     {"X..3.45 us", "X..0.9 us", "X..0.45 us", "X..X", "10 ns..X", "X..0.9 us"}},
    {"t<sub>VD,ACK</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "Data valid acknowledge time"),
     {"X..3.45 us", "X..0.9 us", "X..0.45 us", "X..X", "X..X", "X..0.9 us"}},
    {"t<sub>CLK_STRETCH</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "Clock extend time"),
     {"X..25 ms", "X..25 ms", "X..25 ms", "X..25 ms", "X..25 ms", "X..25 ms"}},
    {"t<sub>rCL1</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "First rising edge time of SCL signal after Sr and after ACK bit"),
     {"X..1 us", "X..1 us", "X..1 us", "10 ns..80 ns", "10 ns..40 ns", "X..1 us"}},
    {"t<sub>HD,DAT(Target)</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "Data hold time(Target)"),
     {"0 us..3.45 us", "0 us..0.9 us", "0 us..0.45 us", "0 ns..70 ns", "0 ns..X", "X..X"}},
    {"t<sub>SU,DAT(Target)</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "Data Set-up time(Target)"),
     {"250 ns..X", "100 ns..X", "50 ns..X", "10 ns..X", "10 ns..X", "100 ns..X"}},
    {"t<sub>VD,DAT(Target)</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "Data valid time(Target)"),
     {"X..3.45 us", "X..0.9 us", "X..0.45 us", "X..X", "X..X", "X..0.9 us"}},
    {"t<sub>VD,ACK(Target)</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "Data valid acknowledge time(Target)"),
     {"X..3.45 us", "X..0.9 us", "X..0.45 us", "X..X", "X..X", "X..0.9 us"}},
    {"t<sub>rDA(Target)</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "Rise time of SDA signal(Target)"),
     {"X..1 us", "20 ns..300 ns", "X..120 ns", "10 ns..80 ns", "10 ns..80 ns", "20 ns..300 ns"}},
    {"t<sub>fDA(Target)</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "Fall time of SDA signal(Target)"),
     {"X..300 ns", "20 ns..300 ns", "X..120 ns", "10 ns..80 ns", "10 ns..80 ns", "20 ns..300 ns"}},
};

constexpr struct {
    const char* symbol;
    const char* description;
    const char* range;
} kVoltageRows[I2cVoltage::Count] = {
    {"V<sub>CLK,Low</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Clock Low-level input voltage"), "-0.5 V..0.99 V"},
    {"V<sub>CLK,High</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Clock High-level input voltage"), "2.31 V..2.31 V"},
    {"V<sub>DAT,Low</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Data Low-level input voltage"), "-0.5 V..0.99 V"},
    {"V<sub>DAT,High</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Data High-level input voltage"), "2.31 V..2.31 V"},
    {"V<sub>CLK,Max</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Clock Max input voltage"), "2.97 V..3.64 V"},
    {"V<sub>CLK,Min</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Clock Min input voltage"), "-0.33 V..0.33 V"},
    {"V<sub>DAT,Max</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Data Max input voltage"), "2.97 V..3.64 V"},
    {"V<sub>DAT,Min</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Data Min input voltage"), "-0.33 V..0.33 V"},
    {"V<sub>CLK,nL</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Clock Margin Low voltage"), "0.33 V..X"},
    {"V<sub>CLK,nH</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Clock Margin High voltage"), "0.66 V..X"},
    {"V<sub>DAT,nL</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Data Margin Low voltage"), "0.33 V..X"},
    {"V<sub>DAT,nH</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Data Margin High voltage"), "0.66 V..X"},
    {"V<sub>CLK,OL</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Clock Low-level output voltage"), "0 V..0.4 V"},
    {"V<sub>CLK,OH</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Clock High-level output voltage"), "X..X"},
    {"V<sub>DAT,OL</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Data Low-level output voltage"), "0 V..0.4 V"},
    {"V<sub>DAT,OH</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Data High-level output voltage"), "X..X"},
};

/// Where High Speed Mode on a bus of more than 100 pF differs from its rows above.
constexpr struct {
    int row;
    const char* minText;
    const char* maxText;
} kLoadedHighSpeedRows[] = {
    {I2cTiming::HoldData, "0 ns", "150 ns"},
    {I2cTiming::Low, "320 ns", "X"},
    {I2cTiming::High, "120 ns", "X"},
    {I2cTiming::RiseClock, "20 ns", "80 ns"},
    {I2cTiming::FallClock, "20 ns", "80 ns"},
    {I2cTiming::RiseData, "20 ns", "160 ns"},
    {I2cTiming::FallData, "20 ns", "160 ns"},
    {I2cTiming::FirstRiseClock, "20 ns", "160 ns"},
    {I2cTiming::TargetHoldData, "0 ns", "150 ns"},
    {I2cTiming::TargetRiseData, "20 ns", "160 ns"},
    {I2cTiming::TargetFallData, "20 ns", "160 ns"},
};

void Offer(EVSpecRow& row, bool offered) {
    row.enabled = row.listed = offered;
}

/// The lines are called SCLH and SDAH in High Speed Mode.
void UseHighSpeedNames(EVSpecRow& row) {
    row.symbol.replace("CL", "CLH").replace("DA", "DAH");
    row.description.replace("SCL", "SCLH").replace("SDA", "SDAH");
}

QList<EVSpecRow> TimingRows(I2cSpeedMode mode) {
    using namespace I2cTiming;
    QList<EVSpecRow> rows;
    for (const auto& row : kTimingRows) {
        rows.append(MakeSpecRow(EVValueKind::Time, row.symbol, row.description, row.ranges[static_cast<int>(mode)]));
        Offer(rows.last(), rows.size() <= FirstRiseClock);
    }
    rows[ValidAck].enabled = mode != UltraFast;
    rows[ClockStretch].enabled = rows[ClockStretch].minEditable = false;
    rows[FirstRiseClock].enabled = mode == HighSpeed;
    rows[FirstRiseClock].listed = mode == HighSpeed || mode == UltraFast;
    if (mode == HighSpeed) {
        for (const int row : {RiseClock, FallClock, RiseData, FallData, TargetRiseData, TargetFallData}) {
            UseHighSpeedNames(rows[row]);
        }
    }
    return rows;
}

QList<EVSpecRow> VoltageRows(I2cSpeedMode mode) {
    using namespace I2cVoltage;
    QList<EVSpecRow> rows;
    for (const auto& row : kVoltageRows) {
        rows.append(MakeSpecRow(EVValueKind::Voltage, row.symbol, row.description, row.range));
    }
    for (const int row : {ClockOutputHigh, DataOutputHigh}) {
        Offer(rows[row], mode == UltraFast);
        rows[row].minText = mode == UltraFast ? "2.9 V" : kNoLimitText;
    }
    if (mode == FastPlus) {
        rows[DataLow].symbol = "V<sub>Low</sub>";
        rows[DataHigh].symbol = "V<sub>High</sub>";
    }
    return rows;
}

void AdaptTiming(QList<EVSpecRow>& rows, const I2cBus& bus, double vdd) {
    using namespace I2cTiming;
    rows[ClockStretch].enabled = true;
    if (bus.mode == Fast || bus.mode == FastPlus) {
        for (const int row : {FallClock, FallData, TargetFallData}) {
            rows[row].minText = DerivedLimitText(vdd / 5.5 * 20, "ns");
        }
    }
    for (int row = TargetHoldData; row < Count; ++row) {
        Offer(rows[row], bus.targets == I2cTargets::AllTargets || bus.targets == I2cTargets::SingleTarget);
    }
}

void AdaptVoltages(QList<EVSpecRow>& rows, const I2cBus& bus, double vdd) {
    using namespace I2cVoltage;
    const auto volts = [](double value) { return DerivedLimitText(value, "V"); };
    // Each row of the clock has its twin for the data line two further on.
    const auto setBoth = [&](int clockRow, const QString& minimum, const QString& maximum, bool offered = true) {
        for (const int row : {clockRow, clockRow + 2}) {
            rows[row].SetTexts(minimum, maximum);
            Offer(rows[row], offered);
        }
    };
    const bool inputs = bus.targets != I2cTargets::ControllerOnly;
    setBoth(ClockLow, volts(-0.5), volts(0.3 * vdd), inputs);
    setBoth(ClockHigh, volts(0.7 * vdd), volts(vdd + 0.5), inputs);
    setBoth(ClockMax, volts(0.95 * vdd), volts((vdd + 0.5) * 1.1));
    setBoth(ClockMin, volts(-0.55), volts(0));
    setBoth(ClockMarginLow, volts(0.1 * vdd), kNoLimitText);
    setBoth(ClockMarginHigh, volts(0.2 * vdd), kNoLimitText);

    const bool outputs = bus.targets == I2cTargets::AllNodes || bus.targets == I2cTargets::ControllerOnly;
    const bool lowSupply = vdd <= 2;
    if (lowSupply && (bus.mode == Standard || bus.mode == UltraFast)) {
        setBoth(ClockOutputLow, kNoLimitText, kNoLimitText, outputs);
    } else {
        setBoth(ClockOutputLow, volts(0), volts(lowSupply ? 0.2 * vdd : 0.4), outputs);
    }
    const bool pushPull = bus.mode == UltraFast;
    setBoth(ClockOutputHigh, pushPull && !lowSupply ? volts(vdd - 0.4) : kNoLimitText, kNoLimitText,
            outputs && pushPull);
}

}  // namespace

const LimitLayout& I2cLimitLayout() {
    return kLayout;
}

EvLimitArea EmptyI2cLimitArea() {
    EvLimitArea area{};
    std::ranges::copy(kTag, area.begin());
    return area;
}

bool UpgradeI2cLimitBlock(EvLimitArea& area) {
    if (std::ranges::equal(kTag, std::span(area).first(kTag.size()))) {
        return false;
    }
    constexpr struct {
        int from;
        int to;
        int bytes;
    } kMoves[] = {{0, 4, 1},     {8, 8, 19},     {32, 32, 358},  {392, 392, 192},
                  {584, 648, 3}, {592, 656, 99}, {696, 760, 64}, {760, 888, 24}};
    EvLimitArea upgraded = EmptyI2cLimitArea();
    for (const auto& move : kMoves) {
        std::copy_n(&area[move.from], move.bytes, &upgraded[move.to]);
    }
    // The older layout had no output levels.
    LimitBlock block(upgraded, kLayout);
    for (int row = I2cVoltage::ClockOutputLow; row < I2cVoltage::Count; ++row) {
        block.Set(EvGroup::Voltage, row, {});
    }
    area = upgraded;
    return true;
}

EvSpecRows I2cSpecRows(I2cSpeedMode mode) {
    if (mode > Customized) {
        return EvSpecRows(3);
    }
    EVSpecRow frequency = MakeSpecRow(EVValueKind::Frequency, "f<sub>SCL</sub>", "SCL clock frequency",
                                      kFrequencyRanges[static_cast<int>(mode)]);
    if (mode == HighSpeed) {
        UseHighSpeedNames(frequency);
    }
    return {{frequency}, TimingRows(mode), VoltageRows(mode)};
}

EvSpecRows ApplyI2CBusOverrides(const I2cBus& bus) {
    EvSpecRows rows = I2cSpecRows(bus.mode);
    if (bus.mode > Customized) {
        return rows;
    }
    const double vdd = static_cast<double>(bus.vddUv > 0 ? bus.vddUv : I2cBus().vddUv) / 1e6;
    AdaptTiming(rows[EvGroup::Timing], bus, vdd);
    AdaptVoltages(rows[EvGroup::Voltage], bus, vdd);
    if (bus.mode == HighSpeed && bus.capacitancePf > 100) {
        rows[EvGroup::Frequency][0].maxText = "1.7 MHz";
        for (const auto& loaded : kLoadedHighSpeedRows) {
            rows[EvGroup::Timing][loaded.row].SetTexts(loaded.minText, loaded.maxText);
        }
    }
    return rows;
}
