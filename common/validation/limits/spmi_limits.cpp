#include "common/validation/limits/spmi_limits.h"

namespace {

using enum EVValueKind;

constexpr LimitRun kRuns[] = {
    {EvGroup::Frequency, 0, 1, 0, 16, 17, 18, 1},
    {EvGroup::Timing, 0, SpmiTiming::Count, 24, 136, 140, 144, 4},
    {EvGroup::Voltage, 0, SpmiVoltage::Count, 152, 184, 185, 186, 1},
};
constexpr LimitLayout kLayout{kRuns, kSpmiFlagsOffset, 0x01};

constexpr int kDeviceTypes = 2;

struct Row {
    const char* symbol;
    const char* description;
    const char* ranges[kDeviceTypes];
};

constexpr Row kTimingRows[SpmiTiming::Count] = {
    {"t<sub>SCLKOH</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCLK Output High Time"), {"12 ns..X", "22 ns..X"}},
    {"t<sub>SCLKOL</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCLK Output Low Time"), {"12 ns..X", "22 ns..X"}},
    {"t<sub>SCLKOTR</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "SCLK Output Transition (Rise/Fall) Time"),
     {"2.1 ns..5.3 ns", "2.1 ns..8 ns"}},
    {"t<sub>SDATAOTR</sub>",
     QT_TRANSLATE_NOOP("EvTestItem", "SDATA Output Transition (Rise/Fall) Time"),
     {"2.1 ns..5.3 ns", "2.1 ns..8 ns"}},
    {"t<sub>D</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SDATA Output Valid Time"), {"0 ns..11 ns", "0 ns..20 ns"}},
    {"t<sub>S</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SDATA Setup Time"), {"1 ns..X", "2 ns..X"}},
    {"t<sub>H</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SDATA Hold Time"), {"5 ns..X", "5 ns..X"}},
};

}  // namespace

const LimitLayout& SpmiLimitLayout() {
    return kLayout;
}

EvSpecRows SpmiSpecRows(SpmiDeviceType type) {
    const int block = type == SpmiDeviceType::LowSpeed ? 1 : 0;
    QList<EVSpecRow> timing;
    for (const Row& row : kTimingRows) {
        timing.append(MakeSpecRow(Time, row.symbol, row.description, row.ranges[block]));
    }
    return {{MakeSpecRow(Frequency, "f<sub>SCLK</sub>", QT_TRANSLATE_NOOP("EvTestItem", "SCLK Frequency"),
                         block == 0 ? "0.032 MHz..26 MHz" : "0.032 MHz..15 MHz")},
            timing,
            {MakeSpecRow(Voltage, "V<sub>OL</sub>",
                         QT_TRANSLATE_NOOP("EvTestItem", "Output Low-Level Voltage (0 to 0.2 x VIO)"), "0 V..0.36 V"),
             MakeSpecRow(Voltage, "V<sub>OH</sub>",
                         QT_TRANSLATE_NOOP("EvTestItem", "Output High-Level Voltage (0.8 x VIO to VIO)"),
                         "1.44 V..1.8 V")}};
}

void WriteSpmiVoltageLimits(LimitBlock limits, int64_t workingUv) {
    for (const auto& [row, min, max] : {std::tuple{SpmiVoltage::Low, int64_t{0}, workingUv * 2 / 10},
                                        std::tuple{SpmiVoltage::High, workingUv * 8 / 10, workingUv}}) {
        EvLimit limit = limits.Get(EvGroup::Voltage, row);
        limit.hasMin = limit.hasMax = true;
        limit.min = min;
        limit.max = max;
        limits.Set(EvGroup::Voltage, row, limit);
    }
}
