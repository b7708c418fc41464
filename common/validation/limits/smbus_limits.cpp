#include "common/validation/limits/smbus_limits.h"

#include "common/validation/limits/i2c_limits.h"

namespace {

using enum EVValueKind;

constexpr LimitRun kRuns[] = {
    {EvGroup::Frequency, 0, 1, 8, 24, 25, 26, 1},
    {EvGroup::Timing, 0, kSmbusTimingRows, 32, 288, 290, 292, 2},
    {EvGroup::Voltage, 0, SmbusVoltage::Count, 296, 360, 361, 362, 1},
};
constexpr LimitLayout kLayout{kRuns, 0};

// Ranges are given for Standard Mode, Fast Mode, Fast Mode Plus and a customized speed.
constexpr int kRangeSets = 4;
constexpr const char* kFrequencyRanges[kRangeSets] = {"10 kHz..100 kHz", "10 kHz..400 kHz", "10 kHz..1000 kHz",
                                                      "0 kHz..400 kHz"};
constexpr const char* kTimingRanges[kSmbusTimingRows][kRangeSets] = {
    {"4 us..X", "0.6 us..X", "0.26 us..X", "0.6 us..X"},
    {"4.7 us..X", "0.6 us..X", "0.26 us..X", "0.6 us..X"},
    {"0 ns..X", "0 ns..X", "0 ns..X", "X..X"},
    {"250 ns..X", "100 ns..X", "50 ns..X", "100 ns..X"},
    {"4 us..X", "0.6 us..X", "0.26 us..X", "0.6 us..X"},
    {"4.7 us..X", "1.3 us..X", "0.5 us..X", "1.3 us..X"},
    {"4 us..50 us", "0.6 us..50 us", "0.26 us..50 us", "0.6 us..X"},
    {"X..1 us", "X..300 ns", "X..120 ns", "20 ns..300 ns"},
    {"X..300 ns", "X..300 ns", "X..120 ns", "20 ns..300 ns"},
    {"X..1 us", "X..300 ns", "X..120 ns", "20 ns..300 ns"},
    {"X..300 ns", "X..300 ns", "X..120 ns", "20 ns..300 ns"},
    {"4.7 us..X", "1.3 us..X", "0.5 us..X", "1.3 us..X"},
    {"X..3.45 us", "X..0.9 us", "X..0.45 us", "X..0.9 us"},
    {"X..3.45 us", "X..0.9 us", "X..0.45 us", "X..0.9 us"},
    {"X..25 ms", "X..25 ms", "X..25 ms", "X..25 ms"},
    {"X..10 ms", "X..10 ms", "X..10 ms", "X..10 ms"},
};

QList<EVSpecRow> TimingRows(int rangeSet, bool customized) {
    QList<EVSpecRow> names = I2cSpecRows(I2cSpeedMode::Standard)[EvGroup::Timing].mid(0, I2cTiming::ValidAck + 1);
    if (customized) {
        for (EVSpecRow& name : names) {
            name.symbol.remove(',');
        }
    }
    const auto addExtendTime = [&](const char* symbol, const char* description) {
        names.append({.symbol = QStringLiteral("t<sub>LOW,%1</sub>").arg(symbol), .description = description});
    };
    addExtendTime(customized ? "SEXT" : "TEXT",
                  customized ? QT_TRANSLATE_NOOP("EvTestItem", "Cumulative clock low extend time (slave device)")
                             : QT_TRANSLATE_NOOP("EvTestItem", "Cumulative clock low extend time (target device)"));
    addExtendTime(customized ? "MEXT" : "CEXT",
                  customized ? QT_TRANSLATE_NOOP("EvTestItem", "Cumulative clock low extend time (master device)")
                             : QT_TRANSLATE_NOOP("EvTestItem", "Cumulative clock low extend time (controller device)"));

    QList<EVSpecRow> rows;
    for (int row = 0; row < kSmbusTimingRows; ++row) {
        rows.append(MakeSpecRow(Time, names[row].symbol, names[row].description, kTimingRanges[row][rangeSet]));
        rows.last().minEditable = row <= I2cTiming::ValidAck;
    }
    return rows;
}

QList<EVSpecRow> VoltageRows(bool customized) {
    return {
        customized ? MakeSpecRow(Voltage, "V<sub>Low</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Low-level input voltage"),
                                 "-0.5 V..0.99 V")
                   : MakeSpecRow(Voltage, "V<sub>Low</sub>",
                                 QT_TRANSLATE_NOOP("EvTestItem", "Low-level bus voltage (VIL,MAX)"), "X..0.8 V"),
        customized
            ? MakeSpecRow(Voltage, "V<sub>High</sub>", QT_TRANSLATE_NOOP("EvTestItem", "High-level input voltage"),
                          "2.31 V..2.31 V")
            : MakeSpecRow(Voltage, "V<sub>High</sub>",
                          QT_TRANSLATE_NOOP("EvTestItem", "High-level bus voltage (VIH,MIN to VDD)"), "1.35 V..3.3 V"),
        MakeSpecRow(Voltage, "V<sub>Max</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Max input voltage"), "2.97 V..3.64 V"),
        MakeSpecRow(Voltage, "V<sub>Min</sub>", QT_TRANSLATE_NOOP("EvTestItem", "Min input voltage"),
                    "-0.33 V..0.33 V")};
}

void UseVersion(EvSpecRows& rows, SmbusVersion version) {
    if (version == SmbusVersion::V2_0) {
        rows[EvGroup::Timing][I2cTiming::HoldData].minText = "300 ns";
        rows[EvGroup::Voltage][SmbusVoltage::High].minText = "2.1 V";
    }
}

}  // namespace

const LimitLayout& SmbusLimitLayout() {
    return kLayout;
}

EvSpecRows SmbusSpecRows(SmbusSpeedMode mode) {
    const bool customized = mode >= SmbusSpeedMode::Customized;
    const int rangeSet = customized ? kRangeSets - 1 : static_cast<int>(std::min(mode, SmbusSpeedMode::FastPlus));
    const EVSpecRow frequency =
        customized
            ? MakeSpecRow(Frequency, "f<sub>SCL</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCL clock frequency"),
                          kFrequencyRanges[rangeSet])
            : MakeSpecRow(Frequency, "f<sub>SMB</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SMBus operating frequency"),
                          kFrequencyRanges[rangeSet]);
    return {{frequency}, TimingRows(rangeSet, customized), VoltageRows(customized)};
}

void WriteSmbusDefaultLimits(LimitBlock limits, SmbusSpeedMode mode, SmbusVersion version, int64_t highMaximumUv) {
    EvSpecRows rows = SmbusSpecRows(mode);
    rows[EvGroup::Voltage][SmbusVoltage::High].maxText = FormatEvLimitValue(highMaximumUv, Voltage);
    UseVersion(rows, version);
    limits.SetRows(rows);
    DisableUnmeasuredSmbusRows(limits);
}

EvSpecRows UpdateSmbusDefaults(SmbusSpeedMode mode, SmbusVersion version, int64_t vddUv) {
    const double vdd = static_cast<double>(vddUv > 0 ? vddUv : I2cBus().vddUv) / 1e6;
    const auto volts = [](double value) { return DerivedLimitText(value, "V"); };
    EvSpecRows rows = SmbusSpecRows(mode);
    QList<EVSpecRow>& levels = rows[EvGroup::Voltage];
    if (mode == SmbusSpeedMode::Customized) {
        levels[SmbusVoltage::Low].maxText = volts(0.3 * vdd);
        levels[SmbusVoltage::High].SetTexts(volts(0.7 * vdd), volts(vdd + 0.5));
    } else {
        levels[SmbusVoltage::High].maxText = volts(vdd);
        UseVersion(rows, version);
    }
    for (const int group : {EvGroup::Timing, EvGroup::Voltage}) {
        for (int row = 0; row < rows[group].size(); ++row) {
            rows[group][row].enabled = rows[group][row].listed = IsMeasuredSmbusRow(group, row);
        }
    }
    return rows;
}

bool IsMeasuredSmbusRow(int group, int row) {
    return group == EvGroup::Timing ? row <= I2cTiming::BusFree : row <= SmbusVoltage::High;
}

void DisableUnmeasuredSmbusRows(LimitBlock limits) {
    for (const int group : {EvGroup::Timing, EvGroup::Voltage}) {
        for (int row = 0; row < limits.RowCount(group); ++row) {
            EvLimit limit = limits.Get(group, row);
            limit.enabled = limit.enabled && IsMeasuredSmbusRow(group, row);
            limits.Set(group, row, limit);
        }
    }
}
