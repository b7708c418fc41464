// Writes the files that the hardware library embeds. The calibration table and the memory test's command blocks are
// made up: the table has the shape and the spread of a typical unit's, but no instrument was measured for it, and each
// block only names its command.
//
//     make_hwctrl_resources CALIBRATION_FILE FEATURE_FILE MEMORY_TEST_FOLDER

#include <cstring>
#include <type_traits>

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
    for (size_t index = 0; index < std::extent_v<decltype(table.lanes.gainFactors)>; ++index) {
        table.lanes.gainFactors[index] = 1.0;
    }
    table.checksum = table.Checksum();
    return {reinterpret_cast<const char*>(&table), sizeof table};
}

constexpr int kMemoryTestBlocks = 6;
constexpr int kMemoryTestBlockBytes = 1024;

QByteArray MemoryTestBlock(int number) {
    return QByteArray("Made-up memory test command " + QByteArray::number(number) + '\n')
        .leftJustified(kMemoryTestBlockBytes, '\0');
}

bool WriteMemoryTestBlocks(const QString& folder) {
    for (int number = 1; number <= kMemoryTestBlocks; ++number) {
        if (!WriteFileSafely(folder + QString("DdrQc_M_Param%1.bin").arg(number), MemoryTestBlock(number))) {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const bool written = argc == 4 && WriteFileSafely(QString::fromLocal8Bit(argv[1]), TypicalTable()) &&
                         WriteFileSafely(QString::fromLocal8Bit(argv[2]), TrigFeatureTableBytes()) &&
                         WriteMemoryTestBlocks(QString::fromLocal8Bit(argv[3]));
    return written ? 0 : 1;
}
