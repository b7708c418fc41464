#include "hwctrl/service/self_calibration.h"

#include <cmath>

#include "hwctrl/calibration/default_cal_table.h"
#include "hwctrl/service/calibration_steps.h"
#include "hwctrl/service/dc_source.h"
#include "hwctrl/service/service_acquisition.h"
#include "platform/system.h"

namespace {

using namespace std::chrono_literals;

constexpr double kHotCelsius = 49;
/// A unit that has not warmed up by then never will.
constexpr auto kMostWarmUp = 60min;
/// For a unit whose EEPROM cannot be read, any version that the loader takes.
constexpr qint32 kVersionWithoutUnitTable = 3;

/// Owns the unit for a procedure and gives it back with its settings as they were.
class Takeover {
public:
    explicit Takeover(RV7K_HW& unit) : m_unit(unit), m_busy(unit), m_kept(unit.Settings()) {
        unit.Settings().calibrationMode = CalibrationMode::Measuring;
    }
    ~Takeover() {
        m_unit.Stop();
        m_unit.Settings() = m_kept;
        m_unit.Settings().reloadImage = true;
        m_unit.Settings().imageChoiceChanged = true;
    }
    Takeover(const Takeover&) = delete;
    Takeover& operator=(const Takeover&) = delete;

private:
    RV7K_HW& m_unit;
    RV7K_HW::BusyScope m_busy;
    const UnitSettings m_kept;
};

void SetResolution(RV7K_HW& unit, Resolution resolution) {
    unit.SetParam(HwParam::kAdcBits, static_cast<qint64>(kResolutions[static_cast<int>(resolution)].bits));
}

/// Repeats blocks until the board is hot, telling the generator's owner how far it has come.
bool WarmUp(RV7K_HW& unit, DcSource& source) {
    unit.Settings().reloadImage = true;
    std::vector<uint8_t> buffer;
    const hwclock::Stopwatch stopwatch;
    while (unit.Calibration().boardCelsius < kHotCelsius) {
        source.ReportCelsius(unit.Calibration().boardCelsius);
        if (AcquireBlock(unit, buffer, true).empty() || stopwatch.Elapsed() > kMostWarmUp) {
            return false;
        }
    }
    return true;
}

/// The relative change of gain per °C between the cold and the hot measurement of the first table.
void SetGainPerCelsius(CalTable& table, bool measuredCold) {
    for (CalEntry& entry : table.entries) {
        const double firstCelsius = entry.firstCentiCelsius / 100.0;
        const double secondCelsius = entry.secondCentiCelsius / 100.0;
        const double coldGain = entry.gainPerCelsius;
        entry.gainPerCelsius = measuredCold && secondCelsius > firstCelsius
                                   ? (coldGain - entry.gain) / entry.gain / (secondCelsius - firstCelsius)
                                   : 0;
    }
}

FullCalResult CalibrateFamily(RV7K_HW& unit, CalTables& tables, DcSource& source, Resolution resolution) {
    const int family = kResolutions[static_cast<int>(resolution)].calibrationTable;
    CalTable& table = tables[family];
    const bool first = resolution == Resolution::Bits8;
    if (!ZeroSearch(unit, table, &source, ZeroMode::AtZeroVolts, nullptr)) {
        return FullCalResult::ZeroSearchFailed;
    }
    if (!SlopeCal(unit, table, source, false)) {
        return FullCalResult::SlopeFailed;
    }
    if (!LaneCal(unit, tables, &source, false)) {
        return FullCalResult::LanesFailed;
    }
    if (first) {
        if (!GainCal(unit, table, source)) {
            return FullCalResult::GainFailed;
        }
        // The cold gain waits in the coefficient's place until the hot one is known.
        for (CalEntry& entry : table.entries) {
            entry.gainPerCelsius = entry.gain;
        }
        if (!WarmUp(unit, source)) {
            return FullCalResult::GainFailed;
        }
        if (!LaneCal(unit, tables, &source, false)) {
            return FullCalResult::LanesFailed;
        }
    }
    if (!GainCal(unit, table, source)) {
        return FullCalResult::GainFailed;
    }
    if (!ZeroSearch(unit, table, &source, ZeroMode::OutputsOff, nullptr)) {
        return FullCalResult::SecondZeroSearchFailed;
    }
    // Measured once more for its effect on the unit; the slopes of the first pass stand.
    SlopeCal(unit, table, source, true);
    return FullCalResult::Done;
}

/// The 14-bit and wider resolutions have the same ADCs for any number of channels.
void ShareFourChannelEntries(CalTable& table) {
    for (int step = 0; step < CalTable::kSteps; ++step) {
        for (int channel = 0; channel < CalTable::kChannels; ++channel) {
            table.Entry(step, channel, Grouping::One) = table.Entry(step, channel, Grouping::Four);
            table.Entry(step, channel, Grouping::Two) = table.Entry(step, channel, Grouping::Four);
        }
    }
}

void ShareLanesOfFirstTable(CalTables& tables) {
    tables[1].lanes = tables[2].lanes = tables[0].lanes;
}

/// Stores all three, stamped with `version` or else with their own, or, if one fails, puts back what the file held, so
/// that it never mixes two calibrations.
bool StoreTables(const CalibrationStore& store, const CalTables& tables, const CalTables& before,
                 std::optional<qint32> version) {
    for (int index = 0; index < kCalTableCount; ++index) {
        if (!store.WriteCalTable(tables[index], index, version.value_or(tables[index].version))) {
            for (int undone = 0; undone < index; ++undone) {
                store.WriteCalTable(before[undone], undone, before[undone].version);
            }
            return false;
        }
    }
    return true;
}

}  // namespace

FullCalResult FullCalibration(RV7K_HW& unit, GeneratorCallback callback) {
    DcSource source(callback);
    if (!source.IsReady() || !unit.Port().HasUsb()) {
        return FullCalResult::NoGenerator;
    }
    const Takeover takeover(unit);
    const CalTables before = unit.Calibration().tables;
    // The driver converts with the tables being measured, as the measurements expect.
    CalTables& tables = unit.Calibration().tables;
    unit.GetStatus();

    FullCalResult result = FullCalResult::Done;
    for (const Resolution resolution : {Resolution::Bits8, Resolution::Bits12, Resolution::Bits14}) {
        const int family = kResolutions[static_cast<int>(resolution)].calibrationTable;
        SetResolution(unit, resolution);
        unit.Stop();
        if (!unit.LoadFpgaImageFor({.resolution = resolution})) {
            result = FullCalResult::ZeroSearchFailed;
            break;
        }
        CalDefaults(unit);
        tables[family] = DefaultCalTable(family, DefaultSource::Synthesized);
        result = CalibrateFamily(unit, tables, source, resolution);
        source.Reset();
        SetGainPerCelsius(tables[family], resolution == Resolution::Bits8);
        if (result != FullCalResult::Done) {
            platform::DebugOutput(QString("Full calibration failed at %1 bits with code %2")
                                      .arg(kResolutions[static_cast<int>(resolution)].bits)
                                      .arg(static_cast<int>(result)));
            break;
        }
        DeriveTempTables(tables[family]);
    }

    if (result == FullCalResult::Done) {
        ShareLanesOfFirstTable(tables);
        ShareFourChannelEntries(tables[2]);
        // The unit's own tables are never written, and the loader prefers them to a file of another version.
        const std::optional<CalTable> factory = unit.Store().ReadCalTable(CalibrationStore::Source::Eeprom, 0);
        const qint32 version = factory ? factory->version : kVersionWithoutUnitTable;
        for (CalTable& table : tables) {
            table.version = version;
        }
        if (!StoreTables(unit.Store(), tables, before, version)) {
            result = FullCalResult::NotStored;
        }
    }
    if (result != FullCalResult::Done) {
        tables = before;
    }
    return result;
}

bool LaneCalibration(RV7K_HW& unit, const AbortFlag* abort) {
    if (!unit.Port().HasUsb()) {
        return false;
    }
    const auto aborted = [abort] { return abort && *abort; };
    const Takeover takeover(unit);
    SetResolution(unit, Resolution::Bits8);
    const CalTables before = unit.Calibration().tables;
    CalTables& tables = unit.Calibration().tables;
    bool done = !aborted() && LaneCal(unit, tables, nullptr, true) && !aborted() &&
                LaneCal(unit, tables, nullptr, true) && !aborted();
    if (done) {
        DeriveTempTables(tables[0]);
        ShareLanesOfFirstTable(tables);
        // Stamped as the tables in use, which the loader takes at the next start.
        done = StoreTables(unit.Store(), tables, before, std::nullopt);
    }
    if (!done) {
        tables = before;
    }
    return done;
}
