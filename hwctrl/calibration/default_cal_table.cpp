#include "hwctrl/calibration/default_cal_table.h"

#include <cstring>
#include <type_traits>

#include <QDateTime>

#include "common/io/safe_file.h"
#include "common/panel/device_tables.h"

namespace {

constexpr char kResource[] = ":/CabFile/DefaultCabFile.bin";

/// The defaults are gains per 8-bit code. The wider formats have 256 times the codes, over a slightly smaller range.
constexpr double kGainDivisors[kCalTableCount] = {1, 256 * 1.096, 256 * 1.11};

/// The two finest steps are too sensitive for their slope to be measured; they share this step's attenuator.
constexpr int kFinestMeasuredStep = 9;

template <typename Visit>
void ForEachEntry(CalTable& table, Visit visit) {
    for (const Grouping grouping : kGroupings) {
        for (int channel = 0; channel < CalTable::kChannels; ++channel) {
            for (int step = 0; step < CalTable::kSteps; ++step) {
                visit(table.Entry(step, channel, grouping), step, channel, grouping);
            }
        }
    }
}

CalTable Synthesize() {
    constexpr double kSlopeMvByAttenuator[] = {0.25, 2.5, 25.0};
    CalTable table{};
    table.sixteenthsCelsius = 32;
    for (size_t index = 0; index < std::extent_v<decltype(table.lanes.gainFactors)>; ++index) {
        table.lanes.gainFactors[index] = 1.0;
    }
    ForEachEntry(table, [&](CalEntry& entry, int step, int, Grouping grouping) {
        entry.gain = grouping == Grouping::One ? 0.0445F : 0.0415F;
        entry.slopeMv = kSlopeMvByAttenuator[kVoltDivSteps[step].attenuatorCode];
        entry.zeroCode = 8192;
    });
    return table;
}

}  // namespace

CalTable DefaultCalTable(int tableIndex, DefaultSource source) {
    CalTable table = Synthesize();
    if (source == DefaultSource::Resource) {
        if (const auto bytes = ReadWholeFile(kResource); bytes && bytes->size() == sizeof table) {
            std::memcpy(&table, bytes->constData(), sizeof table);
        }
    }
    ForEachEntry(table, [&](CalEntry& entry, int step, int channel, Grouping grouping) {
        if (step > kFinestMeasuredStep) {
            entry.slopeMv = table.Entry(kFinestMeasuredStep, channel, grouping).slopeMv;
        }
        entry.gain /= kGainDivisors[tableIndex];
    });
    table.version = CalTable::kFirstVersion;
    table.writtenMs = QDateTime::currentMSecsSinceEpoch();
    table.checksum = table.Checksum();
    return table;
}
