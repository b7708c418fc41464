#pragma once

#include <array>
#include <cstddef>

#include <QtGlobal>

/// How many channels share the ADCs. Decimating rates count as `Four`.
enum class Grouping { One, Two, Four };
inline constexpr std::array kGroupings{Grouping::One, Grouping::Two, Grouping::Four};

constexpr int ChannelsOf(Grouping grouping) {
    return 1 << static_cast<int>(grouping);
}

constexpr Grouping GroupingOf(int channels) {
    return channels <= 1 ? Grouping::One : channels == 2 ? Grouping::Two : Grouping::Four;
}

// The stored form aligns nothing beyond four bytes.
#pragma pack(push, 4)

/// The front end of one channel at one volt/div step in one grouping.
struct CalEntry {
    double gain;                ///< divisions per ADC code
    double slopeMv;             ///< millivolts at the input per code of the offset DAC
    qint32 zeroCode;            ///< the offset code that centres the trace
    qint16 firstCentiCelsius;   ///< of the measurement before the last; 0 when there was none
    qint16 secondCentiCelsius;  ///< of the measurement that gave `gain`
    double residual;            ///< ADC codes from mid-scale that are left at `zeroCode`
    double gainPerCelsius;      ///< relative
};

/// The calibration of one resolution family, as files and EEPROM hold it (little-endian).
///
/// The 8-bit ADC has eight interleaved lanes whose gains drift with temperature. They are measured into `laneRows`, in
/// bins of 2 °C from 14 °C on, and `DeriveTempTables` makes trims and gain factors of them.
struct CalTable {
    static constexpr int kSteps = 12;
    static constexpr int kChannels = 4;
    static constexpr int kBins = 32;
    static constexpr int kLanes = 8;
    static constexpr qint32 kFirstVersion = 2;

    /// Per lane, hundredths of a code from mid-scale; all zero when the bin was never measured.
    using LaneRow = std::array<qint16, kLanes>;
    using LaneRows = std::array<LaneRow, kBins>;

    /// The same in all three tables of a unit.
    struct Lanes {
        LaneRows rows[3];               ///< in reverse order of `Grouping`; see `Rows`
        quint64 trims[3][kBins];        ///< by `Grouping`: a byte for each lane
        double gainFactors[7 * kBins];  ///< see `FactorIndex`

        LaneRows& Rows(Grouping grouping) { return rows[2 - static_cast<int>(grouping)]; }
        /// Each grouping has a factor for each of its channels in each bin.
        static constexpr int FactorIndex(Grouping grouping, int bin, int place) {
            return (ChannelsOf(grouping) - 1) * kBins + bin * ChannelsOf(grouping) + place;
        }
    };

    char title[32];
    qint32 version;
    qint32 checksum;   ///< see `Checksum`
    qint64 writtenMs;  ///< since the epoch
    CalEntry entries[3 * kChannels * kSteps];
    quint8 reserved[1920];
    qint32 sixteenthsCelsius;  ///< when the gains were measured
    Lanes lanes;

    CalEntry& Entry(int step, int channel, Grouping grouping) { return entries[Index(step, channel, grouping)]; }
    const CalEntry& Entry(int step, int channel, Grouping grouping) const {
        return entries[Index(step, channel, grouping)];
    }

    /// The sum of the bytes behind `checksum`.
    qint32 Checksum() const;

private:
    static constexpr int Index(int step, int channel, Grouping grouping) {
        return step + kSteps * (channel + kChannels * static_cast<int>(grouping));
    }
};

#pragma pack(pop)

static_assert(sizeof(CalEntry) == 40 && sizeof(CalTable) == 11828);
static_assert(offsetof(CalTable, entries) == 48 && offsetof(CalTable, lanes) == 7732);

/// A unit has a table for 8 bits, one for 12 and one for 14 to 16.
inline constexpr int kCalTableCount = 3;
using CalTables = std::array<CalTable, kCalTableCount>;

int TemperatureBin(double celsius);

/// The trims that bring the lanes of one bin to the same gain, and for each channel the mean level of its lanes.
struct LaneTrim {
    quint64 pack = 0;
    std::array<double, CalTable::kChannels> mids{};
};

LaneTrim LaneTrimCodes(const CalTable::LaneRow& row, Grouping grouping);

/// Computes the trims and gain factors of every bin; one that was never measured takes after the nearest that was.
void DeriveTempTables(CalTable& table);
