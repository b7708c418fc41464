#include "hwctrl/calibration/cal_table.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <span>

namespace {

constexpr double kFirstBinCelsius = 14;
constexpr double kBinCelsius = 2;

/// Trim codes 0 to 63 raise a lane's gain by that many steps; 127 down to 64 lower it by 0 to 63.
constexpr double kTrimStep = 1.0 / 8192;
constexpr int kMaxTrimSteps = 63;
constexpr int kNoTrimDownward = 127;

/// The lane that each byte of a trim pack belongs to.
constexpr int kLaneOfPackByte[][CalTable::kLanes] = {
    {0, 2, 5, 7, 3, 1, 6, 4},
    {0, 2, 1, 3, 4, 6, 5, 7},
    {0, 1, 2, 3, 4, 5, 6, 7},
};

/// A tie goes to the lower code.
int TrimCode(double ratio) {
    const double exact = std::isnan(ratio) ? kMaxTrimSteps : (ratio - 1) / kTrimStep;
    const auto steps = static_cast<int>(std::ceil(std::clamp<double>(exact, -kMaxTrimSteps, kMaxTrimSteps) - 0.5));
    if (exact == -0.5) {
        return 0;
    }
    return steps >= 0 ? steps : kNoTrimDownward + steps;
}

/// The lower bin wins a tie.
std::optional<CalTable::LaneRow> NearestMeasuredRow(const CalTable::LaneRows& rows, int bin) {
    for (int distance = 0; distance < CalTable::kBins; ++distance) {
        for (const int source : {bin - distance, bin + distance}) {
            if (source >= 0 && source < CalTable::kBins && rows[source] != CalTable::LaneRow{}) {
                return rows[source];
            }
        }
    }
    return std::nullopt;
}

}  // namespace

qint32 CalTable::Checksum() const {
    const auto* bytes = reinterpret_cast<const quint8*>(this);
    return std::accumulate(bytes + offsetof(CalTable, writtenMs), bytes + sizeof(CalTable), 0);
}

int TemperatureBin(double celsius) {
    return static_cast<int>(std::clamp<double>((celsius - kFirstBinCelsius) / kBinCelsius, 0, CalTable::kBins - 1));
}

LaneTrim LaneTrimCodes(const CalTable::LaneRow& row, Grouping grouping) {
    const int lanesPerChannel = CalTable::kLanes / ChannelsOf(grouping);
    const auto level = [](qint16 raw) { return raw / -100.0; };

    LaneTrim trim;
    for (int channel = 0; channel < ChannelsOf(grouping); ++channel) {
        const auto [least, most] =
            std::ranges::minmax(std::span(row).subspan(channel * lanesPerChannel, lanesPerChannel));
        trim.mids[channel] = (level(least) + level(most)) / 2;
    }
    for (int byte = 0; byte < CalTable::kLanes; ++byte) {
        const int lane = kLaneOfPackByte[static_cast<int>(grouping)][byte];
        trim.pack |= static_cast<quint64>(TrimCode(trim.mids[lane / lanesPerChannel] / level(row[lane]))) << 8 * byte;
    }
    return trim;
}

void DeriveTempTables(CalTable& table) {
    CalTable::Lanes& lanes = table.lanes;
    for (const Grouping grouping : kGroupings) {
        const CalTable::LaneRows& rows = lanes.Rows(grouping);
        const auto referenceRow = NearestMeasuredRow(rows, TemperatureBin(table.sixteenthsCelsius / 16.0));
        if (!referenceRow) {
            continue;
        }
        const LaneTrim reference = LaneTrimCodes(*referenceRow, grouping);
        for (int bin = 0; bin < CalTable::kBins; ++bin) {
            const LaneTrim trim = LaneTrimCodes(*NearestMeasuredRow(rows, bin), grouping);
            lanes.trims[static_cast<int>(grouping)][bin] = trim.pack;
            for (int place = 0; place < ChannelsOf(grouping); ++place) {
                lanes.gainFactors[CalTable::Lanes::FactorIndex(grouping, bin, place)] =
                    trim.mids[place] / reference.mids[place];
            }
        }
    }
}
