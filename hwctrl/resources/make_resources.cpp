// Writes the two files that the hardware library embeds. Both are made up: the calibration table has the shape and the
// spread of a typical unit's, but no instrument was measured for it.
//
//     make_hwctrl_resources CALIBRATION_FILE FEATURE_FILE

#include <cstring>

#include "common/device/trig_feature_table.h"
#include "common/io/safe_file.h"
#include "common/panel/device_tables.h"
#include "hwctrl/calibration/cal_table.h"

namespace {

CalEntry TypicalEntry(int step, int channel, Grouping grouping) {
    constexpr double kGainByGrouping[] = {0.046745, 0.0452, 0.0445};
    constexpr double kSlopeMvByAttenuator[] = {-0.0775, -0.76, -7.440476};
    return {.gain = kGainByGrouping[static_cast<int>(grouping)] - 0.00002 * step,
            .slopeMv = kSlopeMvByAttenuator[kVoltDivSteps[step].attenuatorCode],
            .zeroCode = 32864 - 8 * step - 4 * channel,
            .firstCentiCelsius = 3606,
            .secondCentiCelsius = 4906,
            .residual = 0.0,
            .gainPerCelsius = 0.0011347};
}

QByteArray TypicalTable() {
    CalTable table{};
    std::strcpy(table.title, "Made-up default calibration");
    table.version = CalTable::kFirstVersion;
    table.sixteenthsCelsius = 785;
    for (const Grouping grouping : kGroupings) {
        for (int channel = 0; channel < CalTable::kChannels; ++channel) {
            for (int step = 0; step < CalTable::kSteps; ++step) {
                table.Entry(step, channel, grouping) = TypicalEntry(step, channel, grouping);
            }
        }
    }
    for (size_t index = 0; index < std::size(table.lanes.gainFactors); ++index) {
        table.lanes.gainFactors[index] = 1.0;
    }
    table.checksum = table.Checksum();
    return {reinterpret_cast<const char*>(&table), sizeof table};
}

}  // namespace

int main(int argc, char** argv) {
    const bool written = argc == 3 && WriteFileSafely(QString::fromLocal8Bit(argv[1]), TypicalTable()) &&
                         WriteFileSafely(QString::fromLocal8Bit(argv[2]), TrigFeatureTableBytes());
    return written ? 0 : 1;
}
